/*
 * Keeps the level-up screen in step with the score, the meta layer and the gem inventory, and
 * sends the roll, reroll and reset requests. Update copies fresh figures into the bound properties
 * step by step, and later steps read what earlier ones wrote. A request goes out through
 * MetaManager and its callback only tidies up and reports; the new position or level reaches the
 * screen through the next Update. The scale and its window share this class's state.
 */
#include "screens/workshop/levelup/MoveAlongContext.h"

#include "analytics/Tracking.h"
#include "engine/Numbers.h"
#include "hub/PlatformManager.h"
#include "loca/LocaHelper.h"
#include "loca/Localization.h"
#include "meta/MetaManager.h"
#include "model/GameModel.h"
#include "model/economy/ResetRewards.h"
#include "model/records/EventData.h"
#include "model/records/Options.h"
#include "save/BaseStorage.h"
#include "screens/meta/MetaContext.h"
#include "screens/workshop/GameViewContext.h"
#include "screens/workshop/PopupContext.h"
#include "screens/workshop/levelup/RerollReward.h"
#include "screens/workshop/levelup/RewardEntry.h"
#include "screens/workshop/levelup/SkipResetReward.h"
#include "screens/workshop/levelup/StartBoostReward.h"
#include "shell/Ingame.h"
#include "shop/PremiumManager.h"

namespace wrenfall {
namespace {

const QString VIDEO_PLACEMENT = u"Level_Start"_s;
/// The lore rate of a player who has never converted lore.
constexpr int BEGINNERS_POINTS_TO_LORE = 10;

MetaContext& Meta() { return *Ingame::Instance->MetaContext; }

void SetGameRunning(bool running) { Ingame::Instance->Running = running; }

} // namespace

// An event replaces the default MaxLevel with one below its own limit, so a limit of 51 gives 50.
// The core game, or a workshop without an active event, keeps the default.
MoveAlongContext::MoveAlongContext(GameModel& gameModel, IAPPopupContext& iapContext)
    : gameModel(gameModel), scoreModel(gameModel.Score), isCoreGame(gameModel.IsCore())
{
    LastUnlockedProduct = scoreModel.LastUnlockedProduct;
    if (!isCoreGame && MetaManager::Instance) {
        if (const auto event = MetaManager::Instance->GetActiveEvent())
            MaxLevel = event->Rules().MaxLevel - 1;
    }
    StartBoost.Emplace(iapContext, *this);
    SkipReset.Emplace(iapContext, *this);
    RerollReset.Emplace(iapContext, *this);

    // Level and PointsOnReset are still -1 here, so these amounts are provisional. Update sets
    // them again as soon as it sees new points or a new inventory version.
    InitRewards();
    UpdateCurrentReward();
    Level = scoreModel.Level();
    RequiredExperience = scoreModel.RequiredExperience();
}

// Defined here, where the offers and RewardEntry are complete types; the header only declares
// them.
MoveAlongContext::~MoveAlongContext() = default;

// A negative result means that no roll is pending. Core game and event each have their own.
int MoveAlongContext::CurrentRewardIndex() const
{
    const MetaManager& meta = *MetaManager::Instance;
    return isCoreGame ? meta.GetCoreRewardIndex() : meta.GetEventRewardIndex();
}

void MoveAlongContext::Update(float)
{
    // Both flags are taken before any step runs, because the steps store the new versions and
    // would hide the change from those after them.
    const bool metaChanged = MetaManager::Instance->MetaVersion != metaVersion;
    const bool inventoryChanged = PremiumManager::InventoryVersion != currentInventoryVersion;
    const int pastLevel = Level;
    const int pastPointsOnReset = PointsOnReset;

    // The order matters: the server's level goes into the score first, Level follows the score,
    // the lore is worked out from Level and PointsOnReset, and only then are the scale and its
    // amounts renewed.
    FollowServerLevel(metaChanged || inventoryChanged);
    FollowLevel();
    FollowPoints(metaChanged || inventoryChanged);
    const bool levelChanged = Level != pastLevel;
    bool scaleChanged = false;
    FollowRewardIndex(levelChanged, scaleChanged);
    if (inventoryChanged || PointsOnReset != pastPointsOnReset || scaleChanged) {
        for (RewardEntry* entry : Rewards)
            SetAmountForRewardEntry(*entry);
        // Also stores the index as seen, so that FollowRewardIndex reports the same roll only
        // once.
        UpdateCurrentReward();
    }
    FollowProgress();
    FollowInventory(inventoryChanged);
    FollowOffers();
}

/// The server keeps a signed-in player's level and points, and they win over the device's.
void MoveAlongContext::FollowServerLevel(bool hasChanged)
{
    const MetaManager& meta = *MetaManager::Instance;
    if (!hasChanged || MetaManager::IsGuest())
        return;
    const int level = isCoreGame ? meta.GetCoreLevel() : meta.GetEventLevel();
    const int points = isCoreGame ? meta.GetCorePoints() : meta.GetEventPoints();
    // Values out of range leave the score as the device has it.
    if (level < 1 || points < 0)
        return;
    UpdateLoreOnReset();
    metaVersion = meta.MetaVersion;
    scoreModel.SetLevel(level);
    scoreModel.Points = points;
    scoreModel.SubmitLevelScore();
}

void MoveAlongContext::FollowLevel()
{
    if (scoreModel.Level() == Level)
        return;
    Level = scoreModel.Level();
    RequiredExperience = scoreModel.RequiredExperience();
    // ShowResetSummary is true until something is rolled, so the offer needs a roll. In the core
    // game it also needs level 2 or higher; an event offers it from level 1.
    OfferSkipReset = (Level > 1 || !isCoreGame) && !ShowResetSummary;
}

void MoveAlongContext::FollowPoints(bool hasChanged)
{
    Points = scoreModel.Points;
    PointsFromMoney = scoreModel.PointsFromMoney;
    PointsFromMissions = scoreModel.HasMissions ? scoreModel.PointsFromMissions : -1;
    // A change of meta data or inventory gets past this test even with equal points, since the
    // lore rate may have changed.
    if (!hasChanged && scoreModel.PointsOnReset() == PointsOnReset)
        return;

    PointsOnReset = scoreModel.PointsOnReset();
    UpdateLoreOnReset();
    const bool firstLevelOfFirstReincarnation =
        scoreModel.Level() == 1 && MetaManager::Instance->GetPointsToLore() == BEGINNERS_POINTS_TO_LORE && isCoreGame;
    // With 5 points required and 3 on reset, a beginner at level 1 gets the special hint; from 5
    // on, the text names the money for the next point.
    FirstLevelAndNeedsMoreMoney = firstLevelOfFirstReincarnation && PointsOnReset < RequiredExperience;
    MoneyLevelInfo = FirstLevelAndNeedsMoreMoney
        ? Phrase(u"FirstLevelAndNeedsMoreMoney"_s)
        : Phrase(u"NeededMoneyForNextPointFormat"_s,
                 LocaHelper::AsExponentialString(scoreModel.GetMoneyForNextMoneyFamePoint(), {.IsMoney = true}));
    metaVersion = MetaManager::Instance->MetaVersion;
    UpdateColors();
}

void MoveAlongContext::FollowRewardIndex(bool levelChanged, bool& scaleChanged)
{
    const int index = CurrentRewardIndex();
    // A guest who has just registered gets the table of a signed-in player.
    const std::shared_ptr<const RewardScale> table = RewardTable();
    // Compares contents, not pointers: a new table object with the same entries rebuilds nothing,
    // and a missing table equals an empty shownTable.
    const bool tableChanged = table ? *table != shownTable : !shownTable.empty();
    if (!levelChanged && !tableChanged && index == pastRewardIndex)
        return;
    // A roll that moves the index from -1 to 17 keeps the segments and renews only their chances.
    // The way back to -1 builds the scale anew.
    if (index < 0 || levelChanged || tableChanged)
        InitRewards();
    else
        UpdateRewardChances();
    scaleChanged = true;
}

void MoveAlongContext::FollowProgress()
{
    OrderOfMagnitude = scoreModel.MoneyBase10;
    // Reads the chances and amounts of the entries, so it has to come after Update has renewed
    // them.
    BringsNothing = PointsOnReset <= 0 && LoreOnReset <= 0 && FrameHoldsNothing();
    EnoughXP = Points + PointsOnReset >= RequiredExperience;
    LevelAfterReset = scoreModel.GetLevelAfterReset(false);
    BringsNoLevel = LevelAfterReset <= Level;
    // With 100 required, 40 banked and 25 from this level-up, 35 are missing. The inner maximum
    // keeps a PointsOnReset of -1 from adding a point, the outer one gives 0 when the points
    // suffice but the level still does not rise.
    PointsToNextLevel =
        BringsNoLevel ? std::max(0, RequiredExperience - Points - std::max(0, PointsOnReset.value())) : 0;
    // The workshop keeps earning while the warning stands: once the level-up brings a level, it warns no more.
    if (!BringsNoLevel)
        ShowEmptyRollWarning = false;
    const auto& templates = gameModel.BonusManager.AchievementTemplates();
    if (const auto level = templates.find(ScoreType::Level); level != templates.end())
        IncomeAfterReset = level->second->GetEffectForRank(LevelAfterReset);
}

void MoveAlongContext::FollowInventory(bool inventoryChanged)
{
    if (!inventoryChanged)
        return;
    // Without this, every Update would count as an inventory change and renew all amounts.
    currentInventoryVersion = PremiumManager::InventoryVersion;
    // The reroll keeps the price that it had when the screen was built.
    StartBoost->UpdateProduct();
    SkipReset->UpdateProduct();
}

void MoveAlongContext::FollowOffers()
{
    VideoAvailable = PlatformManager::Instance->IsAdAvailableForPlacement(VIDEO_PLACEMENT);
    OfferResetBonus = !gameModel.BonusManager.IsResetBonusActive() && !ShowResetSummary;
    LastUnlockedProduct = scoreModel.LastUnlockedProduct;
    // A scale of one segment leaves nothing to choose from, so it gets the plain header even
    // before a roll.
    RewardHeaderText = ShowResetSummary && Rewards.Count() > 1 ? u"ResetPossibleRewards"_s : u"ResetReward"_s;
    if (const std::shared_ptr<Options>& options = Ingame::Instance->Options)
        ShowAnimations = options->ShowAnimations();
}

// Works from the bound PointsOnReset and Level, so a caller that changes either must do so first.
// The premium rate is used here, while the beginner's test in FollowPoints uses the plain one.
void MoveAlongContext::UpdateLoreOnReset()
{
    CraftingLoreConversionRate = MetaManager::Instance->GetPointsToLoreWithPremium();
    LoreOnReset = ResetRewards::LoreOnReset(PointsOnReset, Level, CraftingLoreConversionRate);
}

int MoveAlongContext::MinRewardIndex() const { return RoundToInt(MinReward); }

// Rolling

void MoveAlongContext::ExecuteRollReward()
{
    if (MetaManager::IsGuest()) {
        Meta().ShowTransactionMessage(u"NoInternetError"_s);
        return;
    }
    // A pending roll has to be taken or rerolled; it is never replaced from here.
    if (CurrentRewardIndex() >= 0 || Meta().HasNoInternetConnection(true))
        return;
    // The workshop stands still until AfterRollReward starts it again, whether the roll succeeded
    // or not.
    SetGameRunning(false);
    Meta().SetTransactionInProgress(true);
    MetaManager::Instance->RollResetGame(gameModel.GameType, MinRewardIndex(),
                                         Guarded([this](bool success) { AfterRollReward(success, false); }));
}

void MoveAlongContext::OnRollRequested()
{
    // The same test that takes the question back once the level comes within reach, so that it never asks in vain.
    if (BringsNoLevel && CurrentRewardIndex() < 0) {
        // Nothing is sent yet. The player confirms or cancels, or FollowProgress withdraws the
        // question.
        ShowEmptyRollWarning = true;
        return;
    }
    ExecuteRollReward();
}

void MoveAlongContext::OnConfirmEmptyRoll()
{
    // Taken back before the request, so that the question does not stand while the answer is
    // awaited. The guest and connection tests still run in ExecuteRollReward.
    ShowEmptyRollWarning = false;
    ExecuteRollReward();
}

void MoveAlongContext::ExecuteRerollReward()
{
    // Unlike the first roll, this leaves the workshop running, which is why AfterRollReward is
    // told which of the two it answers.
    Meta().SetTransactionInProgress(true);
    MetaManager::Instance->RerollResetGame(gameModel.GameType, MinRewardIndex(),
                                           Guarded([this](bool success) { AfterRollReward(success, true); }));
}

void MoveAlongContext::AfterRollReward(bool success, bool isReroll)
{
    // Keeps the window and chances that were rolled with, before the next Update moves them for
    // the new index.
    StoreOldChances();
    if (!isReroll)
        SetGameRunning(true);
    Meta().SetTransactionInProgress(false);
    if (!success)
        ReportOutOfSync();
    else if (isReroll)
        RerollReset->TrackPurchase();
}

void MoveAlongContext::ReportOutOfSync()
{
    Meta().ShowTransactionMessage(u"OutOfSyncMessage"_s);
    Tracking::Manager().TrackException(u"ResetOutOfSync"_s, false);
}

// Only the text and icon go. CurrentRewardEntry stays, because ExecuteLevelup reports it to
// tracking.
void MoveAlongContext::OnTakeReward()
{
    CurrentRewardText = u""_s;
    CurrentRewardIcon = u""_s;
    ShowResetPanel = true;
    ShowRewardPanel = false;
}

// Levelling up

void MoveAlongContext::ExecuteLevelup(bool skipReset, bool bonusVideo, bool bonusGems)
{
    // The meta layer would answer a guest at once and reset nothing.
    if (MetaManager::IsGuest()) {
        // On the device there is one kind of boost, so video and gems count alike, and skipReset
        // has no effect.
        ExecuteResetAsGuest(bonusVideo || bonusGems);
        return;
    }

    // Without a rolled entry, the level-up is tracked as plain lore with the amount of
    // LoreOnReset.
    const RewardEntry* reward = CurrentRewardEntry;
    Tracking::Manager().LevelResetReward(reward ? reward->RewardType() : ResetRewards::LORE,
                                         reward ? Saturate(reward->Amount) : LoreOnReset.value());
    // The callback learns only whether the reset succeeded, so the kind of level-up is kept here
    // for it. Each new request overwrites both flags, so those left by a failed one do no harm.
    lastResetWasSkip = skipReset;
    lastResetWasGemBoost = bonusGems;

    SetGameRunning(false);
    Ingame::Instance->ActiveView().Deselect();
    Meta().SetTransactionInProgress(true);
    MetaManager::Instance->ResetGame(gameModel.GameType, skipReset, bonusVideo, bonusGems,
                                     Guarded([this](bool success) { ResetCompleteCallback(success); }));
    ShowResetPanel = false;
}

void MoveAlongContext::ResetCompleteCallback(bool success)
{
    Meta().SetTransactionInProgress(false);
    PopupContext& popups = *Ingame::Instance->ActiveView().PopupContext;
    popups.Worldmap = false;
    popups.OnCloseAllPopups();
    // Comes before the test of success, so that a failed reset does not leave the workshop
    // standing still.
    SetGameRunning(true);
    if (!success) {
        // The server still holds the reward, which opens the screen again: the options must show.
        ShowResetPanel = true;
        ReportOutOfSync();
        return;
    }

    // Read before the exchange below clears the flag.
    const bool workshopReset = !lastResetWasSkip;
    if (std::exchange(lastResetWasGemBoost, false))
        StartBoost->TrackPurchase();
    else if (std::exchange(lastResetWasSkip, false))
        SkipReset->TrackPurchase();
    CurrentRewardText = u""_s;
    CurrentRewardIcon = u""_s;
    // The board is empty again: the side panel shows where the first product is built.
    if (workshopReset)
        Ingame::Instance->ActiveView().ShowSidePanel(u"Products"_s);
}

void MoveAlongContext::ExecuteResetAsGuest(bool restartBoost)
{
    Ingame& ingame = *Ingame::Instance;
    SetGameRunning(false);
    // The reset comes before the save, so the stored game is already the new one when OnRestart
    // runs.
    gameModel.DoLocalReset(restartBoost);
    // A guest plays no event.
    ingame.Storage.Save(ingame.CoreModel, nullptr, {}, true, false);
    ingame.OnRestart(true);
    CurrentRewardText = u""_s;
    CurrentRewardIcon = u""_s;
}

} // namespace wrenfall

#include "moc_MoveAlongContext.cpp"
