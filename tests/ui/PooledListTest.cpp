/*
 * Shows pooled lists over a Collection of StringContext, changes the collection and compares the
 * texts on the stage and the number of row items made. Fill sets the rows, ShowRowsIn wraps a
 * counting row delegate in the list under test, and Made reads the count. The stage reads the
 * collection by reference, so it has to go before the collection does, except where a test takes
 * the rows away on purpose.
 */
#include "ui/KitStage.h"

namespace wrenfall {
namespace {

using testing::ElementsAre;

class PooledLists : public KitStage {
protected:
    // The stage belongs to the base class and would outlive the rows, which are destroyed right
    // after this body. Letting it go here keeps its bindings from reading a dead collection.
    ~PooledLists() override { shown.reset(); }

    void ShowRowsIn(const QByteArray& opening, const QByteArray& closing)
    {
        Expose(u"rows"_s, *rows);
        // The closing text must shut every brace that the opening left open; the root's own is
        // added here. Slicing the language to nothing adds no text but makes each label depend on
        // it, so a change of language reads context.Value again in every living row.
        Show("Item { id: root; property int made: 0;" + opening + R"(
            Label {
                required property StringContext context
                required property int index
                text: index + context.Value + Loca.language.slice(0, 0)
                Component.onCompleted: ++root.made
            })"
             + closing + "}");
    }

    void Fill(const QString& letters)
    {
        rows->Clear();
        for (const QChar letter : letters)
            rows->Emplace(QString(letter));
    }

    // Counts items completed since the stage was shown. It never falls, so a reused item adds
    // nothing.
    int Made() const { return shown->property("made").toInt(); }

    // Optional so that a test can destroy the collection while its list is still on the stage.
    std::optional<Collection<StringContext>> rows{std::in_place};
};

TEST_F(PooledLists, FollowTheirCollectionAndRebuildWithoutNewItems)
{
    Fill(u"abc"_s);
    ShowRowsIn("Column { PooledRepeater { model: rows;", "}}");
    // "abc" becomes "bca", and the indices follow the new places.
    rows->Move(0, 2);
    EXPECT_THAT(Texts(), ElementsAre("0b", "1c", "2a"));

    // Taking out "c" leaves "ba", and "d" in front makes "dba".
    rows->RemoveAt(1);
    rows->Insert(0, MakeOwned<StringContext>(u"d"_s));
    EXPECT_THAT(Texts(), ElementsAre("0d", "1b", "2a"));

    for (const QString& letters : {u"efg"_s, u"hij"_s, u"kl"_s}) {
        Fill(letters);
        Frame();
    }
    EXPECT_THAT(Texts(), ElementsAre("0k", "1l"));
    // There were never more than three rows at a time, so the first three items served every
    // refill.
    EXPECT_EQ(Made(), 3);
}

TEST_F(PooledLists, NoRowEverMeetsAViewModelThatIsGone)
{
    Fill(u"abc"_s);
    ShowRowsIn("PooledList { width: 100; height: 100; model: rows;", "}");
    rows->RemoveAt(0);
    Frame();
    // Makes every living label read its context again, which would expose a row still tied to the
    // one removed.
    localization.SetLanguage(u"German"_s);
    EXPECT_THAT(Texts(), ElementsAre("0b", "1c"));

    rows.reset();
    Frame();
    localization.SetLanguage(u"English"_s);
    EXPECT_THAT(Texts(), ElementsAre());
}

TEST_F(PooledLists, ScrollingTradesItemsInsteadOfMakingThem)
{
    Fill(QString(250, u'x'));
    ShowRowsIn("property alias at: list.position;"
               "PooledList { id: list; width: 100; height: 100; rowHeight: 44; model: rows;",
               "}");
    // Goes from top to end in 21 stops. With 250 rows, each stop leaps about a dozen of them, so
    // the rows in view are all new ones.
    for (int step = 0; step <= 20; ++step) {
        Texts();
        shown->setProperty("at", step / 20.0);
    }
    EXPECT_THAT(Texts(), testing::UnorderedElementsAre("246x", "247x", "248x", "249x"));
    EXPECT_EQ(Made(), 4);
}

TEST_F(PooledLists, ALongListBelowTheFoldOfAScrollAreaMakesOnlyTheRowsScrolledIntoIt)
{
    Fill(QString(20, u'x'));
    // The spacer puts the list at y = 300 in an area 100 high. At offset 0 its shownTop is -300,
    // so it starts out of view.
    ShowRowsIn("property alias at: area.position; property alias empty: list.emptyText;"
               "ScrollArea { id: area; width: 100; height: 100;"
               "Column { width: parent.width; Item { width: 1; height: 300 }"
               "PooledList { id: list; width: parent.width; height: 880; rowHeight: 38; model: rows;"
               "shownTop: area.offset - y; shownHeight: area.height;",
               "}}}");
    Texts();
    EXPECT_LE(Made(), 4) << "a few of its twenty, at most those of the area's 100 px";

    shown->setProperty("at", 1);
    EXPECT_THAT(Texts(), testing::Contains("19x"));
    EXPECT_LE(Made(), 6) << "the rows scrolled in, in place of those that were";

    // An empty state is made only for an empty list, and goes with its first row.
    const auto emptyState = [this] {
        return shown->findChild<QQuickItem*>(u"empty"_s)->property("item").value<QQuickItem*>();
    };
    shown->setProperty("empty", u"Nothing here"_s);
    EXPECT_THAT(Texts(), testing::Not(testing::Contains("Nothing here")));
    EXPECT_EQ(emptyState(), nullptr);
    rows->Clear();
    EXPECT_THAT(Texts(), testing::Contains("Nothing here"));
    rows->Emplace(u"y"_s);
    EXPECT_THAT(Texts(), testing::Not(testing::Contains("Nothing here")));
    EXPECT_EQ(emptyState(), nullptr);
}

TEST_F(PooledLists, ABoardPileStartsOverForANewCollection)
{
    Fill(u"abc"_s);
    Collection<StringContext> next;
    next.Emplace(u"d"_s);
    next.Emplace(u"e"_s);
    Expose(u"rows"_s, *rows);
    Expose(u"next"_s, next);
    QQuickItem& board = Show(R"(Item {
        property bool isNext: false
        ProductionUnitPositionSetter { model: parent.isNext ? next : rows; Item { objectName: "unit" } }
    })");
    const auto places = [&] {
        QList<QPointF> found;
        // The units are looked for among the board's own children, by name, as other items may lie
        // there too.
        for (const QQuickItem* item : board.childItems()) {
            if (item->objectName() == u"unit")
                found << item->position();
        }
        return found;
    };
    EXPECT_THAT(places(), ElementsAre(QPointF(-20, 140), QPointF(0, 140), QPointF(20, 140)));

    board.setProperty("isNext", true);
    // The two units take the first places again, neither added after the old three nor centred
    // anew.
    EXPECT_THAT(places(), ElementsAre(QPointF(-20, 140), QPointF(0, 140)));
}

} // namespace
} // namespace wrenfall
