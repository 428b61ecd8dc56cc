/*
 * Works out the factors of the timed, permanent and friend sources from the premium state. A
 * booster looks up its level on each call, while the other two store their amount until their
 * update method runs again.
 */
#include "model/bonus/EffectTemplates.h"

#include "model/surroundings/WorkshopPremium.h"

namespace wrenfall {
namespace {

constexpr double DEFAULT_BOOSTER_FACTOR = 2;

/// A bonus day acts through its name.
bool IsPromoted(BonusEffects effect, const QString& promotedProduct)
{
    // Fast-forward promotions do not carry the effect's name, so production speed needs a second
    // match.
    return promotedProduct.contains(ToText(effect))
        || (effect == BonusEffects::ProductionSpeed && promotedProduct.contains(u"FastForward"));
}

} // namespace

BonusTemplate::BonusTemplate(BonusEffects effect, const QString& bonusName, int durationInMinutes,
                             const WorkshopPremium& premium)
    : IEffectDefinition(effect), DurationInMinutes(durationInMinutes), premium(premium), name(bonusName),
      upgradeName(bonusName + u"Effect"_s)
{
}

double BonusTemplate::BaseEffectAmount() const
{
    // The level itself is the factor: level 3 triples, while level 0 falls back to doubling.
    const int level = premium.GetBonusLevel(upgradeName);
    return level >= 1 ? level : DEFAULT_BOOSTER_FACTOR;
}

void PersistentTemplate::UpdateFromPremiumInventory(const WorkshopPremium& premium)
{
    // Two upgrades add up, one stored with the prefix "Persistent" and one without: levels 3 and 2
    // give 5.
    const QString effectName = ToText(EffectName());
    const double level =
        static_cast<double>(premium.GetBonusLevel(u"Persistent"_s + effectName)) + premium.GetBonusLevel(effectName);

    // Starts afresh on each call, so an ended promotion leaves nothing behind. A promotion lifts
    // level 5 to 6, and no upgrade at all to 2.
    amount = std::max(level, 1.0);
    if (IsPromoted(EffectName(), premium.FirstPromotedProduct())) {
        amount += 1;
        name = u"EventBonus"_s;
    } else {
        name = level >= 1 ? u"PersistentBonus"_s : QString();
    }
}

FriendTemplate::FriendTemplate(BonusEffects effect)
    : IEffectDefinition(effect), rewardName(effect == BonusEffects::Vendor_Revenue ? u"Vendor"_s : ToText(effect)),
      levelName(u"Friend"_s + rewardName)
{
}

bool FriendTemplate::Update(const WorkshopPremium& premium)
{
    isRunning = premium.TimeUntilDailyRewardAvailable(rewardName) > 0;
    // A running reward whose level is missing from the inventory must not wipe out the effect.
    const double newAmount = isRunning ? std::max(premium.GetBonusLevel(levelName), 1) : 1;
    // Compares the old amount with the new one. A reward of level 1 starts without reporting a
    // change, as its factor stays 1.
    return std::exchange(amount, newAmount) != newAmount;
}

} // namespace wrenfall
