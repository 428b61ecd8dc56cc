#pragma once

#include <QString>

/// How a promoted product is worded and pictured. All of it follows from the product and its name.
namespace wrenfall {

struct DealTexts {
    QString Name;
    QString Description;
    /// "3x", to lie over the big picture; mostly none.
    QString Multiplier = {};
};

struct DealIcons {
    QString Icon;
    QString BigIcon = {};
    bool IsStarterPack = false;
};

/// `abTest` chooses the wording of the experiment "NewDailyDealTab".
DealTexts TextsOfDeal(const QString& product, bool abTest);
/// `abTest` chooses the icons of the experiment "NewOnScreenOfferIcons".
DealIcons IconsOfDeal(const QString& product, bool abTest);

} // namespace wrenfall
