#pragma once

#include "engine/data/Dictionary.h"
#include "engine/data/Record.h"

#include <limits>
#include <memory>
#include <optional>
#include <vector>

namespace wrenfall {

/// A guarantee: `Amount` slots hold products that carry `Tag`.
struct BoosterPackRule {
    QString Tag;
    int Amount = 0;

    JSON_FIELDS(FIELD(Tag), FIELD(Amount))
};

/// One slot of a pack.
struct BoosterPackReward {
    /// "Hidden", "Blueprint", or anything else for a premium item.
    QString Type;
    /// The blueprint's product or the item's name.
    QString Value;
    int Amount = 0;
    bool Discarded = false;

    bool IsHidden() const { return Type == u"Hidden"; }
    bool IsBlueprint() const { return Type == u"Blueprint"; }

    JSON_FIELDS(FIELD(Type), FIELD(Value), FIELD(Amount), FIELD(Discarded))
};

/// A bundle of slots that the server owns and the player reveals one by one, for a token or for gems.
struct BoosterPackTemplate {
    static constexpr double NEVER_EXPIRES = std::numeric_limits<float>::max();

    QString UniqueId;
    /// Shown when `TokenIcon` has no phrase.
    QString Name;
    int Tokens = 0;
    /// The token's item name, and the phrase key of the pack's name.
    QString TokenIcon;
    /// Seconds.
    double RemainingTime = NEVER_EXPIRES;
    std::vector<BoosterPackRule> Rules;
    /// A slot's position is its index on the wire.
    std::optional<std::vector<BoosterPackReward>> Rewards;

    /// Only current packs are shown anywhere.
    bool IsCurrent() const { return Rewards && RemainingTime >= 0; }
    bool Expires() const { return RemainingTime < NEVER_EXPIRES; }
    /// An old pack can always be discarded and has no odds.
    bool IsOldPack() const;
    QString GetTokenIconPath() const;

    JSON_FIELDS(FIELD(UniqueId), FIELD(Name), FIELD(Tokens), FIELD(TokenIcon), FIELD(RemainingTime), FIELD(Rules),
                FIELD(Rewards))
};

/// By type id; no entry is null. Shared, because screens hold a pack past the next answer.
using BoosterPackMap = Dictionary<std::shared_ptr<BoosterPackTemplate>>;

} // namespace wrenfall
