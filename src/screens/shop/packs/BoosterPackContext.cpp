/*
 * Drives the view of one booster pack. The constructor copies the pack's template into bound
 * fields and builds the slots, rules and token bundles; after that, Update keeps prices, tokens,
 * the countdown and a pending odds calculation current. A tap on a slot comes in through
 * OpenReward, which settles how it is paid, and goes out through SendOpen to the MetaManager. The
 * answer may find this view already destroyed, so the callbacks work with guarded pointers and
 * copied values.
 */
#include "screens/shop/packs/BoosterPackContext.h"

#include "analytics/Tracking.h"
#include "config/Constants.h"
#include "engine/Log.h"
#include "loca/LocaHelper.h"
#include "loca/Localization.h"
#include "meta/MetaManager.h"
#include "model/GameModel.h"
#include "model/economy/PackOdds.h"
#include "model/economy/PackRules.h"
#include "screens/meta/MetaContext.h"
#include "screens/shop/SpendConfirmationContext.h"
#include "screens/shop/gems/IAPPopupContext.h"
#include "screens/shop/packs/BlueprintItemContext.h"
#include "screens/shop/packs/BoosterPackRewardEntry.h"
#include "screens/shop/packs/BoosterPackRuleEntry.h"
#include "screens/shop/packs/TokenBundle.h"
#include "shell/Ingame.h"
#include "shop/ItemCatalogue.h"
#include "shop/PremiumManager.h"

namespace wrenfall {
namespace {

constexpr int VIP_RANK_OF_THE_VIP_BUNDLE = 2;

MetaContext& Meta() { return *Ingame::Instance->MetaContext; }

// Empty while there is no core workshop. The pointers are borrowed from the core model's
// factories, so they hold only as long as those templates live.
std::vector<const FactoryTemplate*> CoreFactories()
{
    std::vector<const FactoryTemplate*> factories;
    if (const GameModel* core = Ingame::Instance ? Ingame::Instance->CoreModel.get() : nullptr) {
        for (const FactoryModel& factory : core->Factories)
            factories.push_back(&factory.Template);
    }
    return factories;
}

QString ItemDisplayName(const QString& item)
{
    const QString name = ItemCatalogue::GetLocaForItem(item);
    return name.isEmpty() ? item : name;
}

/// What an open's answer reports, kept apart from the view, which the answer may already have replaced.
struct OpenReport {
    QString TypeId;
    int Index = -1;
    int TokensBefore = 0;
};

void ReportOpen(const OpenReport& report)
{
    TrackingManager& tracking = Tracking::Manager();
    // The list price is the one tracked, also during a sale.
    if (report.TokensBefore < 1)
        tracking.GemsTransaction(report.TypeId, PremiumManager::GetProductPrice(report.TypeId));
    tracking.TrackEvent(Tracking::Events::BoosterPackOpen, Tracking::EventCategories::Monetization, report.TypeId);
    if (report.Index > PackRules::OPEN_ALL - 1)
        return;
    const std::optional<BoosterPackMap> packs = MetaManager::Instance->GetCurrentBoosterPacks();
    const auto* pack = packs ? packs->Find(report.TypeId) : nullptr;
    // The conditional yields a copy of the optional list, or an empty one, and the reference keeps
    // that copy alive to the end of the function.
    const auto& cells = pack ? (*pack)->Rewards : std::nullopt;
    if (cells && report.Index >= 0 && report.Index < std::ssize(*cells)) {
        const BoosterPackReward& slot = (*cells)[report.Index];
        tracking.TrackEvent(Tracking::Events::BoosterPackReward, Tracking::EventCategories::Monetization, slot.Value,
                            slot.Amount);
    }
}

} // namespace

// The unique id is declared before the pack member, so it is read before the pointer is moved
// away. The odds are ready before the body runs, which the slot and rule entries need while they
// are being built.
BoosterPackContext::BoosterPackContext(const QString& typeId, std::shared_ptr<BoosterPackTemplate> pack,
                                       IAPPopupContext& gemShop)
    : BoosterPackUniqueId(pack->UniqueId), BoosterPackTypeId(typeId), pack(std::move(pack)),
      odds(std::make_unique<PackOdds>(CoreFactories(), ItemDisplayName)), gemShop(gemShop)
{
    if (std::exchange(calculationInProgress, false))
        Meta().SetTransactionInProgress(false);

    const BoosterPackTemplate& shown = *this->pack;
    TokenIcon = shown.GetTokenIconPath();
    BoosterPackName = PhraseOr(shown.TokenIcon, shown.Name);
    // The list of packs is built once for the records, and may be on show under a change of language.
    languageChanges = Localization::LanguageChanged.Subscribe(
        [this] { BoosterPackName = PhraseOr(this->pack->TokenIcon, this->pack->Name); });
    Tokens = shown.Tokens;
    for (const BoosterPackRule& rule : shown.Rules)
        Rules.Emplace(*this, rule);
    AddRewards();
    AddBundles(gemShop);
    // Comes last because it walks the slots and dereferences all three bundles. The stored
    // inventory version starts at -1, so any other version makes this pass fill in prices and
    // tokens; an elapsed time of 0 leaves the odds timer alone.
    Update(0);
}

// Defined here because unique_ptr needs the full type of PackOdds to delete it, and the header
// only declares it.
BoosterPackContext::~BoosterPackContext() = default;

// With 5 slots of which 2 are hidden, CanDiscard and RewardsLeft are true and TokensToOpenAll is
// 2. With all 5 hidden, only an old pack can be discarded. The same holds for a pack without
// slots, since 0 < 0 is false.
void BoosterPackContext::AddRewards()
{
    const std::vector<BoosterPackReward>& cells = pack->Rewards.value_or(std::vector<BoosterPackReward>{});
    int hidden = 0;
    for (int index = 0; index < std::ssize(cells); ++index) {
        Rewards.Emplace(*this, index, cells[index]);
        hidden += cells[index].IsHidden() ? 1 : 0;
    }
    CanDiscard = hidden < std::ssize(cells) || IsOldPack();
    RewardsLeft = hidden > 0;
    TokensToOpenAll = hidden;
}

void BoosterPackContext::AddBundles(IAPPopupContext& gemShop)
{
    Constants& constants = *Constants::Instance;
    const QString small = constants.GetRemoteString(u"SmallTokenBundle"_s, true, false);
    const QString large = constants.GetRemoteString(u"LargeTokenBundle"_s, true, false);
    QString prefix = BoosterPackTypeId;
    // Only the small bundle is looked up, but the new prefix then serves all three: the VIP bundle
    // becomes ActiveEventTokenVIPBundle. The bundles still get the pack's own type id, by which
    // they find the price of a single slot.
    if (!PremiumManager::ContainsProduct(prefix + small) && prefix.startsWith(u"Event")) {
        Log::Error(u"TokenBundle not found for "_s + BoosterPackTypeId);
        prefix = u"ActiveEventToken"_s;
    }
    Log::Info(u"TokenBundle "_s + prefix + large);

    for (auto [bundle, suffix] :
         {std::pair{&SmallBundle, small}, {&LargeBundle, large}, {&SpecialVIPBundle, u"VIPBundle"_s}}) {
        TokenBundle& made = bundle->Emplace(BoosterPackTypeId, gemShop);
        made.UpdateProductName(prefix + suffix);
        made.UpdateAmountAndDiscount();
    }
}

void BoosterPackContext::Update(float elapsed)
{
    FollowInventory();
    const int gems = PremiumManager::CurrentPremiumCurrency();
    for (BoosterPackRewardEntry* entry : Rewards)
        entry->HasEnoughGems = gems >= entry->FinalPrice;
    CountDown();
    // 0 means that no odds are awaited. From 0.25, steps of 0.1 lead to 0.15, 0.05 and then below
    // zero, so the third call does the calculation.
    if (createChancesSoon > 0) {
        createChancesSoon -= elapsed;
        if (createChancesSoon <= 0)
            CreateChances();
    }
}

void BoosterPackContext::FollowInventory()
{
    // While the odds timer runs the version is not stored, so a change in that time is picked up
    // by the first call after it.
    if (currentInventoryVersion == PremiumManager::InventoryVersion || createChancesSoon > 0)
        return;
    currentInventoryVersion = PremiumManager::InventoryVersion;
    Tokens = pack->Tokens;
    for (BoosterPackRewardEntry* entry : Rewards) {
        if (!entry->IsStillHidden)
            continue;
        entry->CurrencyIcon = TokenIcon.value();
        entry->UpdateProduct();
        entry->HasTokens = Tokens > 0;
    }
    LockVIPBundle = PremiumManager::GetVIPRank() < VIP_RANK_OF_THE_VIP_BUNDLE;
    for (TokenBundle* bundle : {SmallBundle.Get(), LargeBundle.Get(), SpecialVIPBundle.Get()}) {
        bundle->UpdateProductName(bundle->ProductName);
        bundle->UpdateAmountAndDiscount();
    }
}

void BoosterPackContext::CountDown()
{
    if (!BoosterPackTypeId.startsWith(u"Event") || pack->RemainingTime > COUNTDOWN_SECONDS)
        return;
    if (pack->RemainingTime > 0) {
        RemainingTime = LocaHelper::AsTimeString(pack->RemainingTime, true, false);
    } else if (IsEnabled) {
        // IsEnabled works as a latch: it is cleared here, so the closing text and the closing of
        // popups happen once per view.
        RemainingTime = Phrase(u"BoosterPackTimeOver"_s);
        IsEnabled = false;
        CloseWhenTimeIsOver();
    }
}

/// Closes layer after layer until this pack's popup is gone, or a layer will not close.
void BoosterPackContext::CloseWhenTimeIsOver()
{
    MetaContext& meta = Meta();
    // A snapshot of the popups that can be open along with the pack's own. When a closing pass
    // changes none of them the loop stops, as it might otherwise never end.
    const auto layers = [&] {
        return std::tuple{meta.TransactionPopup.value(),
                          meta.ConversionPromoPopup.Property().value(),
                          meta.PrivacyPopup.value(),
                          meta.PollfishPopup.Property().value(),
                          meta.PromotionPopup.Property().value(),
                          meta.SelectedBoosterPack.value()};
    };
    while (meta.SelectedBoosterPack == this) {
        const auto before = layers();
        meta.OnCloseAllPopups();
        if (layers() == before)
            break;
    }
}

void BoosterPackContext::OpenReward(int index, bool useGems)
{
    if (openRewardInProgress)
        return;
    const BoosterPackRewardEntry* entry = Rewards.Find([&](const auto& slot) { return slot.Index == index; });
    if (!entry)
        return;

    // During a sale the slot costs its sale price, which is also what the server charges.
    const int price = entry->FinalPrice;
    // Price and sale are taken at the tap, so the request still names the sale that was shown if
    // the player confirms later.
    const QString promotion = entry->CurrentSale;
    auto open = Guarded([this, index, useGems, promotion] {
        Log::Info(Format(u"Open {0} of {1}", index, BoosterPackUniqueId));
        SendOpen(index, useGems || Tokens <= 0, promotion);
    });
    // With gems the open waits for the confirmation; with a token it goes out at once. Where the
    // chosen means are lacking, the gem shop is told the price, also when a token was to pay.
    if (useGems && PremiumManager::CurrentPremiumCurrency() >= price)
        Meta().SpendConfirmationContext->ShowConfirm(u"BoosterToken"_s, price, open);
    else if (!useGems && Tokens > 0)
        open();
    else
        gemShop.NotEnoughPremium(BoosterPackTypeId, price, true);
}

void BoosterPackContext::SendOpen(int index, bool payWithGems, const QString& promotion)
{
    openRewardInProgress = true;
    lastOpenedIndex = index;
    Meta().SetTransactionInProgress(true);

    // The answer replaces this view before it arrives here; the wait must end all the same.
    const OpenReport report{BoosterPackTypeId, index, Tokens};
    // The guarded pointers turn null when the view or the meta screen is destroyed. Tracking needs
    // neither, as it works from the copied report.
    MetaManager::Instance->OpenBoosterPackReward(
        BoosterPackUniqueId, index, payWithGems, promotion,
        [self = QPointer<BoosterPackContext>(this), meta = QPointer<MetaContext>(&Meta()), report](bool success) {
            if (self)
                self->openRewardInProgress = false;
            if (meta)
                meta->DefaultMetaRequestCallback(success);
            if (success)
                ReportOpen(report);
        });
}

void BoosterPackContext::OpenAllBoosterPacks()
{
    Log::Info(u"Open all pack "_s + BoosterPackTypeId);
    // The slots are opened with tokens or not at all: 3 hidden slots and 2 tokens send nothing,
    // and gems are not offered instead.
    if (Tokens < TokensToOpenAll)
        return;
    const int opened = TokensToOpenAll;
    SendOpen(PackRules::OPEN_ALL, false, {});
    openRewardInProgress = false;
    Tracking::Manager().TrackEvent("BoosterPackOpenAll", Tracking::EventCategories::Monetization, {}, opened);
}

void BoosterPackContext::ResetBoosterPack()
{
    Log::Info(u"Discarding pack "_s + BoosterPackTypeId);
    int hidden = 0;
    for (const BoosterPackRewardEntry* entry : Rewards)
        hidden += entry->IsStillHidden ? 1 : 0;
    Tracking::Manager().TrackEvent(Tracking::Events::BoosterPackReset, Tracking::EventCategories::Monetization,
                                   BoosterPackTypeId, hidden);
    MetaContext& meta = Meta();
    meta.SetTransactionInProgress(true);
    MetaManager::Instance->DiscardBoosterPack(BoosterPackTypeId, [meta = QPointer<MetaContext>(&meta)](bool success) {
        if (meta)
            meta->DefaultMetaRequestCallback(success);
    });
}

// The first call only starts a timer; Update does the work once the busy indicator has had time to
// show. The finished text is kept for the life of this view, so later calls show it at once.
void BoosterPackContext::OpenChancesPopup()
{
    if (!chancesText.isNull()) {
        ChancesText = chancesText;
    } else if (IsOldPack()) {
        ChancesText = u"Can't calculate chances for this pack. Calculation will be available for new packs."_s;
    } else {
        createChancesSoon = CHANCES_DELAY;
        Meta().SetTransactionInProgress(true);
    }
}

// If an exception leaves the calculation, the flag stays set, and the next view to be constructed
// ends the transaction state in its place.
void BoosterPackContext::CreateChances()
{
    calculationInProgress = true;
    const std::optional<PackOdds::Weights> weights = odds->Calculate(BoosterPackTypeId, *pack);
    chancesText = weights ? PackOdds::Describe(*weights) : Phrase(u"BoosterPackOddsUnavailable"_s);
    ChancesText = chancesText;
    Meta().SetTransactionInProgress(false);
    calculationInProgress = false;
}

void BoosterPackContext::HideBlueprintTooltips()
{
    for (const BoosterPackRuleEntry* rule : Rules) {
        for (BlueprintItemContext* item : rule->BlueprintItems)
            item->Tooltip = false;
    }
}

void BoosterPackContext::OnOpenVIPPage() { PremiumManager::OpenVIPOverlay(); }

void BoosterPackContext::OpenBoosterPack() { Meta().OpenBoosterPack(BoosterPackTypeId); }

void BoosterPackContext::ClosePopup() { Meta().OnCloseAllPopups(); }

} // namespace wrenfall

#include "moc_BoosterPackContext.cpp"
