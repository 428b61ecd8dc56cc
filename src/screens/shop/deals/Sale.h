#pragma once

#include "screens/shop/deals/SpecialDeal.h"

namespace wrenfall {

/// A sale, a bonus day or the offer wall. Its button leads to where it applies.
class Sale : public wrenfall::SpecialDeal {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    /// "IAP", "Offerwall", "ResetPopup", "DynastyTab", or "Premium" and a shop tab. Any other only closes the shop.
    BOUND(QString, ActionPopup)

public:
    explicit Sale(IAPPopupContext& gemShop) : SpecialDeal(gemShop, u"Sale"_s) {}

    Q_INVOKABLE void OnPopupClicked();
};

} // namespace wrenfall
