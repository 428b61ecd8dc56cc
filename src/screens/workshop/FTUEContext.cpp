/*
 * Polls the tutorial manager and translates its step into flags for the layouts. A changed step
 * either gives its instruction or ends the introduction, then sets the later locks. Skipping and
 * completing both unlock the screen and withdraw the video offers.
 */
#include "screens/workshop/FTUEContext.h"

#include "config/Constants.h"
#include "hub/PlatformManager.h"
#include "model/GameModel.h"
#include "screens/workshop/tutorial/TutorialVideoReward.h"
#include "shell/Ingame.h"

namespace wrenfall {
namespace {

// Shared by the rewards and the availability checks, so an offer is tested for the placement that
// its video will use.
const QString SPEED_PLACEMENT = u"Speed_Popup"_s;
const QString CLICK_PLACEMENT = u"Production_Panel"_s;

} // namespace

FTUEContext::FTUEContext(const FTUEManager& manager) : manager(manager)
{
    DoubleSpeedReward.Emplace(SPEED_BONUS, SPEED_PLACEMENT);
    DoubleClickReward.Emplace(CLICK_BONUS, CLICK_PLACEMENT);
    if (manager.FTUECompleted())
        CompleteIntroduction();
}

FTUEContext::~FTUEContext() = default;

void FTUEContext::Update(float)
{
    // Computed from the previous step on purpose of order: on reaching Part1Completed the flag is
    // still true, so the skip inside Instruct unlocks the screen. After the exchange it would
    // already be false.
    TutorialIncomplete = currentStep < Step::Part1Completed && !SkippedTutorial;
    if (std::exchange(currentStep, manager.CurrentStep) != manager.CurrentStep)
        ApplyStep();
    // Availability and running bonuses change without a new step, so the offers are checked each
    // frame.
    if (TutorialIncomplete)
        UpdateVideoOffers();
}

void FTUEContext::OnSkipTutorial()
{
    SkippedTutorial = !SkippedTutorial;
    UpdateVideoOffers();
    if (SkippedTutorial && TutorialIncomplete) {
        manager.CompleteIntroduction();
        UnlockScreen();
        TutorialIncomplete = false;
    }
}

void FTUEContext::ApplyStep()
{
    CurrentStep = static_cast<int>(currentStep);
    if (currentStep == Step::Start || currentStep > Step::Part1Completed)
        CompleteIntroduction();
    else
        Instruct();

    // These are comparisons by order, so the sequence of the enum's steps decides what is locked.
    ResearchBlocked = currentStep < Step::ResearchUnlocked;
    VendorsBlocked = currentStep < Step::VendorsUnlocked;
    BlueprintsBlocked = currentStep < Step::BlueprintsUnlocked;
    AutoBuildBlocked = currentStep < Step::AutoBuildUnlocked;
    ExpeditionsBlocked = currentStep < Step::ExpeditionsUnlocked;
}

/// Each step reveals what it teaches.
void FTUEContext::Instruct()
{
    InstructionText = u"FTUE_"_s + FTUEManager::StepName(currentStep);
    AllowSkip = currentStep >= Step::BuyArrows;
    UpdateVideoOffers();

    if (currentStep == Step::Part1Completed) {
        if (!SkippedTutorial)
            OnSkipTutorial();
    } else if (!AllowSkip || !SkippedTutorial) {
        // Skipped once a player has left the instructions at a skippable step; writing these again
        // could lock what UnlockScreen opened.
        SellUnlocked = currentStep >= Step::SellStorage;
        BuyUnlocked = currentStep >= Step::Upgrade;
        HideResearch = currentStep < Step::BuyClub;
        HideEverythingButFactorySelection = currentStep < Step::DragUnits;
    }
}

void FTUEContext::CompleteIntroduction()
{
    InstructionText = QString();
    UnlockScreen();
    TutorialIncomplete = false;
    // Set before the offers are updated, which then return early without touching Ingame; the
    // constructor can get here before the instance exists.
    SkippedTutorial = true;
    UpdateVideoOffers();
    if (Ingame::Instance)
        Ingame::Instance->ShouldSave = true;
}

void FTUEContext::UnlockScreen()
{
    BuyUnlocked = true;
    SellUnlocked = true;
    HideResearch = false;
    HideEverythingButFactorySelection = false;
}

void FTUEContext::UpdateVideoOffers()
{
    if (!AllowSkip || SkippedTutorial) {
        AllowDoubleSpeed = false;
        AllowDoubleClick = false;
        return;
    }
    // One string chooses the offer, so at most one video shows: "Speed" with a speed bonus already
    // running gives none.
    const QString offer = Constants::Instance->GetRemoteString(u"TutorialPlacement"_s, false, true);
    const BonusManager& bonuses = Ingame::Instance->CoreModel->BonusManager;
    const PlatformManager& platform = *PlatformManager::Instance;
    AllowDoubleSpeed =
        offer == u"Speed" && !bonuses.IsSpeedBonusActive() && platform.IsAdAvailableForPlacement(SPEED_PLACEMENT);
    AllowDoubleClick =
        offer == u"Click" && !bonuses.IsResetBonusActive() && platform.IsAdAvailableForPlacement(CLICK_PLACEMENT);
}

} // namespace wrenfall

#include "moc_FTUEContext.cpp"
