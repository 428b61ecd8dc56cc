#pragma once

#include "model/GameModel.h"
#include "screens/workshop/GameViewContext.h"
#include "screens/workshop/board/FactoryBaseContext.h"
#include "screens/workshop/buying/MultiBuyContext.h"
#include "screens/workshop/side/ResearchContext.h"
#include "screens/workshop/side/ResearchEntry.h"
#include "shell/Ingame.h"
#include "support/TestGame.h"

#include <gmock/gmock.h>

namespace wrenfall {

/// A workshop with all its panels unlocked, in which wood is made into clubs.
class PanelsFixture : public testing::Test, public TestGame {
protected:
    PanelsFixture() { PlayAs({.Level = 5, .Money = 0, .Factories = {{"Wood", 7}, {"Club", 2}}, .Vendors = 4}); }

    static GameModel& Workshop() { return *Ingame::Instance->GameModel; }
    static GameViewContext& View() { return Ingame::Instance->ActiveView(); }
    static FactoryModel& Factory(const QString& name) { return *Workshop().GetFactory(name); }

    static FactoryBaseContext& Select(const QString& name)
    {
        View().Select(name);
        return *View().SelectedFactoryContext->FactoryContext.value();
    }

    /// None for a product that the research list does not hold.
    static ResearchEntry* Listed(const QString& name)
    {
        return View().ResearchContext->Researchs.Find([&](const ResearchEntry& entry) { return entry.Name == name; });
    }

    /// Lets the screens catch up while the workshop stands still.
    static void Refresh() { View().Update(0); }

    static void SetMoney(double money)
    {
        Workshop().ReplaceMoney(money);
        Refresh();
    }

    static void Click(MultiBuyContext* button, BuyMode mode = BuyMode::Single)
    {
        button->SetCurrentBuyMode(mode);
        button->OnClick();
        button->SetCurrentBuyMode(BuyMode::Single);
        Refresh();
    }
};

} // namespace wrenfall
