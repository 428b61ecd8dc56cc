#pragma once

#include "engine/Text.h"
#include "model/bonus/BonusEffects.h"

namespace wrenfall {

class WorkshopPremium;

/// One source of a multiplier.
class IEffectDefinition {
public:
    virtual ~IEffectDefinition() = default;

    /// The phrase that names the source; none while a source does not apply.
    virtual QString BonusName() const = 0;
    BonusEffects EffectName() const { return effect; }
    /// 1 means no bonus.
    virtual double EffectAmount() const = 0;

protected:
    explicit IEffectDefinition(BonusEffects effect) : effect(effect) {}

private:
    BonusEffects effect;
};

/// A workshop's own value of an effect.
class BaseTemplate final : public IEffectDefinition {
public:
    BaseTemplate(BonusEffects effect, double effectAmount) : IEffectDefinition(effect), amount(effectAmount) {}

    QString BonusName() const override { return u"Base"_s; }
    double EffectAmount() const override { return amount; }

private:
    double amount;
};

/// A timed booster.
class BonusTemplate final : public IEffectDefinition {
public:
    BonusTemplate(BonusEffects effect, const QString& bonusName, int durationInMinutes, const WorkshopPremium& premium);

    const int DurationInMinutes;
    bool IsActive = false;

    QString BonusName() const override { return name; }
    double EffectAmount() const override { return IsActive ? BaseEffectAmount() : 1; }
    /// Its factor while it runs.
    double BaseEffectAmount() const;

private:
    const WorkshopPremium& premium;
    QString name;
    QString upgradeName;
};

/// A permanent premium upgrade, which a promotion may raise by one.
class PersistentTemplate final : public IEffectDefinition {
public:
    explicit PersistentTemplate(BonusEffects effect) : IEffectDefinition(effect) {}

    QString BonusName() const override { return name; }
    double EffectAmount() const override { return amount; }
    void UpdateFromPremiumInventory(const WorkshopPremium& premium);

private:
    QString name;
    double amount = 1;
};

/// A reward won with a friend. It lasts until that reward can be won again.
class FriendTemplate final : public IEffectDefinition {
public:
    explicit FriendTemplate(BonusEffects effect);

    QString BonusName() const override { return isRunning ? u"DynastyFriendBonus"_s : QString(); }
    double EffectAmount() const override { return amount; }
    /// True when the amount has changed.
    bool Update(const WorkshopPremium& premium);

private:
    QString rewardName;
    QString levelName;
    bool isRunning = false;
    double amount = 1;
};

} // namespace wrenfall
