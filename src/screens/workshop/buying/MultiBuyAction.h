#pragma once

#include "screens/workshop/buying/MultiBuyContext.h"

namespace wrenfall {

/// A buy-mode button that hands its clicks, and its changes of mode, to the view model that owns it.
///
///     BOUND_CHILD(MultiBuyContext, BuyContext)
///     BuyContext.Emplace<MultiBuyAction>([this](BuyMode) { Buy(); }, [this](BuyMode mode) { Reprice(mode); });
class MultiBuyAction final : public MultiBuyContext {
public:
    using Handler = std::function<void(BuyMode)>;

    explicit MultiBuyAction(Handler clicked, Handler modeChanged = {})
        : clicked(std::move(clicked)), modeChanged(std::move(modeChanged))
    {
    }

    void OnClick() override { clicked(CurrentBuyMode); }

private:
    void onBuyModeChanged() override
    {
        if (modeChanged)
            modeChanged(CurrentBuyMode);
    }

    Handler clicked;
    Handler modeChanged;
};

} // namespace wrenfall
