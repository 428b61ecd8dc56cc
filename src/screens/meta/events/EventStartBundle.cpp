#include "screens/meta/events/EventStartBundle.h"

#include "analytics/Tracking.h"
#include "engine/Log.h"
#include "engine/Numbers.h"
#include "loca/Localization.h"
#include "meta/MetaManager.h"
#include "model/economy/EventOffers.h"
#include "screens/meta/EventOverlayContext.h"
#include "screens/meta/MetaContext.h"
#include "shell/Ingame.h"
#include "shop/PremiumManager.h"

namespace wrenfall {
namespace {

MetaContext& Meta() { return *Ingame::Instance->MetaContext; }

} // namespace

EventStartBundle::EventStartBundle(EventOverlayContext& parent, IAPPopupContext& iapContext, const QString& productName)
    : BundleContext(iapContext), parent(parent)
{
    UpdateProductName(productName);
    // Without the product at this moment the comparison stays empty; price and contents follow later refreshes.
    const PremiumInventory* inventory =
        PremiumManager::Instance ? PremiumManager::Instance->CurrentPremiumInventory() : nullptr;
    if (!inventory || !PremiumManager::ContainsProduct(productName))
        return;
    ReadTerms();
    ListAttributes();
}

void EventStartBundle::ReadTerms()
{
    const EventPassTerms terms = EventPassTerms::FromItems(PremiumManager::GetProductItems(ProductName));
    SpeedMultiplier = terms.SpeedMultiplier;
    MerchantMultiplier = terms.MerchantMultiplier;
    OfflineMultiplier = terms.OfflineMultiplier;
    MaxLevel = terms.MaxLevel;
    TokenCadence = terms.TokenCadence;
}

void EventStartBundle::ListAttributes()
{
    EventPassTerms terms;
    terms.SpeedMultiplier = SpeedMultiplier;
    terms.MerchantMultiplier = MerchantMultiplier;
    terms.OfflineMultiplier = OfflineMultiplier;
    terms.MaxLevel = MaxLevel;
    terms.TokenCadence = TokenCadence;
    const auto factor = [](double value) { return u"x"_s + QString::number(value); };
    JoinOfferAttributes = {
        factor(SpeedMultiplier),
        factor(MerchantMultiplier),
        factor(OfflineMultiplier),
        factor(terms.CombinedMultiplier()),
        QString::number(MaxLevel),
        TokenDropChance(),
        Phrase(u"CombinedTokenDropsValue"_s, terms.TokenDrops()),
    };
}

void EventStartBundle::RelistAttributes()
{
    // Without its product the bundle never listed a comparison, and has none to write.
    if (!JoinOfferAttributes.value().isEmpty())
        ListAttributes();
}

QString EventStartBundle::TokenDropChance() const
{
    // The free pass is built first, and is its own measure.
    const EventStartBundle* free = parent.NoStartBundle ? parent.NoStartBundle.Get() : this;
    const int usual = free->TokenCadence;
    // A cadence of 0 drops no tokens after the early levels, and is no divisor.
    if (TokenCadence <= 0)
        return Phrase(u"TokenDropChanceNone"_s);
    if (ProductName.value().endsWith(u'1') || TokenCadence == usual || usual <= 0)
        return Phrase(u"TokenDropChanceDefault"_s);
    const int more = RoundToInt(static_cast<double>(usual) / TokenCadence * 100) - 100;
    return Phrase(u"TokenDropChanceMore"_s, more);
}

// Buying and joining

void EventStartBundle::ConsumePremiumCurrency()
{
    Meta().SetTransactionInProgress(true);
    // The fresh meta data tells whether the event still runs; only then is anything spent.
    parent.CanJoinEvent(Guarded([this](bool canJoin) { OnAfterRefresh(canJoin); }));
}

void EventStartBundle::OnAfterRefresh(bool canJoin)
{
    Meta().SetTransactionInProgress(true);
    if (canJoin)
        ConsumePremiumCurrencyForEventJoin();
    else
        Meta().SetTransactionInProgress(false);
}

void EventStartBundle::ConsumePremiumCurrencyForEventJoin()
{
    const QString identifier = RewardIdentifier();
    PremiumManager::Instance->ConsumePremiumCurrency(
        identifier, Guarded([this](const QString& error) { OnBonusBoughtForEventJoin(error); }));
}

void EventStartBundle::OnBonusBoughtForEventJoin(const QString& error)
{
    if (!error.isEmpty()) {
        Meta().SetTransactionInProgress(false);
        Meta().OutOfSyncCallback(false);
        Tracking::Manager().TrackException(u"PremiumOutOfSync"_s, false);
        return;
    }
    OnRewardValidated();
    TrackPurchase();
}

void EventStartBundle::OnRewardValidated()
{
    Log::Info(u"Reward validated: "_s + ProductName.value());
    Tracking::Manager().TrackEvent(Tracking::Name(u"JoinedWith"_s + ProductName.value()));
    // Joins whatever the refresh brings: the pass is paid for. Shares the outcome of a refresh that runs already.
    MetaManager::Instance->Refresh(Guarded([this](bool) {
        Meta().SetTransactionInProgress(true);
        // Otherwise the wait ends once the events tab shows the new workshop.
        if (!parent.DoJoinEvent())
            Meta().SetTransactionInProgress(false);
    }));
}

} // namespace wrenfall

#include "moc_EventStartBundle.cpp"
