#pragma once

#include "engine/data/Dictionary.h"
#include "engine/data/Record.h"
#include "model/bonus/AchievementTemplate.h"

#include <array>
#include <map>
#include <memory>

namespace wrenfall {

class GameModel;

inline const QString CLICK_BONUS = u"ClickBonus"_s;
inline const QString OFFLINE_BONUS = u"OfflineBonus"_s;
inline const QString RESEARCH_BONUS = u"ResearchBonus"_s;
inline const QString VENDOR_BONUS = u"VendorBonus"_s;
inline const QString SPEED_BONUS = u"SpeedBonus"_s;

using EffectList = std::vector<std::unique_ptr<IEffectDefinition>>;

/// Combines every source of bonuses of a workshop into one multiplier per effect, and runs the timed boosters.
class BonusManager {
public:
    explicit BonusManager(GameModel& workshop) : workshop(workshop) {}

    /// The unique day on which the last free speed booster was granted.
    int LastFreeSpeedBonusDay = 0;
    /// Seconds by booster. An entry that is written here takes effect in the next step.
    Dictionary<double> RemainingBonusTimes;

    /// Gathers the sources, once. Throws `Error` for an event workshop while there is no event.
    void InitEffects();

    /// The product of the effect's sources as of their last change; 0 before `InitEffects`.
    double GetMultiplier(BonusEffects effect) const { return multiplierValues[Index(effect)]; }
    const EffectList& GetMultipliersForEffect(BonusEffects effect) const { return multipliers[Index(effect)]; }
    /// The current factor of the effect's booster; 1 without one.
    double GetBonusEffect(BonusEffects effect) const;
    /// 0 for an effect without a base value.
    double GetBaseEffectValue(BonusEffects effect) const;
    /// What a factor adds to the effect's base value.
    double GetBonusValueAsAddition(BonusEffects effect, double value) const;

    const std::map<ScoreType, AchievementTemplate*>& AchievementTemplates() const { return achievementTemplates; }
    /// None when this workshop has no such achievement.
    const AchievementTemplate* FindAchievementTemplate(ScoreType type) const;
    /// `Income` when this workshop has no such achievement.
    BonusEffects GetBonusEffects(ScoreType type) const;
    void OnAchievementUnlocked(ScoreType type, int value);
    void OnNewPremiumInventory();

    const Dictionary<BonusTemplate*>& BonusTemplates() const { return bonusTemplates; }
    double GetRemainingBonusTime(const QString& bonusName) const { return RemainingBonusTimes.ValueOr(bonusName); }
    bool IsSpeedBonusActive() const { return GetRemainingBonusTime(SPEED_BONUS) > 0; }
    /// The boost of a level-up still runs.
    bool IsResetBonusActive() const;
    /// Seconds until the first booster ends, but at most `maxTime`.
    double TimeToNextBonusEnd(double maxTime) const;
    /// Queues a booster to be started or extended; with 0 minutes, by its own duration.
    /// Throws `Error` for an unknown name.
    void ActivateBonus(const QString& bonusName, float minutes);
    /// Starts the queued boosters, once both workshops have had their steps of the frame.
    void ActivateBonusAfterUpdates();
    /// Takes over the boosters of a server copy: those that it lacks end at once.
    void ReplaceBonusTimes(const Dictionary<double>& remainingTimes);

    void Update(double elapsed);

    JSON_FIELDS(FIELD(LastFreeSpeedBonusDay), FIELD(RemainingBonusTimes))

private:
    static constexpr std::size_t Index(BonusEffects effect) { return static_cast<std::size_t>(effect); }

    void Register(IEffectDefinition& source);
    void RecalculateModifier(BonusEffects effect);
    void RecalculateAll();
    void SetRemainingTime(BonusTemplate& booster, double seconds);
    void UpdateFriendRewards();
    void GrantFreeSpeedBonus();

    GameModel& workshop;
    bool isInitialized = false;
    std::array<EffectList, BONUS_EFFECT_COUNT> multipliers;
    std::array<double, BONUS_EFFECT_COUNT> multiplierValues{};

    // These point into `multipliers`.
    Dictionary<BonusTemplate*> bonusTemplates;
    std::map<ScoreType, AchievementTemplate*> achievementTemplates;
    std::map<BonusEffects, const BaseTemplate*> baseTemplates;
    std::vector<PersistentTemplate*> persistentTemplates;
    std::vector<FriendTemplate*> friendTemplates;

    /// Minutes by booster.
    Dictionary<float> activateBonusesInNextUpdate;
};

} // namespace wrenfall
