/*
 * Checks the shipped phrase files against each other, with English as the model. The helpers list
 * the languages from the asset paths and load each one as a map from file name to its keys and
 * texts. On these maps the tests compare files and keys, then the Shape of each translation with
 * that of its English phrase, and last the plural choices inside the texts. A new language folder
 * is picked up without a change here, and ShapeOf has a test of its own on fixed phrases.
 */
#include "engine/data/Json.h"
#include "engine/io/Assets.h"
#include "loca/LocaSetup.h"
#include "loca/Plurals.h"
#include "support/Printers.h"

#include <gmock/gmock.h>

#include <QRegularExpression>

#include <map>

namespace wrenfall {
namespace {

using Table = std::map<QString, QString>;

/// What a translation must keep of its English phrase: the placeholders, in any order, and every tag and line break
/// as often as the English has it. A placeholder keeps its picture, since {0:0.0} and {0} write different numbers.
struct Shape {
    // Sorted and without repeats, so neither order nor number of uses counts.
    QStringList Placeholders;
    // Sorted but with repeats, so a lost closing tag or line break shows.
    QStringList Tags;

    // Compares the lists element by element, which is why ShapeOf has to sort them first.
    bool operator==(const Shape&) const = default;
    friend void PrintTo(const Shape& shape, std::ostream* out)
    {
        *out << "placeholders [" << shape.Placeholders.join(u' ').toStdString() << "], tags ["
             << shape.Tags.join(u' ').replace(u'\n', u"\\n"_s).toStdString() << ']';
    }
};

// Collects both kinds of marks with one pass each. "<b>{1}</b> of {0} {1}" gives the placeholders
// {0} {1} and the tags </b> <b>.
Shape ShapeOf(const QString& phrase)
{
    // A plural choice such as {0|gem|gems} does not match as a whole, but a placeholder inside one
    // of its forms does.
    static const QRegularExpression placeholder(uR"(\{\d+(?::[^{}]*)?\})"_s);
    static const QRegularExpression tag(uR"(<[^<>]*>|\n)"_s);
    Shape shape;
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(phrase))
        shape.Placeholders << match.captured();
    for (const QRegularExpressionMatch& match : tag.globalMatch(phrase))
        shape.Tags << match.captured();
    // A translation may name an argument twice, for instance once in each plural form.
    shape.Placeholders.removeDuplicates();
    shape.Placeholders.sort();
    shape.Tags.sort();
    return shape;
}

QString FileName(const QString& path) { return path.section(u'/', -1); }

/// Every folder of phrases but the English one, so that a language is checked as soon as its folder is shipped.
QStringList TranslatedLanguages()
{
    QStringList codes;
    for (const QString& path : Assets::List(u"phrases/"_s)) {
        // In "phrases/de/x.json" the second section is the code, "de". It comes up once for every
        // file in the folder, hence the check for repeats.
        const QString code = path.section(u'/', 1, 1);
        if (code != u"en" && !codes.contains(code))
            codes << code;
    }
    return codes;
}

/// The files of one language by their names.
std::map<QString, Table> FilesOf(const QString& code)
{
    std::map<QString, Table> files;
    for (const QString& path : Assets::List(u"phrases/"_s + code + u'/')) {
        // The entry is made before the file is read, so a file without phrases still counts as
        // present. Only the name is the key: files of the same name in different subfolders would
        // share one table.
        Table& table = files[FileName(path)];
        for (const auto& [key, text] : FromJsonText<Dictionary<QString>>(*Assets::Read(path)))
            table[key] = text;
    }
    return files;
}

/// The names of `all` that `other` lacks.
QStringList Lacking(const auto& all, const auto& other)
{
    QStringList names;
    // Works for any map with names as keys, so the same function compares files and phrases. It
    // looks one way only; callers swap the arguments to find what is too much.
    for (const auto& entry : all) {
        if (!other.contains(entry.first))
            names << entry.first;
    }
    return names;
}

TEST(PhraseShapes, HoldPlaceholdersInAnyOrderAndCountTags)
{
    // The last value tells whether the two shapes match. In the seventh case the translation has
    // one <b> and two </b> against two of each in English, so it fails although both placeholders
    // are there.
    const std::tuple<const char*, const char*, bool> cases[]{
        {"{0} of {1} reached", "{1}: {0} erreicht", true},
        {"Buy {0} level", "Купить уровень", false},
        {"Lv {0}", "Niv. {0} {1}", false},
        {"A tap saves {0:0.0} s.", "Un toucher fait gagner {0} s.", false},
        {"A tap makes {0} more {1}.<br>", "Ein Tippen bringt {0} {1} mehr.", false},
        {"<b>{0}</b> now, <b>{1}</b> later", "сейчас <b>{0}</b>, потом <b>{1}</b>", true},
        {"<b>{0}</b> now, <b>{1}</b> later", "<b>{0}</b> jetzt, {1} später</b>", false},
        {"<size=+3><b>Risk</b></size>", "<size=+4><b>Risque</b></size>", false},
        {"Goals\n\nRewards", "Ziele\nBelohnungen", false},
        {"Level {0}", "Stufe {0}, also {0}", true},
    };
    for (const auto& [english, translated, same] : cases)
        EXPECT_EQ(ShapeOf(translated) == ShapeOf(english), same) << translated;
}

TEST(PhraseTables, EveryLanguageHasTheFilesAndTheKeysOfEnglish)
{
    const std::map<QString, Table> english = FilesOf(u"en"_s);
    const QStringList languages = TranslatedLanguages();
    // Without any language the loop below would check nothing and the test would pass.
    ASSERT_FALSE(languages.isEmpty());
    for (const QString& code : languages) {
        SCOPED_TRACE(code.toStdString());
        EXPECT_TRUE(LocaSetup::SUPPORTED_LANGUAGES.contains(code.toUpper())) << "no player can choose it";

        const std::map<QString, Table> translated = FilesOf(code);
        EXPECT_THAT(Lacking(english, translated), testing::IsEmpty()) << "files missing";
        EXPECT_THAT(Lacking(translated, english), testing::IsEmpty()) << "files that English lacks";
        for (const auto& [file, phrases] : english) {
            // A missing file has been reported above, so its keys are not listed one by one.
            if (const auto found = translated.find(file); found != translated.end()) {
                EXPECT_THAT(Lacking(phrases, found->second), testing::IsEmpty()) << "missing in " << file.toStdString();
                EXPECT_THAT(Lacking(found->second, phrases), testing::IsEmpty())
                    << "English lacks in " << file.toStdString();
            }
        }
    }
}

TEST(PhraseTables, EveryTranslationKeepsThePlaceholdersAndTagsOfEnglish)
{
    const std::map<QString, Table> english = FilesOf(u"en"_s);
    for (const QString& code : TranslatedLanguages()) {
        for (const auto& [file, phrases] : FilesOf(code)) {
            const auto original = english.find(file);
            // Files and keys unknown to English are left to the test above, since there is nothing
            // here to compare them with.
            if (original == english.end())
                continue;
            for (const auto& [key, text] : phrases) {
                const auto source = original->second.find(key);
                if (source == original->second.end())
                    continue;
                const std::string where = (code + u'/' + file + u' ' + key).toStdString();
                EXPECT_EQ(ShapeOf(text), ShapeOf(source->second)) << where;
                // The shape of an empty text equals that of any phrase without placeholders and
                // tags, so a translation left blank would pass the check before.
                EXPECT_EQ(text.trimmed().isEmpty(), source->second.trimmed().isEmpty()) << where;
            }
        }
    }
}

TEST(PhraseTables, EveryPluralChoiceHoldsTheFormsOfItsLanguage)
{
    // A form may hold placeholders of its own.
    static const QRegularExpression choice(uR"(\{\d\|((?:[^{}]|\{\d\})*)\})"_s);
    // TranslatedLanguages leaves English out, but its phrases hold plural choices too.
    QStringList languages = TranslatedLanguages();
    languages << u"en"_s;
    int choices = 0;
    for (const QString& code : languages) {
        // Plurals takes its codes in capitals, while the folders are in small letters.
        const int forms = Plurals::FormCount(code.toUpper());
        for (const auto& [file, phrases] : FilesOf(code)) {
            for (const auto& [key, text] : phrases) {
                for (const QRegularExpressionMatch& match : choice.globalMatch(text)) {
                    ++choices;
                    // Bars separate the forms, so "gem|gems" has one bar and two forms. An empty
                    // form counts as well.
                    EXPECT_EQ(match.captured(1).count(u'|') + 1, forms)
                        << (code + u'/' + file + u' ' + key + u": "_s + match.captured()).toStdString();
                }
            }
        }
    }
    // Guards against an expression that no longer matches any choice, which would leave the loops
    // with nothing to compare.
    EXPECT_GT(choices, 0);
}

TEST(PhraseTables, EveryPluralChoiceIsResolvedWhateverTheCount)
{
    QStringList languages = TranslatedLanguages();
    languages << u"en"_s;
    // A choice names its argument with a single digit, so ten counts cover every index from 0 to
    // 9. With fewer, a choice with a higher index would stay unresolved.
    const std::vector<QString> counts(10, u"2"_s);
    for (const QString& code : languages) {
        for (const auto& [file, phrases] : FilesOf(code)) {
            for (const auto& [key, text] : phrases) {
                const QString chosen = Plurals::Choose(text, counts, code.toUpper());
                // A bar left over is the sign of an unresolved choice, so no phrase may use a bar
                // as ordinary text.
                EXPECT_FALSE(chosen.contains(u'|'))
                    << (code + u'/' + file + u' ' + key + u": "_s + chosen).toStdString();
            }
        }
    }
}

} // namespace
} // namespace wrenfall
