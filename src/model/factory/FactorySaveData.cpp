/*
 * Copies a factory's board settings between its live record and a short list of slots, where
 * saving, loading and resetting each touch one slot. Level, stock and placed vendors stay out of
 * it.
 */
#include "model/factory/FactorySaveData.h"

namespace wrenfall {

void FactorySaveData::InitializeFactoryPresets()
{
    // Stored slots stay as they are: with one present, only the second and third are filled.
    if (FactoryPresets.size() < PRESET_SLOTS)
        FactoryPresets.resize(PRESET_SLOTS, {.XPos = XPos, .YPos = YPos, .Minimized = Minimized()});
}

void FactorySaveData::ResetFactoryPreset(int presetId)
{
    if (HasPreset(presetId))
        FactoryPresets[presetId] = {.XPos = XPos, .YPos = YPos};
}

void FactorySaveData::LoadFactoryPreset(int presetId)
{
    if (!HasPreset(presetId))
        return;
    const FactoryPreset& preset = FactoryPresets[presetId];
    AutoBuild = preset.AutoBuild;
    StartVendors = preset.StartVendors;
    XPos = preset.XPos;
    YPos = preset.YPos;
    SetMinimized(preset.Minimized);
    SetProductionDisabled(preset.ProductionDisabled);
}

void FactorySaveData::SaveFactoryPreset(int presetId)
{
    if (presetId < 0 || presetId >= PRESET_SLOTS)
        return;
    const FactoryPreset preset{AutoBuild, StartVendors, XPos, YPos, Minimized(), ProductionDisabled()};
    if (HasPreset(presetId))
        FactoryPresets[presetId] = preset;
    else
        FactoryPresets.push_back(preset);
}

} // namespace wrenfall
