#pragma once

#include "engine/binding/Context.h"
#include "model/FTUEManager.h"

Q_MOC_INCLUDE("screens/workshop/tutorial/TutorialVideoReward.h")

namespace wrenfall {

class TutorialVideoReward;

/// Turns the tutorial's step into what the screen says, hides and locks. Only the layouts enforce the locks.
class FTUEContext : public wrenfall::Context {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    /// The guided introduction runs, and was not skipped. It follows the step a frame late.
    BOUND(bool, TutorialIncomplete, true)
    BOUND(bool, HideEverythingButFactorySelection, true)
    BOUND(bool, HideResearch, true)
    BOUND(bool, SellUnlocked, false)
    BOUND(bool, BuyUnlocked, false)
    BOUND(bool, AllowSkip, false)
    /// Also true once the introduction is over.
    BOUND(bool, SkippedTutorial, false)
    /// The two videos on offer during the introduction.
    BOUND(bool, AllowDoubleSpeed, false)
    BOUND(bool, AllowDoubleClick, false)
    /// What the two videos pay.
    BOUND_CHILD(TutorialVideoReward, DoubleSpeedReward)
    BOUND_CHILD(TutorialVideoReward, DoubleClickReward)

    // Each of the levels after the first lifts one of these.
    BOUND(bool, ResearchBlocked, false)
    BOUND(bool, VendorsBlocked, false)
    BOUND(bool, BlueprintsBlocked, false)
    BOUND(bool, AutoBuildBlocked, false)
    BOUND(bool, ExpeditionsBlocked, false)

    /// A phrase key, or none.
    BOUND(QString, InstructionText)
    BOUND(int, CurrentStep, 0)
    BOUND(int, MaxSteps, static_cast<int>(FTUEManager::Step::Part1Completed))

public:
    explicit FTUEContext(const FTUEManager& manager);
    ~FTUEContext() override;

    void Update(float elapsed);
    /// Toggles: a second call brings the instructions back.
    Q_INVOKABLE void OnSkipTutorial();

private:
    using Step = FTUEManager::Step;

    void ApplyStep();
    void Instruct();
    void CompleteIntroduction();
    void UnlockScreen();
    void UpdateVideoOffers();

    const FTUEManager& manager;
    /// The one that the flags show.
    Step currentStep = Step::Completed;
};

} // namespace wrenfall
