#pragma once

#include "engine/Text.h"

#include <QStringList>

#include <optional>

namespace wrenfall {

/// The terms on which a player joins an event, as the items of a pass spell them.
struct EventPassTerms {
    static inline const QString FREE_PASS = u"EventPass1"_s;

    double SpeedMultiplier = 1;
    double MerchantMultiplier = 1;
    double OfflineMultiplier = 1;
    int MaxLevel = 100;
    int TokenCadence = 4;
    /// The items that are no terms.
    QStringList Gifts;

    static EventPassTerms FromItems(const QStringList& items);

    double CombinedMultiplier() const;
    /// How many levels up to `MaxLevel` have a token on their scale.
    int TokenDrops() const;
};

/// Every second level up to 10 has the event's token on its scale, and later every multiple of the cadence.
bool IsEventTokenLevel(int level, int tokenCadence);

/// The medals of one run of an event, which wait in the core workshop's score until they are claimed.
struct UnclaimedMedals {
    /// Bronze is 1, silver 2 and gold 3. A higher medal also earns the rewards of the lower ones.
    static constexpr int GOLD = 3;

    QString MedalsName;
    QString TokenName;
    int Medals = 0;

    /// None for a text with fewer than three parts. A count that is no number is 0.
    static std::optional<UnclaimedMedals> Parse(const QString& unclaimedEventReward);
    /// Its `Reward` is gems, and its items are tokens.
    static QString RewardProduct(int medal, bool vip);
};

} // namespace wrenfall
