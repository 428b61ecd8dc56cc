#include "screens/meta/resets/HardResetContext.h"

#include "engine/Log.h"
#include "meta/MetaManager.h"
#include "screens/meta/MetaContext.h"
#include "shell/DrelMain.h"
#include "shell/Ingame.h"

namespace wrenfall {

void HardResetContext::OnHardReset()
{
    Ingame::Instance->Running = false;
    Ingame::Instance->MetaContext->SetTransactionInProgress(true);
    MetaManager::Instance->ExecuteHardReset(Guarded([this](bool success) { OnHardResetDone(success); }));
    // A guest's reset has answered already; then the game is on its way out anyway.
    MetaManager::Instance->SetBlockCalls(true);
}

void HardResetContext::OnHardResetDone(bool success)
{
    MetaContext& meta = *Ingame::Instance->MetaContext;
    if (!success) {
        // The game goes on as it was, and says that nothing was deleted.
        MetaManager::Instance->SetBlockCalls(false);
        Ingame::Instance->Running = true;
        Log::Error(u"Hard reset failed"_s);
        meta.ShowTransactionMessage(u"HardResetFailed"_s);
        return;
    }
    // Forgetting the user lifted the block; a save now would only fail on the deleted files.
    MetaManager::Instance->SetBlockCalls(true);
    Log::Info(u"Hard reset executed!"_s);
    meta.ShowTransactionMessage(u"HardResetComplete"_s);
    quitCountdown = QUIT_DELAY;
}

void HardResetContext::Update(float elapsed)
{
    if (quitCountdown <= 0)
        return;
    quitCountdown -= elapsed;
    if (quitCountdown <= 0) {
        Log::Info(u"Application quit!"_s);
        DrelMain::Instance->Quit();
    }
}

void HardResetContext::OnCancel() { Ingame::Instance->MetaContext->OnHardResetClosed(); }

} // namespace wrenfall

#include "moc_HardResetContext.cpp"
