/*
 * Keeps the offers of the buy and sell buttons in step with the factory's level and the player's
 * money, and passes the taps on to the model. Update recomputes an offer when something it depends
 * on has changed, and the mode callbacks do so when the buy mode changes. Buying acts at once on a
 * fresh offer, while selling first stores the amount and waits for OnDowngrade to confirm it.
 */
#include "screens/workshop/factory/FactoryConstructionContext.h"

#include "model/GameModel.h"
#include "screens/workshop/GameViewContext.h"
#include "screens/workshop/buying/MultiBuyAction.h"
#include "screens/workshop/side/ResearchContext.h"
#include "shell/Ingame.h"

namespace wrenfall {
namespace {

ResearchContext& ActiveResearch() { return *Ingame::Instance->ActiveView().ResearchContext; }

} // namespace

FactoryConstructionContext::FactoryConstructionContext(GameModel& gameModel, FactoryModel& model)
    : Model(model), gameModel(gameModel)
{
    // The tap ignores the mode it is given, since OnBuy and OnSell work from the offer that the
    // second callback keeps up to date.
    BuyContext.Emplace<MultiBuyAction>([this](BuyMode) { OnBuy(); }, [this](BuyMode mode) { DoUpdateBuy(mode); });
    SellContext.Emplace<MultiBuyAction>([this](BuyMode) { OnSell(); }, [this](BuyMode mode) { DoUpdateSell(mode); });
    IncAutoContext.Emplace<MultiBuyAction>([this](BuyMode mode) { IncreaseAutoBuild(mode); });
    DecAutoContext.Emplace<MultiBuyAction>([this](BuyMode mode) { DecreaseAutoBuild(mode); });
    IncVendorsContext.Emplace<MultiBuyAction>([this](BuyMode mode) { IncreaseStartVendors(mode); });
    DecVendorsContext.Emplace<MultiBuyAction>([this](BuyMode mode) { DecreaseStartVendors(mode); });
    DoUpdateSell(BuyMode::Single);
}

void FactoryConstructionContext::Update(float)
{
    // Must be taken before the level is stored below, because the sell offer is tested against it
    // afterwards. Money alone does not touch the sell offer.
    const bool hasLevelChanged = level != Model.Level();
    if (hasLevelChanged || money != gameModel.Money) {
        level = Model.Level();
        money = gameModel.Money;
        DoUpdateBuy(BuyContext->CurrentBuyMode);
    }
    if (hasLevelChanged)
        DoUpdateSell(SellContext->CurrentBuyMode);
    // The commands below change the model only, so their result reaches these two properties here.
    AutoBuild = Model.AutoBuild();
    StartVendors = Model.StartVendors();
}

void FactoryConstructionContext::DoUpdateBuy(BuyMode mode)
{
    const auto purchase = MultiBuyHelper::AmountAndPriceForBuyMode(
        mode, Model.Template.ConstructionPrice, Model.CostIncreaseFactor(), Model.Level(), gameModel.Money);
    NumLevelUps = purchase.Amount;
    Price = purchase.Price;
    HasEnoughMoney = gameModel.HasEnoughMoney(purchase.Price);
}

void FactoryConstructionContext::DoUpdateSell(BuyMode mode)
{
    NumLevelDowns = AmountForBuyMode(mode, Model.PositiveLevel());
}

void FactoryConstructionContext::OnBuy()
{
    // A slow frame may bring two taps, and the second must not pay with the money that the first has spent.
    DoUpdateBuy(BuyContext->CurrentBuyMode);
    if (!HasEnoughMoney)
        Pulse(FlashNotEnoughMoney);
    else if (Model.Level() != FactoryModel::LEVEL_VISIBLE)
        Model.Upgrade(NumLevelUps, Price);
    else
        ActiveResearch().DoDeploy(Model.Template.Name, Price, NumLevelUps);
}

void FactoryConstructionContext::OnSell()
{
    // Copied because NumLevelDowns goes on following the level and the mode while the question is
    // open.
    ConfirmedDowngradeAmount = NumLevelDowns.value();
    ShowDowngradeConfirm = true;
}

// With 10 levels confirmed but a positive level of only 4 left, 4 are sold.
void FactoryConstructionContext::OnDowngrade()
{
    ShowDowngradeConfirm = false;
    // A server copy may have lowered the level while the question was open.
    Model.Downgrade(std::min(ConfirmedDowngradeAmount.value(), Model.PositiveLevel()));
    if (!Model.IsBuilt())
        ActiveResearch().CheckForNewResearchs();
}

void FactoryConstructionContext::IncreaseAutoBuild(BuyMode mode)
{
    // The mode's numeric value is the step to add. Max is no step, and a target has no upper limit
    // to fill up to, so it does nothing.
    if (mode != BuyMode::Max)
        Model.IncreaseAutoBuild(static_cast<int>(mode));
}

void FactoryConstructionContext::DecreaseAutoBuild(BuyMode mode)
{
    // Max does count here, as the current target is handed over as the amount available.
    Model.DecreaseAutoBuild(AmountForBuyMode(mode, Model.AutoBuild()));
}

void FactoryConstructionContext::IncreaseStartVendors(BuyMode mode)
{
    if (mode != BuyMode::Max)
        Model.IncreaseStartVendors(static_cast<int>(mode));
}

void FactoryConstructionContext::DecreaseStartVendors(BuyMode mode)
{
    Model.DecreaseStartVendors(AmountForBuyMode(mode, Model.StartVendors()));
}

} // namespace wrenfall

#include "moc_FactoryConstructionContext.cpp"
