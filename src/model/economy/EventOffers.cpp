/*
 * Turns the texts that describe event passes and unclaimed medals into values, and works out which
 * levels carry tokens. TokenDrops and IsEventTokenLevel share the constants for early levels, so
 * their results must be kept in step.
 */
#include "model/economy/EventOffers.h"

#include "engine/Numbers.h"

namespace wrenfall {
namespace {

constexpr int LAST_EARLY_TOKEN_LEVEL = 10;
constexpr int EARLY_CADENCE = 2;

std::optional<double> NumberAfter(QStringView prefix, const QString& item)
{
    // A rest that is no number gives 0, yet the item still counts as matched.
    return item.startsWith(prefix) ? std::optional(item.mid(prefix.size()).toDouble()) : std::nullopt;
}

} // namespace

EventPassTerms EventPassTerms::FromItems(const QStringList& items)
{
    EventPassTerms terms;
    for (const QString& item : items) {
        // Values are percentages: "Speed150" becomes 1.5. A repeated term overrides the earlier
        // one, and a missing term keeps its default.
        if (const auto speed = NumberAfter(u"Speed", item))
            terms.SpeedMultiplier = *speed / 100;
        else if (const auto merchant = NumberAfter(u"Merchant", item))
            terms.MerchantMultiplier = *merchant / 100;
        else if (const auto offline = NumberAfter(u"Offline", item))
            terms.OfflineMultiplier = *offline / 100;
        else if (const auto maxLevel = NumberAfter(u"MaxLevel", item))
            terms.MaxLevel = Saturate(*maxLevel);
        else if (const auto cadence = NumberAfter(u"TokenCadence", item))
            terms.TokenCadence = Saturate(*cadence);
        else
            terms.Gifts << item;
    }
    return terms;
}

double EventPassTerms::CombinedMultiplier() const
{
    // Rounds once, after multiplying, so the single factors keep their fractions.
    return RoundHalfEven(SpeedMultiplier * MerchantMultiplier * OfflineMultiplier);
}

int EventPassTerms::TokenDrops() const
{
    // With level 100 and cadence 4 this is 25 - 2 = 23, and the 5 early tokens make 28. The count
    // assumes a MaxLevel of at least 10.
    const int later = TokenCadence > 0 ? MaxLevel / TokenCadence - LAST_EARLY_TOKEN_LEVEL / TokenCadence : 0;
    return later + LAST_EARLY_TOKEN_LEVEL / EARLY_CADENCE;
}

bool IsEventTokenLevel(int level, int tokenCadence)
{
    const int cadence = level <= LAST_EARLY_TOKEN_LEVEL ? EARLY_CADENCE : tokenCadence;
    // The first test prevents a division by zero; a cadence of 0 means no later tokens.
    return cadence > 0 && level % cadence == 0;
}

std::optional<UnclaimedMedals> UnclaimedMedals::Parse(const QString& unclaimedEventReward)
{
    const QStringList parts = unclaimedEventReward.split(u'|');
    // Further parts beyond the third are ignored.
    if (parts.size() < 3)
        return {};
    return UnclaimedMedals{parts[0], parts[1], parts[2].toInt()};
}

QString UnclaimedMedals::RewardProduct(int medal, bool vip)
{
    // Medal 3 gives "VIPEventReward3" for a VIP and "EventReward3" otherwise.
    return Format(u"{0}EventReward{1}", vip ? "VIP" : "", medal);
}

} // namespace wrenfall
