/*
 * Keeps one row of the blueprints screen in step with its blueprint and turns its buttons into
 * requests. The constructor settles whether the row starts as a teaser; after that the screen
 * updates the rows it lists, and a row recomputes its texts and prices when its level, the lore or
 * the premium inventory has moved. Upgrades, sales and merges are handed to the screen, whereas a
 * split runs through the row's own gem purchase. Sales and splits take two presses, and pressing a
 * selected row again withdraws both questions.
 */
#include "screens/meta/blueprints/BlueprintEntryContext.h"

#include "analytics/Tracking.h"
#include "engine/Log.h"
#include "loca/LocaHelper.h"
#include "loca/Localization.h"
#include "meta/MetaManager.h"
#include "model/economy/BlueprintRules.h"
#include "screens/meta/MetaContext.h"
#include "screens/meta/blueprints/BlueprintsContext.h"
#include "screens/shop/purchase/GemPurchaseRewardContext.h"
#include "shell/Ingame.h"
#include "shop/PremiumManager.h"

namespace wrenfall {
namespace {

const QColor WHITE{Qt::white};
const QColor RED{Qt::red};

/// A split is paid on the server: the request names the offer, and the gems go with its answer.
class SplitBlueprintReward final : public GemPurchaseRewardContext {
public:
    SplitBlueprintReward(IAPPopupContext& iap, BlueprintEntryContext& row) : GemPurchaseRewardContext(iap), row(row)
    {
        SetProductName(BlueprintRules::SPLIT_PRODUCT);
    }

    void OnRewardValidated() override {}

protected:
    void ConsumePremiumCurrency() override
    {
        Log::Info(u"Split "_s + row.Id);
        Tracking::Manager().TrackEvent("BlueprintSplit", "GameProgress", row.Name + row.Stage);
        MetaContext& meta = *Ingame::Instance->MetaContext;
        meta.SetTransactionInProgress(true);
        // Copied for the callback, which must not touch this object: new meta data rebuilds the
        // rows, and this reward goes with its row.
        const QString reward = RewardIdentifier();
        const int price = Price;
        MetaManager::Instance->SplitBlueprint(row.Id, reward, [reward, price](bool success) {
            if (!Ingame::Instance)
                return;
            Ingame::Instance->MetaContext->DefaultMetaRequestCallback(success);
            // Gems are tracked as spent after a successful split, not when the request leaves.
            if (success)
                Tracking::Manager().GemsTransaction(reward, price);
        });
    }

private:
    BlueprintEntryContext& row;
};

QString RevenueText(double revenue)
{
    return LocaHelper::AsExponentialString(revenue, {.IsMoney = true, .Digits = 3, .Round = false});
}

QString ScoreText(double score) { return LocaHelper::AsExponentialString(score); }

} // namespace

void LevelBuyContext::OnClick() { row.Upgrade(); }

// Update reprices for a change of level or lore, so a change of the buy mode has to do it here.
void LevelBuyContext::onBuyModeChanged() { row.UpdatePricesForMode(CurrentBuyMode); }

BlueprintEntryContext::BlueprintEntryContext(BlueprintsContext& screen, std::shared_ptr<BlueprintTemplate> blueprint,
                                             std::optional<BlueprintFactory> factory, IAPPopupContext* iap)
    : Template(std::move(blueprint)), Factory(std::move(factory)), screen(screen)
{
    // Made before the teaser check, because a locked row that has a blueprint is updated too and
    // reads the buy mode from here.
    BuyContext.Emplace<LevelBuyContext>(*this);
    // CanSell, UpgradeLevel and EquippedForWorkshop are properties and re-evaluate this binding
    // when they change. The stage is a plain field of the blueprint and does not.
    CanBeSelectedForSell.setBinding([this] {
        return CanSell.value() && UpgradeLevel.value() == 1 && BlueprintStage() == 1 && !EquippedForWorkshop.value();
    });
    // A blueprint at level 0 or below starts as a teaser but keeps its template, so Update still
    // picks up a later level. Such a row gets no split offer and no language subscription.
    if (!Template || Template->UpgradeLevel <= 0) {
        SetUpTeaser();
        return;
    }

    SplitAvailable = Template->Stage > 1;
    SellReward = Template->SellReward(MetaManager::Instance->GetPointsToLore());
    if (iap)
        SplitContext.Emplace<SplitBlueprintReward>(*iap, *this);
    IconColor = WHITE;
    // Its figures are written in the form of the language spoken, such as "$1,1" in German: anew when it changes.
    languageChanges = Localization::LanguageChanged.Subscribe([this] { UpdateLevel(); });
}

// Defaulted here because the header merely declares GemPurchaseRewardContext.
BlueprintEntryContext::~BlueprintEntryContext() = default;

void BlueprintEntryContext::SetUpTeaser()
{
    if (!Factory) {
        TeaserText = u"TeaserInfoNotAdded"_s;
    } else if (Factory->Optional) {
        TeaserText = u"TeaserInfoRare"_s;
        IconColor = RED;
        SplitAvailable = false;
        return;
    } else {
        // Any blueprint of the product, whatever its level, gives the default text. None at all,
        // or no blueprint data yet, gives the lost one.
        const auto blueprints = MetaManager::Instance->GetBlueprints();
        const bool hasAny = blueprints && std::ranges::any_of(blueprints->Values(), [this](const auto& blueprint) {
                                return blueprint->Name == Factory->Name;
                            });
        TeaserText = hasAny ? u"TeaserInfoDefault"_s : u"TeaserInfoLost"_s;
    }
    IconColor = WHITE;
    SplitAvailable = false;
}

int BlueprintEntryContext::BlueprintStage() const { return Template ? Template->Stage : 0; }

void BlueprintEntryContext::Update(float)
{
    if (!Template)
        return;
    const qint64 lore = MetaManager::Instance->GetCurrentLore();
    EquippedForWorkshop = Template->InWorkshop;
    // UpdateLevel also reprices and records the lore it used, so the lore check below then finds
    // nothing left to do.
    if (UpgradeLevel.value() != Template->UpgradeLevel)
        UpdateLevel();
    if (lore != lorePricedAgainst)
        UpdatePricesForMode(BuyContext->CurrentBuyMode);
    // The exchange stores the new version and yields the old one, so the offer is refreshed once
    // per change of the inventory. Below stage 2 the test stops before the exchange and the
    // version stays as it was.
    if (Template->Stage >= 2 && SplitContext
        && std::exchange(premiumVersion, PremiumManager::InventoryVersion) != PremiumManager::InventoryVersion)
        SplitContext->UpdateProduct();
}

void BlueprintEntryContext::UpdateLevel()
{
    UpgradeLevel = Template->UpgradeLevel;
    Score = ScoreText(Template->ScoreValue);
    CurrentRevenue = RevenueText(Template->CurrentRevenue()) + u"/"_s + Score.value();
    UpdatePricesForMode(BuyContext->CurrentBuyMode);
}

void BlueprintEntryContext::UpdatePricesForMode(BuyMode mode)
{
    if (!Template)
        return;
    // One reading serves the price, the availability and the comparison in Update, so the three
    // cannot disagree.
    const qint64 lore = lorePricedAgainst = MetaManager::Instance->GetCurrentLore();
    const auto purchase = MultiBuyHelper::AmountAndPriceForBuyMode(
        mode, Template->BasePrice(), BlueprintTemplate::PRICE_FACTOR, UpgradeLevel, static_cast<double>(lore));
    amount = purchase.Amount;
    UpgradeAmount = amount;
    UpgradePrice = purchase.Price;
    const double revenue = Template->GetUpgradedRevenue(amount);
    UpgradedRevenue =
        RevenueText(revenue) + u"/"_s + ScoreText(BlueprintTemplate::CalcScore(revenue, Template->OriginalRevenue));
    // The price covers all the levels of the buy mode, so this is all or nothing: 100 lore against
    // a price of 120 is refused.
    UpgradeAvailable = static_cast<double>(lore) >= UpgradePrice;
}

void BlueprintEntryContext::Select()
{
    if (IsDefaultMode) {
        if (!IsSelected) {
            screen.Select(this);
        } else {
            screen.Select(nullptr);
            ShowConfirmSell = false;
            ShowConfirmSplit = false;
        }
        return;
    }
    // The hold that opens the edit mode ends in a press of its own, which must not mark the row.
    // The flag stays up until OnRowPressed lowers it at the next press.
    if (CanBeSelectedForSell && !screen.JustSwitchedToEditMode)
        SelectedForSell = !SelectedForSell;
    // Runs even if the mark did not change, which also withdraws a pending question of the sale of
    // several.
    screen.UpdateMultiSellInfo();
}

void BlueprintEntryContext::Upgrade()
{
    if (!Template)
        return;
    if (UpgradeAvailable)
        screen.Upgrade(*this, amount);
    else
        Pulse(UpgradeFailColor);
}

void BlueprintEntryContext::Sell()
{
    if (!Template)
        return;
    if (ShowConfirmSell)
        screen.SellSingle(*this);
    else
        ShowConfirmSell = true;
}

void BlueprintEntryContext::Merge()
{
    if (Template)
        screen.StartMerge(*this);
}

void BlueprintEntryContext::Split()
{
    // There is no split purchase on a row that began as a teaser or was built without a purchase
    // popup.
    if (!Template || Template->Stage <= 1 || !SplitContext)
        return;
    if (ShowConfirmSplit)
        SplitContext->OnPurchaseClicked();
    else
        ShowConfirmSplit = true;
}

} // namespace wrenfall

#include "moc_BlueprintEntryContext.cpp"
