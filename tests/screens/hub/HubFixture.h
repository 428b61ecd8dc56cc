#pragma once

#include "hub/PlatformManager.h"
#include "screens/hub/KynContext.h"
#include "screens/hub/saves/KynSaveContext.h"
#include "screens/hub/saves/KynSavesContext.h"
#include "screens/meta/MetaContext.h"
#include "shell/DrelMain.h"
#include "shell/Ingame.h"
#include "support/TestGame.h"
#include "ui/popups/GenericPopupContext.h"

#include <gmock/gmock.h>

namespace wrenfall {

/// A registered player whose hub account lists this device's save.
class HubFixture : public testing::Test, public TestGame {
protected:
    HubFixture() { PlayUntilListed({.Level = 3}); }

    void PlayUntilListed(const PlayerSetup& setup)
    {
        PlayerId = PlayAs(setup);
        PassUntil([] { return Saves().Count() > 0; }, 10);
        Pass(3); // until the game takes a player's save
    }

    static KynContext& Overlay() { return *Ingame::Instance->MetaContext->kynContext; }
    static PopupManager& Popups() { return Overlay().Popups(); }
    static Collection<KynSaveContext>& Saves() { return Overlay().SaveGames->Saves; }
    static PlatformManager& Platform() { return *PlatformManager::Instance; }

    /// The title of the message on the overlay; none when none is open.
    static QString Message()
    {
        if (!Ingame::Instance)
            return {};
        const PopupTarget* target = Popups().Target(GenericPopupContext::POPUP);
        const auto* message = target->IsOpen ? qobject_cast<GenericPopupContext*>(target->Content.value()) : nullptr;
        return message ? message->Title.value() : QString();
    }

    /// Answers the question on the overlay.
    void Answer(bool confirmed)
    {
        const PopupTarget* target = Popups().Target(GenericConfirmPopupContext::POPUP);
        ASSERT_TRUE(target->IsOpen);
        auto* question = qobject_cast<GenericConfirmPopupContext*>(target->Content.value());
        confirmed ? question->OnConfirm() : question->OnAbort();
        Pass(1);
    }

    /// Until the game runs again after a failed save, and has saved since.
    void PassUntilSaved()
    {
        const int saves = DrelMain::Instance->Saves.NumSaves();
        PassUntil(
            [saves] { return DrelMain::Instance->Saves.NumSaves() > saves && DrelMain::Instance->IsGameRunning(); });
    }

    QString PlayerId;
};

} // namespace wrenfall
