/*
 * Starts a game in a chosen event phase and gives the event tests short ways to its screens and
 * models. The accessors go through Ingame::Instance at each call, so they also hold after a test
 * has started another game.
 */
#pragma once

#include "meta/MetaManager.h"
#include "model/GameModel.h"
#include "screens/meta/EventOverlayContext.h"
#include "screens/meta/MetaContext.h"
#include "screens/meta/events/EventGoalsContext.h"
#include "screens/meta/events/EventRewardsContext.h"
#include "screens/meta/events/EventStartBundle.h"
#include "screens/workshop/GameViewContext.h"
#include "screens/workshop/PopupContext.h"
#include "shell/Ingame.h"
#include "shop/PremiumManager.h"
#include "support/TestGame.h"
#include "support/Tracked.h"

#include <gmock/gmock.h>

namespace wrenfall {

/// A player far enough along for events, with gems for a pass.
class EventsFixture : public testing::Test, public TestGame {
protected:
    void PlayIn(const QString& phase, int medals = 0)
    {
        PlayAs({.Level = 8, .Gems = 200, .Event = phase, .Medals = medals});
        // Gives the overlay time to reach the phase before a test looks at it.
        Pass(2);
    }

    static Ingame& Root() { return *Ingame::Instance; }
    static EventOverlayContext& Overlay() { return *Root().EventOverlayContext; }
    static EventGoalsContext& Goals() { return *Overlay().EventGoals; }
    static MetaContext& Hub() { return *Root().MetaContext; }
    static GameModel& Core() { return *Root().CoreModel; }
    static int Gems() { return PremiumManager::CurrentPremiumCurrency(); }

    /// Lets the answers of the server arrive.
    void Settle()
    {
        // The result of the wait is dropped, so a transaction still open after the limit shows
        // only in the checks that follow.
        PassUntil([] { return !Hub().TransactionInProgress; }, 30);
    }
};

} // namespace wrenfall
