// MetaContext's popups: what opens them, and in which order they close.

#include "meta/MetaManager.h"
#include "screens/hub/web/WebViewContext.h"
#include "screens/meta/MetaContext.h"
#include "screens/meta/blueprints/BlueprintEntryContext.h"
#include "screens/meta/blueprints/BlueprintsContext.h"
#include "screens/meta/friends/FriendsContext.h"
#include "screens/meta/options/OptionsContext.h"
#include "screens/meta/resets/HardResetContext.h"
#include "screens/workshop/side/FactoryPresetContext.h"
#include "shell/Ingame.h"

namespace wrenfall {
namespace {

/// False when it was not open.
bool Close(auto& popup)
{
    if (!popup)
        return false;
    popup = false;
    return true;
}

} // namespace

void MetaContext::OnOptionsClosed()
{
    OptionsPopup = false;
    MetaManager::Instance->SaveOptions();
}

void MetaContext::ShowLayoutConfirmation(bool show)
{
    LayoutConfirmationPopup = show;
    FactoryPresetContext->PopupActive = show;
}

void MetaContext::OnHardResetClicked()
{
    Close(OptionsPopup);
    HardResetPopup = true;
    HardResetContext->OnOpened();
}

void MetaContext::OnSaveClicked()
{
    SavePopup = true;
    Ingame::Instance->Running = false;
}

void MetaContext::OnSaveClosed()
{
    SavePopup = false;
    Ingame::Instance->Running = true;
}

void MetaContext::OnMetaResetClicked()
{
    if (!HasNoInternetConnection(true))
        MetaResetPopup = true;
}

void MetaContext::OnMergeBlueprintClicked()
{
    if (!HasNoInternetConnection(true))
        SetMergeBlueprintPopup(true);
}

void MetaContext::OnMergeBlueprintClosed()
{
    SetMergeBlueprintPopup(false);
    BlueprintsContext->OnCloseMergePopup();
}

void MetaContext::SetMergeBlueprintPopup(bool open)
{
    MergeBlueprintPopup = open;
    BlockingPopups.Recount();
}

void MetaContext::OnCloseAllPopups()
{
    if (MetaManager::TransactionInProgress() || CloseTopmostPopup())
        return;

    Ingame::Instance->Running = true;
    // The gem shop may lie over the item shop or a pack, which stay open and keep the board blocked.
    if (Close(PromotionPopup))
        return;
    if (OptionsPopup)
        MetaManager::Instance->SaveOptions();
    for (BlockingFlag* popup :
         {&DiscordPromoPopup, &CrossPromoPopup, &DeleteFriendPopup, &ChangeDynastyPopup, &RatingPopup})
        *popup = false;
    // The merge's partner is let go only when the merge was on show.
    if (MergeBlueprintPopup)
        OnMergeBlueprintClosed();
    for (BlockingFlag* popup : {&MetaResetPopup, &ItemShopPopup, &HardResetPopup, &OptionsPopup, &SavePopup})
        *popup = false;
    SetSelectedBoosterPack(nullptr);
}

/// True when one is open that hides the others. The layout confirmation wants an answer, and so stays.
bool MetaContext::CloseTopmostPopup()
{
    if (Close(TransactionPopup) || Close(ConversionPromoPopup) || Close(PrivacyPopup) || CloseWebPage()
        || LayoutConfirmationPopup || Close(PollfishPopup))
        return true;
    if (!OptionsContext->ConfirmationPopup)
        return false;
    OptionsContext->OnExitPopupClosed();
    return true;
}

/// The options' help or privacy page, which lies over the options.
bool MetaContext::CloseWebPage()
{
    WebViewContext& page = *OptionsContext->WebViewContext;
    if (!page.IsMobile)
        return false;
    page.OnClosed();
    return true;
}

bool MetaContext::HandleBackButton()
{
    if (BlockGameInput || TransactionPopup || OptionsContext->WebViewContext->IsMobile) {
        OnCloseAllPopups();
        return true;
    }
    if (Ingame::Instance->ActiveGameTab.value() == Ingame::DYNASTY_TAB && FriendsContext->SelectedFriend) {
        FriendsContext->CloseFriendDetails();
        return true;
    }
    if (Ingame::Instance->ActiveGameTab.value() == Ingame::META_TAB) {
        // Pressed again, a selected blueprint lets itself go.
        if (BlueprintEntryContext* selected = BlueprintsContext->CurrentSelection) {
            selected->Select();
            return true;
        }
    }
    return false;
}

} // namespace wrenfall
