#pragma once

#include "model/bonus/EffectTemplates.h"
#include "model/score/ScoreType.h"

#include <vector>

namespace wrenfall {

/// Turns a score into a rank, and the rank into a multiplier.
class AchievementTemplate : public IEffectDefinition {
public:
    AchievementTemplate(BonusEffects effect, wrenfall::ScoreType scoreType, const QString& bonusName,
                        std::vector<double> lookup, std::vector<int> scoreLookup);

    const wrenfall::ScoreType ScoreType;
    /// The amount at rank 0, 1, 2 ...; never empty.
    const std::vector<double> EffectAmountLookup;
    /// The score that rank 1, 2, 3 ... needs. Without entries, the score is the rank.
    const std::vector<int> RequirementLookup;
    /// Negative while there is no score.
    int ScoreValue = -1;

    QString BonusName() const override { return name; }
    double EffectAmount() const override { return ScoreValue < 0 ? 1 : GetEffectForRank(CurrentRank()); }

    int CurrentRank() const;
    /// A rank beyond the tables counts as the last one.
    double GetEffectForRank(int rank) const;
    int GetRequirementForRank(int rank) const;

private:
    QString name;
};

/// The achievement of a blueprint set.
class BlueprintAchievementTemplate final : public AchievementTemplate {
public:
    using AchievementTemplate::AchievementTemplate;

    /// Generates its tables: each rank adds `reward`, and the requirements scale with `baseCost`. The additional
    /// ranks lie far beyond the first `count`.
    BlueprintAchievementTemplate(BonusEffects effect, wrenfall::ScoreType scoreType, const QString& bonusName,
                                 double reward, int baseCost, int count, int additionalCount);
};

} // namespace wrenfall
