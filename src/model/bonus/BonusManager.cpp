/*
 * Keeps one multiplier per effect: the product of the amounts of its sources, stored until it is
 * recalculated. `InitEffects` makes the sources and `Register` sorts them by kind, so that scores,
 * premium items, friends and boosters can each reach their own. Whoever changes a source must
 * recalculate its effect afterwards. Boosters are queued by `ActivateBonus`, started by
 * `ActivateBonusAfterUpdates` and run down by `Update`.
 */
#include "model/bonus/BonusManager.h"

#include "model/GameModel.h"
#include "model/bonus/EffectSources.h"
#include "model/records/EventData.h"
#include "model/surroundings/WorkshopSurroundings.h"

namespace wrenfall {
namespace {

constexpr float FREE_SPEED_BONUS_MINUTES = 15;
/// On the first day, the free booster waits for this level.
constexpr int FREE_SPEED_BONUS_LEVEL = 3;

const EventSettings* EventRulesOf(const GameModel& workshop)
{
    // Null stands for the core workshop, which has no event rules.
    if (workshop.IsCore())
        return nullptr;
    const EventData* event = workshop.Surroundings().Meta.GetActiveEvent();
    if (!event)
        throw Error(u"An event workshop needs an active event"_s);
    return &event->Rules();
}

} // namespace

void BonusManager::InitEffects()
{
    // `LoadFactories` calls this on every load. Building the sources twice would replace them
    // while the lists filled by `Register` still point to the old ones.
    if (isInitialized)
        return;
    const EventSettings* event = EventRulesOf(workshop);
    for (int index = 0; index < BONUS_EFFECT_COUNT; ++index) {
        multipliers[index] = MakeEffectSources(static_cast<BonusEffects>(index), event, workshop.Surroundings());
        for (const auto& source : multipliers[index])
            Register(*source);
    }
    RecalculateAll();
    // Set last, so that a call that threw for want of an active event can be repeated.
    isInitialized = true;
}

void BonusManager::Register(IEffectDefinition& source)
{
    // The lookups only point to sources that `multipliers` holds. Of two sources with the same key
    // the later one is found here, yet both count in the product, as does a source of none of
    // these kinds.
    if (auto* achievement = dynamic_cast<AchievementTemplate*>(&source))
        achievementTemplates[achievement->ScoreType] = achievement;
    else if (auto* base = dynamic_cast<BaseTemplate*>(&source))
        baseTemplates[base->EffectName()] = base;
    else if (auto* booster = dynamic_cast<BonusTemplate*>(&source))
        bonusTemplates[booster->BonusName()] = booster;
    else if (auto* upgrade = dynamic_cast<PersistentTemplate*>(&source))
        persistentTemplates.push_back(upgrade);
    else if (auto* reward = dynamic_cast<FriendTemplate*>(&source))
        friendTemplates.push_back(reward);
}

void BonusManager::RecalculateModifier(BonusEffects effect)
{
    // Sources of 1.5 and 2 give 3; an effect without sources stays at 1.
    double product = 1;
    for (const auto& source : GetMultipliersForEffect(effect))
        product *= source->EffectAmount();
    multiplierValues[Index(effect)] = product;
}

void BonusManager::RecalculateAll()
{
    for (int index = 0; index < BONUS_EFFECT_COUNT; ++index)
        RecalculateModifier(static_cast<BonusEffects>(index));
}

double BonusManager::GetBonusEffect(BonusEffects effect) const
{
    for (const BonusTemplate* booster : bonusTemplates.Values()) {
        if (booster->EffectName() == effect)
            return booster->EffectAmount();
    }
    return 1;
}

double BonusManager::GetBaseEffectValue(BonusEffects effect) const
{
    const auto base = baseTemplates.find(effect);
    // Zero means that the effect has no base, which `GetBonusValueAsAddition` relies on.
    return base == baseTemplates.end() ? 0 : base->second->EffectAmount();
}

double BonusManager::GetBonusValueAsAddition(BonusEffects effect, double value) const
{
    const double base = GetBaseEffectValue(effect);
    // With a base of 10, a multiplier of 1.5 becomes an addition of 5. Without a base, the value
    // comes back unchanged.
    return base == 0 ? value : base * value - base;
}

const AchievementTemplate* BonusManager::FindAchievementTemplate(ScoreType type) const
{
    const auto found = achievementTemplates.find(type);
    return found == achievementTemplates.end() ? nullptr : found->second;
}

BonusEffects BonusManager::GetBonusEffects(ScoreType type) const
{
    const AchievementTemplate* achievement = FindAchievementTemplate(type);
    // `Income` is also the answer for a score without an achievement. To tell the two apart, use
    // `FindAchievementTemplate`.
    return achievement ? achievement->EffectName() : BonusEffects::Income;
}

void BonusManager::OnAchievementUnlocked(ScoreType type, int value)
{
    const auto found = achievementTemplates.find(type);
    if (found == achievementTemplates.end())
        return;
    found->second->ScoreValue = value;
    RecalculateModifier(found->second->EffectName());
}

void BonusManager::OnNewPremiumInventory()
{
    for (PersistentTemplate* upgrade : persistentTemplates)
        upgrade->UpdateFromPremiumInventory(workshop.Surroundings().Premium);
    // Upgrades of several effects may have changed at once, so all are recalculated.
    RecalculateAll();
}

bool BonusManager::IsResetBonusActive() const
{
    return GetRemainingBonusTime(CLICK_BONUS) > 0 || GetRemainingBonusTime(RESEARCH_BONUS) > 0;
}

double BonusManager::TimeToNextBonusEnd(double maxTime) const
{
    // Only known boosters count. An entry under another name never runs down, and would stall a catch-up.
    double time = maxTime;
    for (const QString& name : bonusTemplates.Keys()) {
        // With a limit of 60 and boosters that have 20 and 45 seconds left, the result is 20.
        // Boosters that are not running are left out, or the result would be zero.
        if (const double remaining = GetRemainingBonusTime(name); remaining > 0)
            time = std::min(time, remaining);
    }
    return time;
}

void BonusManager::ActivateBonus(const QString& bonusName, float minutes)
{
    // Only queues the time, and repeated calls add up: 15 and 10 minutes make 25. Zero minutes
    // still leave an entry, which later stands for the booster's own duration.
    activateBonusesInNextUpdate[bonusTemplates.At(bonusName)->BonusName()] += minutes;
}

void BonusManager::ActivateBonusAfterUpdates()
{
    // The queue is emptied before the loop, so anything queued meanwhile waits for the next call.
    for (const auto& [name, queuedMinutes] : std::exchange(activateBonusesInNextUpdate, {})) {
        BonusTemplate& booster = *bonusTemplates.At(name);
        const double minutes = queuedMinutes > 0 ? double{queuedMinutes} : booster.DurationInMinutes;
        // New time is added to what is left: 120 seconds and 15 minutes make 1020 seconds.
        SetRemainingTime(booster, GetRemainingBonusTime(name) + minutes * 60);
        RecalculateModifier(booster.EffectName()); // its premium level may have risen since it started
    }
}

void BonusManager::ReplaceBonusTimes(const Dictionary<double>& remainingTimes)
{
    // Walks the known boosters rather than the given times, so one that has no time there is
    // stopped, and unknown names are ignored.
    for (const auto& [name, booster] : bonusTemplates)
        SetRemainingTime(*booster, remainingTimes.ValueOr(name));
}

void BonusManager::SetRemainingTime(BonusTemplate& booster, double seconds)
{
    const bool isRunning = seconds > 0;
    // A booster that has run out loses its entry, so no zero or negative time is kept.
    if (isRunning)
        RemainingBonusTimes[booster.BonusName()] = seconds;
    else
        RemainingBonusTimes.Remove(booster.BonusName());

    // Running down does not change the amount, only starting and stopping does. This spares a
    // recalculation on every update.
    if (std::exchange(booster.IsActive, isRunning) != isRunning)
        RecalculateModifier(booster.EffectName());
}

void BonusManager::Update(double elapsed)
{
    // The loop goes over the boosters and not over the times, since `SetRemainingTime` may remove
    // an entry on the way.
    for (const auto& [name, booster] : bonusTemplates) {
        if (const double* remaining = RemainingBonusTimes.Find(name))
            SetRemainingTime(*booster, *remaining - elapsed);
    }
    UpdateFriendRewards();
    GrantFreeSpeedBonus();
}

void BonusManager::UpdateFriendRewards()
{
    bool hasChanged = false;
    // `|=` does not short-circuit, so every reward is updated even after one has changed.
    for (FriendTemplate* reward : friendTemplates)
        hasChanged |= reward->Update(workshop.Surroundings().Premium);
    if (hasChanged)
        RecalculateAll();
}

void BonusManager::GrantFreeSpeedBonus()
{
    const Score& score = workshop.Score;
    // With `NextUniqueDay` at 1 the level must be at least 3; from 2 on, any level will do. The
    // first comparison limits it to one grant per day number.
    const bool isDue = LastFreeSpeedBonusDay < score.NextUniqueDay
        && (score.Level() >= FREE_SPEED_BONUS_LEVEL || score.NextUniqueDay > 1);
    // While a speed booster runs or is queued, the day is not marked as used, so the free one
    // stays due and follows later.
    if (!isDue || IsSpeedBonusActive() || activateBonusesInNextUpdate.Contains(SPEED_BONUS))
        return;
    LastFreeSpeedBonusDay = score.NextUniqueDay;
    ActivateBonus(SPEED_BONUS, FREE_SPEED_BONUS_MINUTES);
}

} // namespace wrenfall
