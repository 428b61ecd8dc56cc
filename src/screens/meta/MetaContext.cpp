/*
 * Owns the screens around the workshop and keeps the dynasty's figures up to date: lore, blueprint
 * capacity and scores. The constructor builds the screens before it subscribes to the hub and the
 * managers, whose callbacks work on them. Update then runs in two halves, one on every tab and one
 * on the meta tabs alone. The second half redoes the costly figures only when the version of the
 * meta data or of the premium inventory has moved.
 */
#include "screens/meta/MetaContext.h"

#include "config/Constants.h"
#include "hub/KynManager.h"
#include "loca/LocaHelper.h"
#include "loca/Localization.h"
#include "meta/MetaManager.h"
#include "model/GameModel.h"
#include "model/economy/BlueprintRules.h"
#include "save/UnbiasedTime.h"
#include "screens/hub/KynContext.h"
#include "screens/meta/PrivacyStatement.h"
#include "screens/meta/achievements/AchievementsContext.h"
#include "screens/meta/blueprints/BlueprintsContext.h"
#include "screens/meta/friends/FriendsContext.h"
#include "screens/meta/options/OptionsContext.h"
#include "screens/meta/rating/RatingContext.h"
#include "screens/meta/resets/HardResetContext.h"
#include "screens/meta/resets/MetaResetPopupContext.h"
#include "screens/shop/SpendConfirmationContext.h"
#include "screens/shop/gems/ConversionPromoContext.h"
#include "screens/shop/gems/IAPPopupContext.h"
#include "screens/shop/items/ItemShopContext.h"
#include "screens/shop/promo/KynPopupContext.h"
#include "screens/workshop/GameViewContext.h"
#include "screens/workshop/PopupContext.h"
#include "screens/workshop/side/FactoryPresetContext.h"
#include "shell/Ingame.h"
#include "shop/PremiumManager.h"

#include <cmath>

namespace wrenfall {
namespace {

/// Nothing up to 100, and 50 for every tenfold from there.
double DynastyScoreOf(double amount) { return std::floor(std::log10(std::max(amount, 100.0) / 100) * 50); }

void SetOutOfSyncCallback(const std::function<void(bool)>& callback)
{
    // Either manager may be absent and is then skipped. An empty function takes the callback away.
    if (MetaManager::Instance)
        MetaManager::Instance->SetOnOutOfSyncCallback(callback);
    if (PremiumManager::Instance)
        PremiumManager::Instance->SetOnOutOfSyncCallback(callback);
}

} // namespace

MetaContext::MetaContext()
{
    Version = Constants::Instance->GetString(Constants::Type::Version);
    PrivacyText = BuildPrivacyString();
    BuildScreens();
    // The notifier runs on closing too, so it asks for the open state. It looks the item shop up
    // on each call and therefore keeps working after RemakeItemShop.
    itemShopOpens = ItemShopPopup.Property().addNotifier([this] {
        if (ItemShopPopup && ItemShopContext)
            ItemShopContext->ShowEntries();
    });
    // The pack, the merge and the quit question have no flag of their own kind, and block the board all the same.
    BlockingPopups.AlsoBlocking([this] {
        return SelectedBoosterPack.value() || MergeBlueprintPopup.value()
            || (OptionsContext && OptionsContext->ConfirmationPopup.value());
    });

    KynManager& hub = *KynManager::Instance;
    subscriptions.push_back(hub.OnKynUserAvailable.Subscribe([this](const auto& user) { OnKynUserAvailable(user); }));
    SetOutOfSyncCallback([this](bool trackException) { OutOfSyncCallback(trackException); });
    UpdateTooManyBlueprints();
    SetActivePremiumTab(u"DailyDeal"_s);
    // Made now for the news already there, and again whenever the hub reports more.
    CreateKynPopupContextInstance();
    subscriptions.push_back(hub.OnKynNewNews.Subscribe([this] { CreateKynPopupContextInstance(); }));
}

// The callbacks capture this object, and the managers must not keep them after it is gone.
MetaContext::~MetaContext() { SetOutOfSyncCallback({}); }

void MetaContext::BuildScreens()
{
    // The gem shop comes first: most of the others sell through it.
    IAPPopupContext.Emplace();
    ItemShopContext.Emplace(*IAPPopupContext);
    ConversionPromoContext.Emplace(*IAPPopupContext);
    RatingContext.Emplace(*this);
    OptionsContext.Emplace(*this);
    FactoryPresetContext.Emplace();
    FriendsContext.Emplace();
    HardResetContext.Emplace();
    MetaResetPopupContext.Emplace(*this);
    BlueprintsContext.Emplace(*IAPPopupContext);
    SpendConfirmationContext.Emplace();
    kynContext.Emplace(KynManager::Instance->KynUser);
}

void MetaContext::Update(float elapsed)
{
    // Comes first, so the test below sees the reward roll as the friends screen has just left it.
    UpdateOnEveryTab(elapsed);
    // A reward roll keeps the dynasty as it was when the roll began.
    if (Ingame::Instance->IsInMetaTab() && !FriendsContext->CurrentRewardAnim)
        UpdateOnMetaTabs(elapsed);
}

void MetaContext::UpdateOnEveryTab(float elapsed)
{
    IAPPopupContext->Update(elapsed);
    OptionsContext->Update(elapsed);
    ItemShopContext->Update(elapsed);
    ConversionPromoContext->Update(elapsed);
    RatingContext->Update(elapsed);
    FriendsContext->Update(elapsed);
    HardResetContext->Update(elapsed);
    SpendConfirmationContext->Update(elapsed);
    kynContext->Update(elapsed);
    KynAvailable = !UnbiasedTime::Instance->Failed();
    FactoryPresetContext->Update();
    if (KynPopup)
        KynPopup->Update(elapsed);
    // The top bar shows the spendable lore on the workshop tab too, where the rest of the meta data is not followed.
    if (MetaManager::Instance)
        AvailableLore = static_cast<double>(MetaManager::Instance->GetCurrentLore());
}

void MetaContext::UpdateOnMetaTabs(float elapsed)
{
    // On the dynasty tab the workshop view runs too, and the core's achievements are looked at twice.
    GameViewContext* core = Ingame::Instance->CoreGameViewContext;
    if (core)
        core->AchievementsContext->Update(elapsed);
    MetaResetPopupContext->Update(elapsed);
    BlueprintsContext->Update(elapsed);
    // Meta data comes before the inventory, because it takes over the inventory's version as well
    // and so spares a second run of the same work. The scores come last, since their sum needs the
    // new LoreScore.
    FollowMetaData();
    UpdateBoosterPacks(elapsed);
    FollowInventory();
    UpdateScores(core);
}

void MetaContext::FollowMetaData()
{
    const MetaManager& meta = *MetaManager::Instance;
    const bool hasChanged = std::exchange(metaVersion, meta.MetaVersion) != meta.MetaVersion;
    if (hasChanged) {
        // What follows reads the inventory too, so its present version counts as seen.
        premiumVersion = PremiumManager::InventoryVersion;
        // Both lore values must be set before UpdateLoreConversion, which reads them for the
        // tooltip.
        AlltimeLore = static_cast<double>(meta.GetAlltimeLore());
        NeededLoreForNextHigherConversion = static_cast<double>(meta.GetNeededLoreForNextHigherConversion());
        // A lore of 10,000 is 100 times the threshold, and its logarithm of 2 times 50 gives 100
        // points.
        LoreScore = DynastyScoreOf(AlltimeLore);
        UpdateLoreConversion();
        UpdateTooManyBlueprints();
    }
    // Besides a new version, a map that is present but empty has the packs rebuilt on every
    // update. A missing map does so just when the version changes.
    if (const std::optional<BoosterPackMap> packs = meta.GetCurrentBoosterPacks();
        hasChanged || (packs && packs->IsEmpty()))
        RebuildBoosterPacks(packs);
    AvailableLore = static_cast<double>(meta.GetCurrentLore());
}

void MetaContext::FollowInventory()
{
    // Catches purchases that change the inventory without a new version of the meta data.
    if (std::exchange(premiumVersion, PremiumManager::InventoryVersion) == PremiumManager::InventoryVersion)
        return;
    UpdateLoreConversion();
    UpdateTooManyBlueprints();
}

void MetaContext::UpdateScores(const GameViewContext* core)
{
    static const QString TOTAL = ScoreToTag(ScoreType::TotalBlueprintScore);
    const double setScore = Ingame::Instance->CoreModel->Score.GetSetScore(TOTAL);
    // The logarithm is taken only when the set score has changed.
    if (std::exchange(totalBlueprintSetScore, setScore) != setScore)
        BlueprintScore = DynastyScoreOf(setScore);
    // Each achievement of the core workshop counts one.
    AchievementScore = core ? core->AchievementsContext->UnlockedAchievements.value() : 0;
    // With 100 from lore, 50 from blueprints and 7 achievements the dynasty scores 157.
    DynastyScore = LoreScore + BlueprintScore + AchievementScore;
}

void MetaContext::UpdateLoreConversion()
{
    const MetaManager& meta = *MetaManager::Instance;
    const int bonus = meta.GetBonusLore();
    // A bonus of 3 adds a green "(+3)" to both rates; zero or less adds nothing.
    const QString suffix = bonus > 0 ? Format(u" <color=green>(+{0})</color>", bonus) : QString();
    CurrentPointsToLoreConversion = ToText(meta.GetPointsToLore()) + suffix;
    NewPointsToLoreConversion = ToText(meta.GetPotentialPointsToLore()) + suffix;
    PointsToLoreTooltip = Phrase(u"LoreConversionTooltipFormat"_s, meta.GetPointsToLore(),
                                 LocaHelper::AsExponentialString(AlltimeLore, {.Digits = 3, .Round = false}),
                                 meta.GetPotentialPointsToLore(),
                                 LocaHelper::AsExponentialString(NeededLoreForNextHigherConversion, {.Digits = 3}),
                                 PremiumManager::BonusPointsToLore(), bonus);
}

void MetaContext::UpdateTooManyBlueprints()
{
    // A negative level is shown as no upgrades.
    const int upgrades = std::max(PremiumManager::GetBonusLevel(BlueprintRules::CAPACITY_UPGRADE), 0);
    const int bonusCap = PremiumManager::BonusBlueprintCap();
    const PremiumInventory* inventory = PremiumManager::Inventory();
    BlueprintCount = MetaManager::Instance->GetBlueprintsCount();
    // Without an inventory the base capacity holds, with no upgrades counted.
    MaxBlueprints = inventory ? BlueprintRules::MaxBlueprints(*inventory) : BlueprintRules::BASE_CAPACITY;
    // A full store already counts: at a limit of 100, the flag is set with 100 blueprints and not
    // with 99.
    TooManyBlueprints = BlueprintCount >= MaxBlueprints;
    BlueprintCapTooltip = Phrase(u"BlueprintCapTooltipFormat"_s, MaxBlueprints.value(), bonusCap, upgrades);
}

void MetaContext::RecreateAfterLanguageChange()
{
    // The offers built anew bring no reward with them.
    Ingame::Instance->NoRewardAnim = true;
    // The flag is lowered again before RemakeItemShop, which raises and lowers it by itself.
    // Nested inside, that call would end the quiet early for whatever came after it.
    IAPPopupContext->ClearDeals();
    Ingame::Instance->NoRewardAnim = false;
    RemakeItemShop();
    PrivacyText = BuildPrivacyString();
}

void MetaContext::RemakeItemShop()
{
    Ingame::Instance->NoRewardAnim = true;
    // Texts are made when the context is built, so a new one replaces the old.
    ItemShopContext.Emplace(*IAPPopupContext);
    Ingame::Instance->NoRewardAnim = false;
}

void MetaContext::SetBlueprintEditMode(bool on)
{
    BlueprintEditMode = on;
    // The selection is dropped on entering and on leaving the mode, so a sale does not start with
    // leftovers.
    if (BlueprintsContext)
        BlueprintsContext->SelectNoneForSell();
}

void MetaContext::OnOpenAchievements()
{
    // Does nothing while the core workshop has no view.
    if (const GameViewContext* core = Ingame::Instance->CoreGameViewContext)
        core->PopupContext->OnOpenAchievements();
}

} // namespace wrenfall

#include "moc_MetaContext.cpp"
