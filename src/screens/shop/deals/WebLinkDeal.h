#pragma once

#include "screens/shop/deals/SpecialDeal.h"

namespace wrenfall {

/// A deal that leads to a web page.
class WebLinkDeal : public wrenfall::SpecialDeal {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    BOUND(QString, Address)
    /// A phrase key, or the text itself.
    BOUND(QString, ActionButtonText)

public:
    explicit WebLinkDeal(IAPPopupContext& gemShop) : SpecialDeal(gemShop, u"WebLink"_s) {}

    Q_INVOKABLE void OnAddressClicked();
};

} // namespace wrenfall
