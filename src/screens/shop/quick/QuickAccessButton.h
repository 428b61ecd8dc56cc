#pragma once

#include "engine/Event.h"
#include "engine/binding/Context.h"
#include "engine/time/Sequence.h"

Q_MOC_INCLUDE("screens/shop/items/BaseItemEntry.h")
Q_MOC_INCLUDE("screens/shop/items/PremiumTabContextWrapper.h")

namespace wrenfall {

class BaseItemEntry;
class PremiumTabContext;
class PremiumTabContextWrapper;

/// What a quick-access button makes of the pointer. A tap opens the shop on its tab. A hold opens the tab's panel, and
/// the release uses the item under the pointer, or starts its video.
class QuickAccessButton : public wrenfall::Context {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(wrenfall::PremiumTabContextWrapper* context READ CurrentContext WRITE SetContext NOTIFY contextChanged)
    /// A tap, or a release on the button itself, opens the shop.
    Q_PROPERTY(bool showShopOnMainButton MEMBER ShowShopOnMainButton)
    /// From 0, parked, to 1.
    BOUND(double, Openness, 0)
    /// The panel has finished opening, and follows the pointer.
    BOUND(bool, IsPressed, false)

public:
    /// Seconds until the panel starts to open, and that it takes to open or close.
    static constexpr float DELAY = 0.1f;
    static constexpr float DURATION = 0.15f;

    QuickAccessButton();
    ~QuickAccessButton() override;

    bool ShowShopOnMainButton = true;

    PremiumTabContextWrapper* CurrentContext() const { return currentContext; }
    void SetContext(PremiumTabContextWrapper* context);

    Q_INVOKABLE void Press();
    /// The entry under the pointer, or none.
    Q_INVOKABLE void Hover(wrenfall::BaseItemEntry* entry);
    /// `onButton`: the pointer is over the button itself.
    Q_INVOKABLE void Release(wrenfall::BaseItemEntry* entry, bool onButton);
    /// Parks the panel without acting.
    Q_INVOKABLE void Cancel();
    /// Acts without a pointer, as a screen reader does.
    Q_INVOKABLE void Click();

signals:
    void contextChanged();

private:
    void Use(BaseItemEntry& entry);
    void OpenShop();
    void EndFocus();
    /// The panel shows the tab's entries from the press until it has closed; meanwhile they follow every frame.
    void HoldPanel();
    void LetPanelGo();

    QPointer<PremiumTabContextWrapper> currentContext;
    QPointer<BaseItemEntry> hovered;
    QPointer<PremiumTabContext> shownTab;
    bool isDown = false;
    Sequence openSequence;
    Sequence closeSequence;
    Subscription focusChanges;
};

} // namespace wrenfall
