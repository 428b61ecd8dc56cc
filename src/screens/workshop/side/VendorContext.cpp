/*
 * Shows how many vendors are hired, free and in use, and hires more. Update copies the counts from
 * the model and works out the offer again when the count or the money has changed. HireVendor buys
 * the offer as it was last worked out.
 */
#include "screens/workshop/side/VendorContext.h"

#include "model/GameModel.h"
#include "screens/workshop/buying/MultiBuyAction.h"

namespace wrenfall {
namespace {

/// A player with more vendors than this knows where to hire them.
constexpr int BADGE_MAX_VENDORS = 3;

} // namespace

VendorContext::VendorContext(GameModel& model) : model(model)
{
    BuyContext.Emplace<MultiBuyAction>([this](BuyMode) { HireVendor(); },
                                       [this](BuyMode mode) { UpdatePriceForBuyMode(mode); });
}

void VendorContext::Update(float)
{
    const int hired = model.VendorCount;
    // Has to be read before VendorCount is overwritten on the next line.
    const bool hasCountChanged = VendorCount.value() != hired;
    VendorCount = hired;
    VendorsAvailable = model.AvailableVendors;
    VendorsInUse = hired - model.AvailableVendors;

    if (hasCountChanged || money != model.Money) {
        money = model.Money;
        UpdatePriceForBuyMode(BuyContext->CurrentBuyMode);
    }
    // With 3 vendors the dot can still show, with 4 it cannot.
    ShowBadge = model.FTUEManager.CurrentStep >= FTUEManager::Step::VendorsUnlocked && hired <= BADGE_MAX_VENDORS
        && HasEnoughMoney;
}

void VendorContext::UpdatePriceForBuyMode(BuyMode mode)
{
    // Unlike the scientists, the vendors have no special first price, so the full count is passed.
    const auto purchase = MultiBuyHelper::AmountAndPriceForBuyMode(
        mode, GameModel::VENDOR_BASE_PRICE, GameModel::VENDOR_INCREASE_FACTOR, model.VendorCount, model.Money);
    NumLevelUps = purchase.Amount;
    VendorPrice = purchase.Price;
    HasEnoughMoney = model.HasEnoughMoney(purchase.Price);
}

void VendorContext::HireVendor()
{
    if (!model.HasEnoughMoney(VendorPrice))
        return Pulse(FlashNotEnoughMoney);
    model.HireVendor(NumLevelUps);
    // Prices the next offer at once, so that a second click before the next Update does not use
    // the old one.
    UpdatePriceForBuyMode(BuyContext->CurrentBuyMode);
}

} // namespace wrenfall

#include "moc_VendorContext.cpp"
