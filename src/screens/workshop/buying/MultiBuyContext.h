#pragma once

#include "engine/binding/Context.h"
#include "model/MultiBuyHelper.h"

namespace wrenfall {

using MultiBuyHelper::BuyMode;

/// A button that acts on 1, 10, 50 or as many as possible. `MultiBuyButton` chooses the mode.
class MultiBuyContext : public wrenfall::Context {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    BOUND_WITH_SETTER(wrenfall::MultiBuyHelper::BuyMode, CurrentBuyMode, BuyMode::Single)

public:
    void SetCurrentBuyMode(wrenfall::MultiBuyHelper::BuyMode mode);

    /// Acts with `CurrentBuyMode`.
    Q_INVOKABLE virtual void OnClick() = 0;

protected:
    virtual void onBuyModeChanged() {}
};

/// How many of `available` a mode takes.
int AmountForBuyMode(BuyMode mode, int available);

} // namespace wrenfall
