/*
 * Checks the markup from its text to the formats in a real QTextDocument, then the labels that
 * show it. The first tests need no engine, while those on Labels run on the stage for frames and
 * language.
 */
#include "ui/text/Markup.h"

#include "ui/KitStage.h"
#include "ui/text/PhraseTextSetter.h"

#include <QTextCursor>
#include <QTextDocument>

namespace wrenfall {
namespace {

using testing::ElementsAre;

std::unique_ptr<QTextDocument> Rendered(const QString& markup)
{
    auto document = std::make_unique<QTextDocument>();
    // The table gives "green" an unusual colour, so a match proves that the name was looked up
    // there and not in Qt's own names.
    document->setHtml(Markup::ToRichText(markup, {Qt::black, 12, {{u"green"_s, QColor(1, 2, 3)}}}));
    return document;
}

TEST(Markup, OnlyItsOwnTagsMeanAnything)
{
    // Foreign tags stay visible as text, while a malformed colour tag and closing tags without a
    // partner vanish. An escaped name keeps its "<size=90>" as plain letters.
    const std::pair<QString, QString> cases[] = {
        {u"a <color=green>b</color>  c"_s, u"a b  c"_s},
        {u"a<br>b\nc"_s, u"a\nb\nc"_s},
        {u"1 < 2 & <img src=\"http://x/y.png\">"_s, u"1 < 2 & <img src=\"http://x/y.png\">"_s},
        {u"<color=red\"><a href=x>a"_s, u"<a href=x>a"_s},
        {u"</size></color>a"_s, u"a"_s},
        {u"<b>"_s + Markup::Escape(u"<size=90>Bob"_s), u"<size=90>Bob"_s},
    };
    for (const auto& [markup, shown] : cases)
        EXPECT_EQ(Rendered(markup)->toPlainText(), shown);
}

TEST(Markup, TagsStyleWhatFollows)
{
    const auto document =
        Rendered(u"<color=green><size=+8>a</size></color><color=#10203000>b</color><alpha=#80><sup>c"_s);
    const auto formatOf = [&](int letter) {
        QTextCursor cursor(document.get());
        // A cursor reports the format of the character before it, so letter 0 is read from
        // position 1.
        cursor.setPosition(letter + 1);
        return cursor.charFormat();
    };
    EXPECT_EQ(formatOf(0).foreground().color(), QColor(1, 2, 3));
    // 12 pixels from Rendered and 8 from the tag.
    EXPECT_EQ(formatOf(0).font().pixelSize(), 20);
    EXPECT_EQ(formatOf(1).foreground().color().alpha(), 0);
    EXPECT_EQ(formatOf(1).font().pixelSize(), 12);
    EXPECT_NEAR(formatOf(2).foreground().color().alpha(), 0x80, 1);
    EXPECT_EQ(formatOf(2).verticalAlignment(), QTextCharFormat::AlignSuperScript);
}

TEST(Markup, ARevealNeverSplitsATag)
{
    // Spaces join what follows them, be it a letter or a tag, and those at the end make a unit of
    // their own.
    EXPECT_THAT(Markup::RevealUnits(u"a  b <color=green>c</color> "_s),
                ElementsAre("a", "  b", " <color=green>", "c", "</color>", " "));
}

using Labels = KitStage;

TEST_F(Labels, AreRevealedInHalfStepsAndANewValueStartsOver)
{
    PhraseTextSetter setter;
    setter.setProperty("secondsPerCharacter", 0.1);
    setter.setProperty("value", u"a bc"_s);
    Frame(0.01f);
    QStringList steps;
    // At 0.1 s a character, each frame of 0.05 s is half a character. The three units of "a bc"
    // thus take six steps. Text still to come is present but transparent.
    while (setter.IsRevealing()) {
        Frame(0.05f);
        steps << setter.Shown();
    }
    EXPECT_THAT(steps,
                ElementsAre("<alpha=#00>a bc", "<alpha=#80>a<alpha=#00> bc", "a<alpha=#00> bc",
                            "a<alpha=#80> b<alpha=#00>c", "a b<alpha=#00>c", "a bc"));

    setter.setProperty("value", u"other"_s);
    // Replaces "other" before a frame has run, so nothing of it may show up later.
    setter.setProperty("value", u""_s);
    Pass(1);
    EXPECT_EQ(setter.Shown(), "");
}

TEST_F(Labels, FollowTheLanguage)
{
    Show("Column { Label { text: Loca.money(1234) } RichLabel { markup: Loca.money(5678) } }");
    // Changed after the layout is shown, so the labels must follow by themselves. German groups
    // thousands with a dot.
    localization.SetLanguage(u"German"_s);
    const QStringList texts = Texts();
    EXPECT_EQ(texts[0], "$1.234");
    EXPECT_TRUE(texts[1].contains("$5.678"_L1));
}

} // namespace
} // namespace wrenfall
