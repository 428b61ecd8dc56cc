#pragma once

#include "engine/data/Record.h"
#include "model/FlagWord.h"

#include <vector>

namespace wrenfall {

/// The board coordinate of a unit that has never been placed.
inline constexpr int NEVER_MOVED_POS = 9999;

/// The state of one input of a factory. `WaitForView` is only ever read from a save, and counts as `Ready`.
enum class ResourceState { NotNeeded, NotAvailable, WaitForView, Ready };

/// One factory's share of a stored board layout.
struct FactoryPreset {
    int AutoBuild = 0;
    int StartVendors = 0;
    int XPos = 0;
    int YPos = 0;
    bool Minimized = false;
    bool ProductionDisabled = false;

    JSON_FIELDS(FIELD(AutoBuild), FIELD(StartVendors), FIELD(XPos), FIELD(YPos), FIELD(Minimized),
                FIELD(ProductionDisabled))
};

/// All that is saved of a factory. The factory works on this very record, so saving copies nothing.
struct FactorySaveData {
    static constexpr int PRESET_SLOTS = 3;

    std::vector<FactoryPreset> FactoryPresets;
    int Level = 0;
    int PlacedVendors = 0;
    /// The level up to which the auto-builder buys.
    int AutoBuild = 0;
    /// Vendors that are placed at the first build.
    int StartVendors = 0;
    double AmountInStorage = 0;
    int XPos = NEVER_MOVED_POS;
    int YPos = NEVER_MOVED_POS;
    double ResearchPointsInvested = 0;
    int Flags = 0;

    bool SpeedupUsed() const { return SPEEDUP_USED.Read(Flags); }
    ResourceState LeftResourceState() const { return static_cast<ResourceState>(LEFT_STATE.Read(Flags)); }
    ResourceState RightResourceState() const { return static_cast<ResourceState>(RIGHT_STATE.Read(Flags)); }
    bool Minimized() const { return MINIMIZED.Read(Flags); }
    bool ProductionDisabled() const { return PRODUCTION_DISABLED.Read(Flags); }
    bool UnlockTracked() const { return UNLOCK_TRACKED.Read(Flags); }

    void SetSpeedupUsed(bool value) { SPEEDUP_USED.Write(Flags, value); }
    void SetLeftResourceState(ResourceState state) { LEFT_STATE.Write(Flags, static_cast<int>(state)); }
    void SetRightResourceState(ResourceState state) { RIGHT_STATE.Write(Flags, static_cast<int>(state)); }
    void SetMinimized(bool value) { MINIMIZED.Write(Flags, value); }
    void SetProductionDisabled(bool value) { PRODUCTION_DISABLED.Write(Flags, value); }
    void SetUnlockTracked(bool value) { UNLOCK_TRACKED.Write(Flags, value); }

    bool HasPreset(int presetId) const { return presetId >= 0 && presetId < std::ssize(FactoryPresets); }
    /// Fills the missing slots with the current position.
    void InitializeFactoryPresets();
    void ResetFactoryPreset(int presetId);
    void LoadFactoryPreset(int presetId);
    void SaveFactoryPreset(int presetId);

    JSON_FIELDS(FIELD(FactoryPresets), FIELD(Level), FIELD(PlacedVendors), FIELD(AutoBuild), FIELD(StartVendors),
                FIELD(AmountInStorage), FIELD(XPos), FIELD(YPos), FIELD(ResearchPointsInvested), FIELD(Flags))

private:
    // Bit 7 once said "sell from storage". It is carried along as stored.
    static constexpr FlagBits SPEEDUP_USED{0};
    static constexpr FlagBits LEFT_STATE{2, 2};
    static constexpr FlagBits RIGHT_STATE{4, 2};
    static constexpr FlagBits MINIMIZED{6};
    static constexpr FlagBits PRODUCTION_DISABLED{8};
    static constexpr FlagBits UNLOCK_TRACKED{9};
};

} // namespace wrenfall
