// MetaContext's doors to the two shops and the hub.

#include "analytics/Tracking.h"
#include "engine/Log.h"
#include "hub/KynManager.h"
#include "loca/Localization.h"
#include "model/records/TransactionDefinition.h"
#include "screens/hub/KynContext.h"
#include "screens/meta/MetaContext.h"
#include "screens/shop/deals/SpecialDeal.h"
#include "screens/shop/gems/IAPPopupContext.h"
#include "screens/shop/items/ItemShopContext.h"
#include "shell/MarlMain.h"
#include "shop/ItemCatalogue.h"
#include "shop/PremiumManager.h"
#include "shop/PromotionManager.h"
#include "ui/popups/PopupManager.h"

#include <QRegularExpression>

#include <algorithm>
#include <array>

namespace wrenfall {
namespace {

// Opens the item shop, the gem shop and the hub, and carries out purchases from hub promotions. A
// click on the item shop turns a group name or an ad placement into a tab, which passes through
// SetActivePremiumTab so that a visit to the deal tab is tracked. The gem shop waits behind the
// connection gate, and unforced calls open it only the first time. Buy and GetResourceDefinition
// serve the hub's offer popup through its hooks.
const QString WORKSHOP_ITEMS = u"WorkshopItems"_s;
const QString FREE_GEMS = u"FreeGems"_s;

/// Where the item shop sells what an ad placement gives away.
struct Shelf {
    QStringView Placement;
    QStringView Tab;
    float ScrollPosition;
};

// Placements are matched exactly, case included. FindShelf hands out pointers into this table,
// which stay valid because it lives as long as the program.
constexpr std::array<Shelf, 5> SHELVES{{{u"Item_Shop_TimeWarp", u"TimeWarp", 1},
                                        {u"Production_Panel", u"ClickBooster", 0.8f},
                                        {u"Market_Panel", u"VendorBooster", 0.55f},
                                        {u"Research_Panel", u"ResearchBooster", 0.25f},
                                        {u"Offline_Panel", u"OfflineBooster", 0}}};

const Shelf* FindShelf(const QString& placement)
{
    const auto shelf = std::ranges::find(SHELVES, QStringView(placement), &Shelf::Placement);
    return shelf == SHELVES.end() ? nullptr : &*shelf;
}

QString FirstTabOf(const QString& group)
{
    if (group == FREE_GEMS)
        return FREE_GEMS;
    if (group == u"DynastyItems")
        return u"LorePack"_s;
    // A group that matches none of the names lands on the daily deal.
    return group == WORKSHOP_ITEMS ? u"TimeWarp"_s : u"DailyDeal"_s;
}

} // namespace

// The item shop

void MetaContext::SetActivePremiumTab(const QString& tab)
{
    ActivePremiumTab = tab;
    // The event carries only the part of the identifier before the first '|', so "abc|2" is
    // tracked as "abc". Without a current deal nothing is tracked.
    if (const SpecialDeal* deal = IAPPopupContext->CurrentSpecialDeal; deal && tab == u"DailyDeal")
        PromotionManager::Instance->TrackPromoOpenedEvent(deal->RewardIdentifier().section(u'|', 0, 0));
}

void MetaContext::OnItemShopClicked(const QString& tabName, const QString& placementName)
{
    const Shelf* shelf = FindShelf(placementName);
    // A group alone opens its first tab: "DynastyItems" gives "LorePack". With a placement the
    // shelf decides instead: "WorkshopItems" with "Market_Panel" gives "VendorBooster" and scrolls
    // to 0.55. An unknown placement leaves the tab as it was.
    if (!tabName.isEmpty() && placementName.isEmpty())
        SetActivePremiumTab(FirstTabOf(tabName));
    else if (!tabName.isEmpty() && shelf)
        SetActivePremiumTab(shelf->Tab.toString());
    ItemShopPopup = true;
    // The workshop's items are one long list, and a placement scrolls it to its shelf. Going through -1 makes the
    // layout follow even when the shelf is the one that it was scrolled to before.
    if (tabName == WORKSHOP_ITEMS && !placementName.isEmpty()) {
        ItemShopContext->WorkshopTabScrollPos = -1;
        if (shelf)
            ItemShopContext->WorkshopTabScrollPos = shelf->ScrollPosition;
    }
}

void MetaContext::OnOtherBoostersClicked() { OnItemShopClicked(WORKSHOP_ITEMS); }

// The gem shop

void MetaContext::OnPlusGemsClicked()
{
    OnItemShopClicked(FREE_GEMS);
    OnPromotionClicked(false);
}

void MetaContext::OnPromotionClicked(bool force)
{
    // The gate comes first, so even an unforced call can show its message. A call that the gate
    // stops leaves shouldShowPromotion untouched, and the next unforced call may still open the
    // shop.
    if (HasNoInternetConnection(true) || (!shouldShowPromotion && !force))
        return;
    shouldShowPromotion = false;
    PromotionPopup = true;
    IAPPopupContext->OnOpen();
}

void MetaContext::OnPromotionClosed()
{
    // With no operation running and nothing lying over the gem shop, this closes the gem shop
    // alone, and an item shop beneath it stays open.
    OnCloseAllPopups();
    IAPPopupContext->OnClose();
}

// The hub

bool MetaContext::Buy(const QString& transactionId, std::function<void(bool succeeded)> done)
{
    DataManager& data = MarlMain::Instance->DataManager;
    if (!data.ContainsTransactionDefinition(transactionId))
        return false;

    const TransactionDefinition definition = data.GetTransactionDefinition(transactionId);
    const TransactionCost cost = definition.Cost.value_or(TransactionCost());
    // Exactly enough gems suffice: a price of 50 passes with 50 gems. When they fall short, the
    // gem popup is told of the transaction, and `done` is dropped without being called.
    if (cost.Type == u"Premium" && PremiumManager::CurrentPremiumCurrency() < cost.Amount) {
        IAPPopupContext->NotEnoughPremium(transactionId, cost.Amount, true);
        return false;
    }
    if (cost.Type == u"Premium" || cost.Type == u"Free" || cost.Type == u"Video")
        data.ExecuteTransaction(definition.TransactionId, true, true, 1, std::move(done));
    return true;
}

ResourceDefinition MetaContext::GetResourceDefinition(const QString& resource)
{
    if (resource == u"Premium")
        return {.Icon = u"Premium"_s, .Title = u"Gems"_s, .FontIcon = u"Premium"_s};

    ResourceDefinition definition{.Icon = ItemCatalogue::GetIconForItem(resource), .Title = resource};
    // A family's title serves every size of it ("TimeWarp2"), and a single item ("TokenApprentice") alike.
    static const QRegularExpression TRAILING_NUMBER(u"\\d+$"_s);
    // "TimeWarp2" loses its number and asks for "TimeWarpTitle". The title becomes that phrase's
    // key, not its translated text. If there is no such phrase, it stays "TimeWarp2".
    const auto number = TRAILING_NUMBER.match(resource);
    const QString phrase = (number.hasMatch() ? resource.left(number.capturedStart()) : resource) + u"Title"_s;
    if (!PhraseOr(phrase, {}).isNull())
        definition.Title = phrase;
    return definition;
}

void MetaContext::OnKynUserAvailable(const KynUserPtr& user)
{
    kynContext->SetKynUser(user);
    // A user without vip data is reported with rank 0. A null user is passed on to kynContext but
    // not reported.
    if (user)
        Tracking::Manager().TrackAttributionEvent(u"vip_rank"_s, ToText(user->vip ? user->vip->rank : 0));
}

void MetaContext::OnVessaHubClicked()
{
    Log::Info(u"MetaContext::OnVessaHubClicked"_s);
    const KynManager& hub = *KynManager::Instance;
    if (hub.KynIsReady && hub.KynUser)
        MarlMain::Instance->PopupManager.OpenPopup(KynContext::POPUP, kynContext.Get());
    else
        ShowTransactionMessage(u"KynNotAvailableText"_s);
}

} // namespace wrenfall
