/*
 * Moves the tutorial to chosen steps and checks what its overlay offers and hides there. Each test
 * starts a game, jumps with GoToStep and reads the flags of the FTUEContext, which follow the
 * model's step in the frames that GoToStep runs. The offer ends either when its booster starts or
 * when the tutorial is skipped.
 */
#include "model/GameModel.h"
#include "screens/workshop/FTUEContext.h"
#include "screens/workshop/GameViewContext.h"
#include "screens/workshop/tutorial/TutorialVideoReward.h"
#include "shell/Ingame.h"
#include "support/TestGame.h"

#include <gmock/gmock.h>

namespace wrenfall {
namespace {

class TutorialOverlay : public testing::Test, public TestGame {
protected:
    static FTUEContext& Overlay() { return *Ingame::Instance->ActiveView().FTUEContext; }
    static GameModel& Workshop() { return *Ingame::Instance->CoreModel; }

    void GoToStep(FTUEManager::Step step)
    {
        // Set directly, so the steps between are not played through.
        Workshop().FTUEManager.CurrentStep = step;
        Frame();
        Frame();
    }
};

TEST_F(TutorialOverlay, TheSpeedVideoIsOfferedFromTheSkippableStepsUntilItsBoosterRuns)
{
    Play();
    GoToStep(FTUEManager::Step::DragUnits);
    EXPECT_FALSE(Overlay().AllowDoubleSpeed) << "no offer before the player may skip";

    GoToStep(FTUEManager::Step::BuyArrows);
    ASSERT_TRUE(Overlay().TutorialIncomplete);
    EXPECT_TRUE(Overlay().AllowDoubleSpeed);
    EXPECT_FALSE(Overlay().AllowDoubleClick) << "the remote setting chose the speed video";

    // Grants the reward without a video being played; the next frame has to withdraw the offer.
    Overlay().DoubleSpeedReward->OnRewardValidated();
    Frame();
    EXPECT_TRUE(Workshop().BonusManager.IsSpeedBonusActive());
    EXPECT_FALSE(Overlay().AllowDoubleSpeed);
}

TEST_F(TutorialOverlay, SkippingEndsTheOffersAndUnlocksTheScreen)
{
    Play();
    GoToStep(FTUEManager::Step::BuyArrows);
    ASSERT_TRUE(Overlay().AllowDoubleSpeed);

    Overlay().OnSkipTutorial();
    EXPECT_FALSE(Overlay().AllowDoubleSpeed);
    EXPECT_FALSE(Overlay().TutorialIncomplete);
    EXPECT_TRUE(Overlay().BuyUnlocked && Overlay().SellUnlocked);
    EXPECT_FALSE(Overlay().HideResearch || Overlay().HideEverythingButFactorySelection);
}

} // namespace
} // namespace wrenfall
