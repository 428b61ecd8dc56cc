#pragma once

#include "engine/data/Dictionary.h"
#include "model/factory/FactorySaveData.h"

namespace wrenfall {

/// All that is saved of an expedition. Only the server creates one.
struct ExpeditionData {
    int CurrentRank = 0;
    /// Units by product: what rank 0 asks for, and what the current rank still lacks.
    Dictionary<double> OriginalNeeds;
    Dictionary<double> RemainingNeeds;
    int Flags = 0;
    int XPos = NEVER_MOVED_POS;
    int YPos = NEVER_MOVED_POS;

    bool Paused() const { return PAUSED.Read(Flags); }
    void SetPaused(bool value) { PAUSED.Write(Flags, value); }

    JSON_FIELDS(FIELD(CurrentRank), FIELD(OriginalNeeds), FIELD(RemainingNeeds), FIELD(Flags), FIELD(XPos), FIELD(YPos))

private:
    static constexpr FlagBits PAUSED{0};
};

} // namespace wrenfall
