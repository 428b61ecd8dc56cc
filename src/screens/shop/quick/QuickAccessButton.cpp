/*
 * Drives a button that opens a quick panel when held and the item shop when tapped. Press starts a
 * delayed opening, Hover passes the focus between entries once the panel is open, and Release uses
 * an entry, opens the shop or just closes. Cancel drops a press without any of these effects. The
 * tab counts its open panels, so HoldPanel and LetPanelGo must stay paired, with shownTab
 * recording the tab that is held.
 */
#include "screens/shop/quick/QuickAccessButton.h"

#include "engine/Engine.h"
#include "screens/shop/items/PremiumItemEntry.h"
#include "screens/shop/items/PremiumTabContext.h"
#include "screens/shop/items/PremiumTabContextWrapper.h"
#include "screens/shop/items/VideoItemEntry.h"
#include "screens/shop/items/VideoItemReward.h"
#include "screens/shop/video/RewardedVideos.h"

namespace wrenfall {

// Gaining the focus cancels a press just as losing it does.
QuickAccessButton::QuickAccessButton()
    : focusChanges(Engine::Instance->FocusChanged.Subscribe([this](bool) { Cancel(); }))
{
}

QuickAccessButton::~QuickAccessButton() { LetPanelGo(); }

void QuickAccessButton::SetContext(PremiumTabContextWrapper* context)
{
    if (context == currentContext)
        return;
    // A press that began on one tab must not use the item of another.
    Cancel();
    // Changed only after Cancel, whose OnMouseOut has to reach the old tab.
    currentContext = context;
    emit contextChanged();
}

void QuickAccessButton::Press()
{
    openSequence.Kill();
    // A closing still under way ends by letting the panel go, so it has to be finished before
    // HoldPanel takes the panel again.
    closeSequence.Complete();
    isDown = true;
    HoldPanel();
    if (PremiumTabContext* tab = currentContext ? currentContext->TabContext.value() : nullptr)
        tab->OnMouseIn();
    Openness = 0;
    // IsPressed turns true only after the delay and the whole animation; until then Hover is
    // ignored and a release counts as a tap.
    openSequence.Insert(DELAY, Tweens::To(Openness, 1, DURATION, Ease::InQuart)).AppendCallback([this] {
        IsPressed = true;
    });
}

void QuickAccessButton::Hover(BaseItemEntry* entry)
{
    if (!IsPressed || entry == hovered)
        return;
    if (hovered)
        hovered->OnMouseOut();
    hovered = entry;
    if (entry)
        entry->OnMouseIn();
}

void QuickAccessButton::Release(BaseItemEntry* entry, bool onButton)
{
    // After a Cancel the press is over, so the late release does nothing.
    if (!std::exchange(isDown, false))
        return;

    // Read before IsPressed is reset below, as it tells a hold from a tap.
    const bool wasOpen = IsPressed;
    openSequence.Kill();
    if (wasOpen) {
        closeSequence.Append(Tweens::To(Openness, 0, DURATION, Ease::InQuart)).AppendCallback([this] { LetPanelGo(); });
    } else {
        Openness = 0;
        LetPanelGo();
    }
    IsPressed = false;

    // A tap opens the shop. After a hold, an entry is used, the button itself opens the shop, and
    // a release elsewhere only closes the panel.
    if (wasOpen && entry)
        Use(*entry);
    else if (!wasOpen || onButton)
        OpenShop();
    EndFocus();
}

void QuickAccessButton::Cancel()
{
    openSequence.Kill();
    closeSequence.Kill();
    Openness = 0;
    IsPressed = false;
    LetPanelGo();
    if (std::exchange(isDown, false))
        EndFocus();
}

void QuickAccessButton::Click() { OpenShop(); }

void QuickAccessButton::Use(BaseItemEntry& entry)
{
    if (auto* item = qobject_cast<PremiumItemEntry*>(&entry))
        item->UseInCurrentTab();
    else if (auto* video = qobject_cast<VideoItemEntry*>(&entry); video && video->CurrentTabVideoReward)
        RewardedVideos::Instance->Request(*video->CurrentTabVideoReward.value());
}

void QuickAccessButton::OpenShop()
{
    if (ShowShopOnMainButton && currentContext && currentContext->TabContext)
        currentContext->TabContext.value()->OpenItemShopTab();
}

void QuickAccessButton::EndFocus()
{
    hovered = nullptr;
    if (PremiumTabContext* tab = currentContext ? currentContext->TabContext.value() : nullptr)
        tab->OnMouseOut();
}

void QuickAccessButton::HoldPanel()
{
    PremiumTabContext* tab = currentContext ? currentContext->TabContext.value() : nullptr;
    // Holding the same tab twice would raise its count by two, while LetPanelGo lowers it by one.
    if (tab == shownTab)
        return;
    LetPanelGo();
    if (!tab)
        return;
    shownTab = tab;
    ++tab->OpenPanels;
    tab->ShowEntries();
}

void QuickAccessButton::LetPanelGo()
{
    // Clearing shownTab makes repeated calls harmless: the count goes from 1 to 0 once, and the
    // next call finds null.
    if (PremiumTabContext* tab = std::exchange(shownTab, nullptr))
        --tab->OpenPanels;
}

} // namespace wrenfall

#include "moc_QuickAccessButton.cpp"
