#pragma once

#include "engine/binding/Context.h"

Q_MOC_INCLUDE("screens/shop/items/PremiumTabContext.h")

namespace wrenfall {

class PremiumTabContext;

/// A shop tab as a quick-access button shows it: the value of the entry under the finger, or its owner's default.
class PremiumTabContextWrapper : public wrenfall::Context {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    BOUND(wrenfall::PremiumTabContext*, TabContext, nullptr)
    /// Written by the owner, for each workshop.
    BOUND(QString, QuickAccessCoreDefaultValue)
    BOUND(QString, QuickAccessEventDefaultValue)
    /// The label shown.
    BOUND(QString, QuickAccessValue)
    /// The tab's bonus runs in the shown workshop. Only the boosters' views set it.
    BOUND(bool, QuickAccessActive, false)

public:
    /// The tab outlives the view.
    explicit PremiumTabContextWrapper(PremiumTabContext& tab);

    PremiumTabContext& Tab() const { return *TabContext.value(); }
    void Update(float elapsed);
};

} // namespace wrenfall
