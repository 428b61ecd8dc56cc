#pragma once

#include "model/records/BoosterPackTemplate.h"

#include <functional>
#include <optional>
#include <vector>

namespace wrenfall {

struct FactoryTemplate;

/// Estimates what the hidden slots of a pack may hold, from the pack's rules and what it has shown so far: every way of
/// filling the rules' slots with the factories that they allow counts once. The server fills what the rules of a new
/// pack leave by these same odds, so that the screen tells a player how often each reward comes.
class PackOdds {
public:
    /// A weight for each possible reward, in the order in which they were first found.
    using Weights = std::vector<std::pair<QString, double>>;
    /// Outcomes beyond this many would hold the screen up for too long.
    static constexpr qint64 MAX_OUTCOMES = 5'000'000;

    /// `factories` are the core workshop's, in their order; `itemName` names a premium item for the player.
    PackOdds(std::vector<const FactoryTemplate*> factories, std::function<QString(const QString&)> itemName);

    /// None when the pack has no rules, more rule slots than a pack has slots, or too many outcomes to count.
    std::optional<Weights> Calculate(const QString& typeId, const BoosterPackTemplate& pack) const;
    /// One line for each reward, the likeliest first, with its chance in percent.
    static QString Describe(const Weights& weights);

    /// The revealed blueprints of the pack that satisfy the rule.
    int CountFound(const BoosterPackTemplate& pack, const BoosterPackRule& rule) const;
    /// None for a name that no core factory has.
    const FactoryTemplate* FindFactory(const QString& name) const;
    /// The core factories that carry the rule's tag, in their order.
    std::vector<const FactoryTemplate*> Candidates(const BoosterPackRule& rule) const;

private:
    struct Walk;

    /// Lays the rules' slots out as steps. False, and logged, when the pack cannot be reckoned.
    bool PlanSteps(const QString& typeId, const BoosterPackTemplate& pack, Walk& walk) const;
    /// Which factories satisfy which rule, and how many slots of each rule the revealed blueprints leave open.
    void MarkCandidates(const BoosterPackTemplate& pack, Walk& walk) const;
    /// The hidden slots, and the revealed blueprints by factory.
    void CountRevealed(const BoosterPackTemplate& pack, Walk& walk) const;
    Weights Weigh(const QString& typeId, const BoosterPackTemplate& pack, const Walk& walk) const;

    std::vector<const FactoryTemplate*> factories;
    std::function<QString(const QString&)> itemName;
};

} // namespace wrenfall
