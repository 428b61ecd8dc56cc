#pragma once

#include <QStringList>

namespace wrenfall {

struct PremiumInventory;

/// The two offers that the game runs by itself: one starter pack early on, and a gem sale now and then.
/// They are timed in seconds of play, and their ends are kept in the preferences.
class SmartOffers {
public:
    struct Offer {
        QString PromotionType;
        QStringList Products;
        double (*RemainingTime)();
    };

    /// Starts and ends the offers. True when the screens must look again.
    bool Check(PremiumInventory& inventory, double secondsAfterResume);

    /// The offer that takes the place of the server's promotion, or none.
    const Offer* Running() const;

    static void ResetSmartPromoToNow();

private:
    bool smartStarterPackActive = false;
    bool smartPromoActive = false;
};

} // namespace wrenfall
