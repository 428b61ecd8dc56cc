/*
 * Sends the player from a promotion to the place its action names. The gem shop and the offer wall
 * are opened with the promotion left as it is; any other action closes it first and then
 * navigates, if the action is known.
 */
#include "screens/shop/deals/Sale.h"

#include "hub/PlatformManager.h"
#include "screens/meta/MetaContext.h"
#include "screens/workshop/GameViewContext.h"
#include "screens/workshop/PopupContext.h"
#include "shell/Ingame.h"

namespace wrenfall {

void Sale::OnPopupClicked()
{
    constexpr QStringView SHOP_TAB_PREFIX = u"Premium";
    Ingame& ingame = *Ingame::Instance;
    MetaContext& meta = *ingame.MetaContext;
    // Taken as a local copy, so nothing after the promotion is closed reads this object's members.
    const QString action = ActionPopup;

    if (action == u"IAP")
        return meta.OnIAPClicked();
    if (action == u"Offerwall")
        return PlatformManager::Instance->OpenOfferWall();

    meta.OnPromotionClosed();
    if (action == u"ResetPopup") {
        ingame.ActiveView().PopupContext->OnLevelup(false);
    } else if (action.startsWith(SHOP_TAB_PREFIX)) {
        // "PremiumBoosts" would select the tab "Boosts"; the tab is set before the shop is opened.
        meta.SetActivePremiumTab(action.sliced(SHOP_TAB_PREFIX.size()));
        meta.OnItemShopClicked();
    } else if (action == u"DynastyTab") {
        ingame.SetActiveGameTab(Ingame::META_TAB);
    }
}

} // namespace wrenfall

#include "moc_Sale.cpp"
