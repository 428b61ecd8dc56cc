/*
 * Fills the list of festival packs from four active events, one of whose packs is already held,
 * and checks the rows for filtering, order and icon. The rows and AvailableBoosterPacks have to
 * agree index by index.
 */
#include "PackScreenFixture.h"
#include "model/GameModel.h"
#include "screens/shop/packs/VIPPackSetItem.h"
#include "screens/shop/packs/VIPPackSetListView.h"

namespace wrenfall {
namespace {

using VIPPackSetList = PackScreenFixture;

// A row's Name holds the token icon of the event, not its title.
QStringList Names(const VIPPackSetListView& list)
{
    QStringList names;
    for (const VIPPackSetItem* item : list.VIPPackSets)
        names << item->Name;
    return names;
}

TEST_F(VIPPackSetList, ListsTheFestivalsWhosePackThePlayerLacksInTheOrderThatTheRequestReads)
{
    ShowPacks({.Event = u"Running"_s});
    AchievementsValues& values = Ingame::Instance->CoreModel->Score.Achievements;
    // Given out of order on purpose: a comparison by character code would put "amber Night" last,
    // as small letters come after capitals there.
    values.ActiveEvents = {{.Name = u"Sky Regatta"_s, .TokenIcon = u"EventSky"_s},
                           {.Name = u"Harvest Fair"_s, .TokenIcon = u"EventHarvest"_s},
                           {.Name = u"Frost Festival"_s, .TokenIcon = u"EventFrost"_s},
                           {.Name = u"amber Night"_s, .TokenIcon = u"EventAmber"_s}};
    VIPPackSetListView list;
    list.UpdateList();

    // The running festival's pack is held; a name in small letters takes its place in the alphabet.
    EXPECT_EQ(Names(list), (QStringList{u"EventAmber"_s, u"EventFrost"_s, u"EventSky"_s}));
    // Stops the test here on a wrong size, since the loop below indexes this vector by the list's
    // rows.
    ASSERT_EQ(values.AvailableBoosterPacks.size(), 3U);
    for (int index = 0; index < list.VIPPackSets.Count(); ++index)
        EXPECT_EQ(values.AvailableBoosterPacks[index].TokenIcon, list.VIPPackSets[index]->Name);
    EXPECT_EQ(list.VIPPackSets[1]->Icon.value(), u"Sprites/EventFrost"_s);

    // Without packs, what was listed stays.
    MetaManager::Instance->CurrentMetaData()->BoosterPacks.reset();
    // With the events gone as well, an update that went on without packs would leave the list
    // empty instead of at 3.
    values.ActiveEvents.clear();
    list.UpdateList();
    EXPECT_EQ(list.VIPPackSets.Count(), 3);
}

} // namespace
} // namespace wrenfall
