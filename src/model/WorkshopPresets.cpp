// The three slots in which a player keeps a layout of the whole board.

#include "model/GameModel.h"
#include "model/surroundings/WorkshopSurroundings.h"

namespace wrenfall {

void GameModel::SaveFactoryPresetData(int presetId)
{
    // Resetting also initializes the presets, so the slot exists when the factories write to it.
    ResetFactoryPresetData(presetId);
    for (FactoryModel& factory : Factories)
        factory.SavePreset(presetId);
}

void GameModel::ResetFactoryPresetData(int presetId)
{
    for (FactoryModel& factory : Factories) {
        factory.InitializePresets();
        factory.ResetPreset(presetId);
    }
}

void GameModel::LoadFactoryPresetData(int presetId, bool downgrade)
{
    for (FactoryModel& factory : Factories) {
        // A factory without this preset keeps its settings and its vendors.
        if (!factory.Data.HasPreset(presetId))
            continue;
        factory.InitializePresets();
        // The vendors go back first, so that they count as available when the preset's own number
        // is placed below.
        factory.DecreaseVendors(factory.PlacedVendors());
        factory.LoadPreset(presetId);
        // Brings the level down to the preset's target: from level 10 with a target of 4 it drops
        // by 6. A negative target counts as 0.
        if (downgrade && factory.AutoBuild() < factory.Level())
            factory.Downgrade(factory.Level() - std::max(factory.AutoBuild(), 0));
        // When vendors run short, factories earlier in the list are served first.
        factory.IncreaseVendors(std::min(factory.StartVendors(), AvailableVendors));
    }

    surroundings->Screens.OnPresetLoaded();
    ResearchManager.ClearCurrentResearch();
    surroundings->Screens.CheckForNewResearchs();
}

bool GameModel::IsFactoryPresetEmpty(int presetId) const
{
    const auto hasSettings = [presetId](const FactoryModel& factory) {
        if (!factory.Data.HasPreset(presetId))
            return false;
        const FactoryPreset& preset = factory.Data.FactoryPresets[presetId];
        return preset.ProductionDisabled || preset.Minimized || preset.AutoBuild != 0 || preset.StartVendors != 0;
    };
    // A slot counts as empty if the first factory lacks it, or if no factory stores anything but
    // default settings in it.
    return !GetFactory(0).Data.HasPreset(presetId) || std::ranges::none_of(Factories, hasSettings);
}

} // namespace wrenfall
