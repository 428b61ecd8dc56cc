/*
 * Brings a player to the blueprints tab and gives tests access to the packs there. ShowPacks comes
 * first, as it starts the game and waits for the packs to arrive; Open and Answered then select
 * one and return it.
 */
#pragma once

#include "meta/MetaManager.h"
#include "screens/meta/MetaContext.h"
#include "screens/shop/packs/BoosterPackContext.h"
#include "screens/shop/packs/BoosterPackRewardEntry.h"
#include "shell/Ingame.h"
#include "support/TestGame.h"

#include <gmock/gmock.h>

namespace wrenfall {

/// A player on the blueprints tab, with the packs that the server deals.
class PackScreenFixture : public testing::Test, public TestGame {
protected:
    // Has to return void, since ASSERT_TRUE can be used in no other kind of function.
    void ShowPacks(const PlayerSetup& setup)
    {
        PlayAs(setup);
        Ingame::Instance->SetActiveGameTab(Ingame::META_TAB);
        ASSERT_TRUE(PassUntil([] { return !Meta().BoosterPacks.IsEmpty(); }));
    }

    static MetaContext& Meta() { return *Ingame::Instance->MetaContext; }

    /// The popup's pack, after the answers so far.
    BoosterPackContext& Open(const QString& typeId)
    {
        Meta().OpenBoosterPack(typeId);
        EXPECT_TRUE(Meta().SelectedBoosterPack.value());
        return *Meta().SelectedBoosterPack.value();
    }

    // Waits until no transaction is running, then selects the pack again, so a test need not rely
    // on a reference from before the answer.
    BoosterPackContext& Answered(const QString& typeId)
    {
        EXPECT_TRUE(PassUntil([] { return !Meta().TransactionInProgress; }));
        Pass(0.2);
        return Open(typeId);
    }

    static BoosterPackRewardEntry& Slot(const BoosterPackContext& pack, int index) { return *pack.Rewards[index]; }

    static int CountHidden(const BoosterPackContext& pack)
    {
        int hidden = 0;
        for (const BoosterPackRewardEntry* slot : pack.Rewards)
            hidden += slot->IsStillHidden ? 1 : 0;
        return hidden;
    }
};

} // namespace wrenfall
