/*
 * Finds the rank that a score has reached and the multiplier that belongs to it. Both come from
 * tables: amounts start at rank 0, while requirements start at rank 1, which is why the lookups
 * differ by one. Blueprint sets generate their tables from a few numbers, and other achievements
 * bring them along.
 */
#include "model/bonus/AchievementTemplate.h"

#include "engine/Numbers.h"

#include <span>

namespace wrenfall {
namespace {

constexpr std::array SCORE_OFFSETS{1, 5, 20, 50, 200, 500, 2000, 5000, 20000, 50000, 200000, 500000};

// Between two offsets lie two ranks, or four in a long table. Each weight is the lower offset's share.
constexpr std::array SHORT_TABLE_WEIGHTS{0.85, 0.5};
constexpr std::array LONG_TABLE_WEIGHTS{0.95, 0.75, 0.5, 0.2};
constexpr int SHORT_TABLE_RANKS = 20;

std::vector<double> GenerateAmounts(double reward, int ranks)
{
    std::vector<double> amounts;
    // Includes rank 0, so a reward of 0.1 gives 1, 1.1, 1.2 and so on.
    for (int rank = 0; rank <= ranks; ++rank)
        amounts.push_back(1 + rank * reward);
    return amounts;
}

std::vector<int> GenerateRequirements(int baseCost, int count, int additionalCount)
{
    using Weights = std::span<const double>;
    // For 20 ranks and a `baseCost` of 1, the first is (0.85 * 1 + 0.15 * 5) * 10 = 16 and the
    // second (0.5 * 1 + 0.5 * 5) * 10 = 30. Twelve offsets make eleven gaps, so a long table holds
    // at most 44 ranks; beyond that `at` throws.
    const Weights weights = count <= SHORT_TABLE_RANKS ? Weights(SHORT_TABLE_WEIGHTS) : Weights(LONG_TABLE_WEIGHTS);

    std::vector<int> requirements;
    for (std::size_t i = 0; std::cmp_less(i, count); ++i) {
        const double weight = weights[i % weights.size()];
        const int low = SCORE_OFFSETS.at(i / weights.size());
        const int high = SCORE_OFFSETS.at(i / weights.size() + 1);
        requirements.push_back(RoundToInt((weight * low + (1 - weight) * high) * baseCost * 10));
    }

    // Needs at least one regular rank. From a last requirement of 1000, the additional ones are
    // 1000 * log10(50), about 1699, then about 2699. The offsets suffice for six of them.
    const int lastRegular = requirements.back();
    for (std::size_t i = 0; std::cmp_less(i, additionalCount); ++i)
        requirements.push_back(RoundToInt(std::log10(10 * SCORE_OFFSETS.at(2 * i + 1)) * lastRegular));
    return requirements;
}

} // namespace

AchievementTemplate::AchievementTemplate(BonusEffects effect, wrenfall::ScoreType scoreType, const QString& bonusName,
                                         std::vector<double> lookup, std::vector<int> scoreLookup)
    : IEffectDefinition(effect), ScoreType(scoreType), EffectAmountLookup(std::move(lookup)),
      RequirementLookup(std::move(scoreLookup)), name(bonusName)
{
}

int AchievementTemplate::CurrentRank() const
{
    if (ScoreValue < 0)
        return 0;
    if (RequirementLookup.empty())
        return ScoreValue;
    // Counts the requirements that are met, which relies on ascending order. With 16 and 30, a
    // score of 15 is rank 0, 16 is rank 1 and 30 is rank 2.
    return static_cast<int>(std::ranges::upper_bound(RequirementLookup, ScoreValue) - RequirementLookup.begin());
}

double AchievementTemplate::GetEffectForRank(int rank) const
{
    return EffectAmountLookup[std::clamp<qsizetype>(rank, 0, std::ssize(EffectAmountLookup) - 1)];
}

int AchievementTemplate::GetRequirementForRank(int rank) const
{
    if (RequirementLookup.empty())
        return rank;
    return rank < 1 ? 0 : RequirementLookup[std::min<qsizetype>(rank, std::ssize(RequirementLookup)) - 1];
}

// Both tables cover the regular and the additional ranks, so the highest rank has an amount of its
// own.
BlueprintAchievementTemplate::BlueprintAchievementTemplate(BonusEffects effect, wrenfall::ScoreType scoreType,
                                                           const QString& bonusName, double reward, int baseCost,
                                                           int count, int additionalCount)
    : AchievementTemplate(effect, scoreType, bonusName, GenerateAmounts(reward, count + additionalCount),
                          GenerateRequirements(baseCost, count, additionalCount))
{
}

} // namespace wrenfall
