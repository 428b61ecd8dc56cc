/*
 * Presents a factory's stock, where its products go and what its vendors earn, and carries out
 * sales and vendor changes. Update runs three refreshes that read the model. Prices and flow texts
 * are formatted again only when their numbers differ from those last shown, and a language change
 * forces this by marking the remembered amounts as not shown.
 */
#include "screens/workshop/factory/FactoryStorageContext.h"

#include "engine/Numbers.h"
#include "loca/LocaHelper.h"
#include "loca/Localization.h"
#include "model/GameModel.h"
#include "model/records/Options.h"
#include "screens/workshop/GameViewContext.h"
#include "screens/workshop/buying/MultiBuyAction.h"
#include "screens/workshop/side/VendorContext.h"
#include "shell/Ingame.h"

namespace wrenfall {
namespace {

/// "12 (8)" while the vendors also sell from storage, which makes 12 of the cycle's own 8.
QString FlowText(double ownAmount, double fromStorage)
{
    const QString own = LocaHelper::AsExponentialString(ownAmount);
    return fromStorage == 0 ? own : Format(u"{0} ({1})", LocaHelper::AsExponentialString(ownAmount + fromStorage), own);
}

} // namespace

FactoryStorageContext::FactoryStorageContext(GameModel& gameModel, FactoryModel& model)
    : Model(model), gameModel(gameModel)
{
    IncContext.Emplace<MultiBuyAction>([this](BuyMode mode) { IncreaseVendors(mode); });
    DecContext.Emplace<MultiBuyAction>([this](BuyMode mode) { DecreaseVendors(mode); });
    languageChanges = Localization::LanguageChanged.Subscribe([this] {
        // The next Update sees these as changed and rebuilds the texts. SoldFromStorageAmount can
        // stay, because the flow note is rebuilt together with the market text.
        SoldToMarketAmount = NOT_SHOWN;
        NeededForProductionAmount = NOT_SHOWN;
        AddedToStorageAmount = NOT_SHOWN;
        // With the new language's digits.
        PriceAsString = LocaHelper::AsExponentialString(Price, {.IsMoney = true, .Round = false});
    });
}

void FactoryStorageContext::Update(float)
{
    RefreshStock();
    RefreshFlowTexts();
    RefreshVendors();
}

void FactoryStorageContext::RefreshStock()
{
    if (const double price = Model.ModifiedProductPrice(); Price != price) {
        Price = price;
        PriceAsString = LocaHelper::AsExponentialString(price, {.IsMoney = true, .Round = false});
    }
    Amount = Model.AmountInStorage();
    // Comes after the price update, so that both factors are current. Halves go to the even
    // neighbour: 5 units at 0.5 give 2.5, shown as 2.
    SellAllPrice = RoundHalfEven(Amount * Price);
}

void FactoryStorageContext::RefreshFlowTexts()
{
    const double byVendors = Model.ProductsSoldByVendors;
    const double needed = Model.ProductsNeededForProduction;
    const double toStorage = Model.ProductsAddedToStorage;
    const double fromStorage = Model.ProductsSoldFromStorage;
    // Decided before the old amount is overwritten at the end. It affects both the market and the
    // storage text, since sales from storage appear in each.
    const bool hasFromStorageChanged = SoldFromStorageAmount != fromStorage;

    if (SoldToMarketAmount != byVendors || hasFromStorageChanged) {
        SoldToMarket = Phrase(u"MarketChangeFormat"_s, FlowText(byVendors, fromStorage));
        FlowNote =
            fromStorage == 0 ? QString() : Phrase(u"FactoryFlowNote"_s, LocaHelper::AsExponentialString(fromStorage));
    }
    if (NeededForProductionAmount != needed)
        NeededAsResource = Phrase(u"ConsumersChangeFormat"_s, LocaHelper::AsExponentialString(needed));
    // Negated because these sales drain the storage: 8 added and 3 sold from it read "5 (8)".
    if (AddedToStorageAmount != toStorage || hasFromStorageChanged)
        AddedToStorage = Phrase(u"StorageChangeFormat"_s, FlowText(toStorage, -fromStorage));

    // Stored last, as the comparisons above need the amounts that were shown before.
    SoldToMarketAmount = byVendors;
    NeededForProductionAmount = needed;
    AddedToStorageAmount = toStorage;
    SoldFromStorageAmount = fromStorage;
}

void FactoryStorageContext::RefreshVendors()
{
    const double byVendors = Model.ProductsSoldByVendors;
    const double sold = byVendors + Model.ProductsSoldFromStorage;
    const double price = Model.VendorProductPrice();

    PlacedVendors = Model.PlacedVendors();
    // True when one vendor fewer could still sell as much. With a capacity of 10 and 3 vendors, 20
    // sold is too many vendors and 21 is not. With no vendors and a positive capacity the limit is
    // negative, so the warning stays off.
    TooManyVendors = sold <= Model.VendorCapacity() * (Model.PlacedVendors() - 1.0);
    VendorRevenuePerCycle = RoundHalfEven(price * sold);
}

void FactoryStorageContext::Sell()
{
    // An empty storage makes no sale and does not reach the options either.
    if (Model.AmountInStorage() <= 0)
        return;
    Model.Sell(Model.AmountInStorage());
    if (Ingame::Instance)
        Ingame::Instance->Options->Sell();
}

void FactoryStorageContext::IncreaseVendors(BuyMode mode)
{
    // With no free vendor the vendor display blinks instead, and the model is left alone.
    if (gameModel.AvailableVendors <= 0)
        Ingame::Instance->ActiveView().VendorContext->BlinkNotEnoughVendors();
    else
        Model.IncreaseVendors(AmountForBuyMode(mode, gameModel.AvailableVendors));
}

void FactoryStorageContext::DecreaseVendors(BuyMode mode)
{
    // The placed vendors are the limit here, where IncreaseVendors uses the free ones.
    Model.DecreaseVendors(AmountForBuyMode(mode, Model.PlacedVendors()));
}

// Read from FactoryModel itself and not from Model, as the setting belongs to no single factory.
void FactoryStorageContext::OnVendorSellStorageToggled() { VendorsSellFromStorage = FactoryModel::SellFromStorage(); }

} // namespace wrenfall

#include "moc_FactoryStorageContext.cpp"
