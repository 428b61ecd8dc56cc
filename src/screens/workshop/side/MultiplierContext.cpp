/*
 * Builds the rows for the workshop's bonus effects and keeps them current. The constructor creates
 * them and calls Update once; each Update first passes a changed premium inventory to the bonus
 * model, then rebuilds the rows that are out of date. Selecting and deselecting go through
 * CurrentDetails, which keeps at most one breakdown open.
 */
#include "screens/workshop/side/MultiplierContext.h"

#include "meta/MetaManager.h"
#include "model/GameModel.h"
#include "model/records/EventData.h"
#include "screens/workshop/GameViewContext.h"
#include "screens/workshop/side/MultiplierEntry.h"
#include "shop/PremiumManager.h"

namespace wrenfall {
namespace {

/// The effects after it belong to the dynasty, not to a workshop.
constexpr BonusEffects LAST_SHOWN_EFFECT = BonusEffects::ProductionSpeed;

/// Income grows with the level, and some events have no level-ups.
bool ShowsIncome(const GameModel& workshop)
{
    // The core workshop skips the event lookup, so a running event cannot hide its income row.
    const auto event = workshop.IsCore() ? nullptr : MetaManager::Instance->GetActiveEvent();
    return !event || event->Rules().ResetsEnabled;
}

} // namespace

MultiplierContext::MultiplierContext(BonusManager& model, const GameViewContext& parentContext) : model(model)
{
    // Casts each number from 0 up, so an effect's place in the enum decides whether it gets a row.
    for (int index = 0; index <= static_cast<int>(LAST_SHOWN_EFFECT); ++index) {
        const auto effect = static_cast<BonusEffects>(index);
        if (effect == BonusEffects::Income && !ShowsIncome(*parentContext.Model))
            continue;
        MultiplierEntry& entry = MultiplierEntries.Emplace(*this, effect, parentContext.HudSecondaryColor.value());
        if (effect == BonusEffects::Research_Speed)
            ResearchMultiplier = &entry;
        else if (effect == BonusEffects::Vendor_Revenue)
            VendorMultiplier = &entry;
    }
    // The stored version starts at -1, so any inventory version from 0 up makes this first call
    // build each row's texts.
    Update(0);
}

void MultiplierContext::Update(float)
{
    const bool hasInventoryChanged = currentInventoryVersion != PremiumManager::InventoryVersion;
    if (hasInventoryChanged) {
        currentInventoryVersion = PremiumManager::InventoryVersion;
        // Has to come before the loop, which reads its multipliers from this model.
        model.OnNewPremiumInventory();
    }
    for (MultiplierEntry* entry : MultiplierEntries) {
        // An exact comparison works because the entry keeps the very value GetMultiplier returned.
        // A new inventory rebuilds even rows with an equal total, since their sources may differ.
        if (hasInventoryChanged || entry->CurrentMultiplierValue != model.GetMultiplier(entry->Effect))
            entry->Rebuild(model);
    }
}

void MultiplierContext::SelectMultiplier(MultiplierEntry& entry)
{
    // Closing first also covers the row that is already open: it is shut and opened again.
    DeselectMultiplier();
    entry.ShowDetails = true;
    CurrentDetails = &entry;
}

void MultiplierContext::DeselectMultiplier()
{
    if (MultiplierEntry* open = CurrentDetails)
        open->ShowDetails = false;
    CurrentDetails = nullptr;
}

} // namespace wrenfall

#include "moc_MultiplierContext.cpp"
