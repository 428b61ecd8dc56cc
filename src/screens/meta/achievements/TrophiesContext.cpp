/*
 * Turns the medal counts of the core workshop into the rows of the trophy room. A reload makes one
 * row for each active event, fills its three tiers from a shared table of member pointers, sorts
 * the rows into four groups and moves them into the bound list in display order. The two static
 * lookups derive the sprite paths from a tier and its count. The constructor reloads once, so a
 * new context starts with its rows in place; later changes of the medals need another reload.
 */
#include "screens/meta/achievements/TrophiesContext.h"

#include "meta/MetaManager.h"
#include "model/GameModel.h"
#include "model/score/ScoreConsts.h"
#include "screens/meta/achievements/TrophiesEntry.h"
#include "screens/workshop/GameViewContext.h"
#include "screens/workshop/PopupContext.h"
#include "shell/Ingame.h"

#include <algorithm>

namespace wrenfall {
namespace {

// These strings are the keys into the event's medals as well as the tier names that both lookups
// compare with, so the two uses have to stay the same.
const QString BRONZE = u"bronze"_s;
const QString SILVER = u"silver"_s;
const QString GOLDEN = u"golden"_s;

// Ties a medal's key to the row properties that show it, so that one loop can fill all three
// tiers. The name is a reference and must refer to a string that outlives the table, as the
// constants above do.
struct Tier {
    const QString& Name;
    QProperty<int> TrophiesEntry::*Amount;
    QProperty<QString> TrophiesEntry::*MedalIcon;
    QProperty<bool> TrophiesEntry::*EventIconSet;
    QProperty<QString> TrophiesEntry::*EventIcon;
};

const std::array<Tier, 3>& Tiers()
{
    static const std::array<Tier, 3> tiers{{
        {BRONZE, &TrophiesEntry::BronzeMedalsAmount, &TrophiesEntry::BronzeMedalIcon,
         &TrophiesEntry::BronzeEventIconSet, &TrophiesEntry::BronzeEventIcon},
        {SILVER, &TrophiesEntry::SilverMedalsAmount, &TrophiesEntry::SilverMedalIcon,
         &TrophiesEntry::SilverEventIconSet, &TrophiesEntry::SilverEventIcon},
        {GOLDEN, &TrophiesEntry::GoldenMedalsAmount, &TrophiesEntry::GoldenMedalIcon,
         &TrophiesEntry::GoldenEventIconSet, &TrophiesEntry::GoldenEventIcon},
    }};
    return tiers;
}

Owned<TrophiesEntry> MakeRow(const DrelEvent& event, int index)
{
    auto row = MakeOwned<TrophiesEntry>(index);
    row->EventName = event.Description;
    for (const Tier& tier : Tiers()) {
        const int count = event.Medals.ValueOr(tier.Name);
        (*row).*tier.Amount = count;
        (*row).*tier.MedalIcon = TrophiesContext::LookupMedalIcon(tier.Name, count);
        // Without such a medal the row keeps its defaults: the flag false and the path empty.
        if (count > 0) {
            (*row).*tier.EventIconSet = true;
            (*row).*tier.EventIcon = TrophiesContext::LookupEventIcon(tier.Name, event);
        }
    }
    return row;
}

/// Most of that medal first; equal counts keep the order of the list.
void SortBy(std::vector<Owned<TrophiesEntry>>& rows, QProperty<int> TrophiesEntry::*amount)
{
    std::ranges::stable_sort(rows, std::greater{}, [amount](const auto& row) { return ((*row).*amount).value(); });
}

} // namespace

TrophiesContext::TrophiesContext(GameModel& model) : model(model) { ReloadMedals(); }

void TrophiesContext::ReloadMedals()
{
    // The model given to the constructor is the fallback while there is no game or no core
    // workshop.
    GameModel* core = Ingame::Instance && Ingame::Instance->CoreModel ? Ingame::Instance->CoreModel.get() : &model;
    core->Score.Achievements.ManageEventsList();
    const auto current = MetaManager::Instance ? MetaManager::Instance->GetActiveEvent() : nullptr;

    // A row joins one group, by its best medal: golden 1 with bronze 9 goes to gold and is ranked
    // there by the 1. Events without a medal land in bronze, where a count of 0 sorts them behind
    // the winners.
    std::vector<Owned<TrophiesEntry>> currentGroup, gold, silver, bronze;
    int total = 0;
    const std::vector<DrelEvent>& events = core->Score.Achievements.ActiveEvents;
    for (int index = 0; index < static_cast<int>(events.size()); ++index) {
        Owned<TrophiesEntry> row = MakeRow(events[index], index);
        // The amounts are cumulative, so a single golden run, counted in all three, adds 3 to the
        // total.
        total += row->BronzeMedalsAmount + row->SilverMedalsAmount + row->GoldenMedalsAmount;
        if (current && row->EventName.value() == current->Name)
            currentGroup.push_back(std::move(row));
        else if (row->GoldenMedalsAmount > 0)
            gold.push_back(std::move(row));
        else if (row->SilverMedalsAmount > 0)
            silver.push_back(std::move(row));
        else
            bronze.push_back(std::move(row));
    }
    // The group of the current event is left out and keeps the order of the events list.
    SortBy(gold, &TrophiesEntry::GoldenMedalsAmount);
    SortBy(silver, &TrophiesEntry::SilverMedalsAmount);
    SortBy(bronze, &TrophiesEntry::BronzeMedalsAmount);

    NewTrophies.Clear();
    for (auto* group : {&currentGroup, &gold, &silver, &bronze}) {
        for (Owned<TrophiesEntry>& row : *group)
            NewTrophies.Add(std::move(row));
    }
    TotalMedalsAmount = total;
}

void TrophiesContext::ClosePopup() { Ingame::Instance->ActiveView().PopupContext->OnCloseTrophies(); }

QString TrophiesContext::LookupMedalIcon(const QString& tier, int count)
{
    static const Dictionary<QString> medals{{BRONZE, u"Bronze"_s}, {SILVER, u"Silver"_s}, {GOLDEN, u"Golden"_s}};
    const QString medal = medals.ValueOr(tier);
    // A count below 1, say from a broken record, shows as no medal.
    if (medal.isEmpty() || count < 1)
        return u"Sprites/MedalEmpty"_s;
    static const QString sizes = u"ABCD"_s;
    // Two counts share a size and the last size is open-ended: 3 gives (3 - 1) / 2 = 1, so B,
    // while 12 gives 5, capped at 3, so D.
    const int size = std::min((count - 1) / 2, static_cast<int>(sizes.size()) - 1);
    return u"Sprites/Medal"_s + medal + u'_' + sizes.at(size);
}

// Gold uses the plain token sprite: a token "Star" gives "Sprites/Star_Bronze",
// "Sprites/Star_Silver" and "Sprites/Star".
QString TrophiesContext::LookupEventIcon(const QString& tier, const DrelEvent& event)
{
    if (tier == BRONZE)
        return u"Sprites/"_s + event.TokenIcon + u"_Bronze"_s;
    if (tier == SILVER)
        return u"Sprites/"_s + event.TokenIcon + u"_Silver"_s;
    if (tier == GOLDEN)
        return u"Sprites/"_s + event.TokenIcon;
    return {};
}

} // namespace wrenfall

#include "moc_TrophiesContext.cpp"
