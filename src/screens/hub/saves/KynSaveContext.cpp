#include "screens/hub/saves/KynSaveContext.h"

#include "engine/Log.h"
#include "hub/KynManager.h"
#include "hub/PlatformManager.h"
#include "loca/LocaHelper.h"
#include "model/hub/KynUser.h"
#include "screens/hub/KynContext.h"
#include "screens/hub/saves/KynSaveMetaContext.h"
#include "shell/DataManager.h"
#include "shell/MarlMain.h"
#include "ui/popups/GenericPopupContext.h"

#include <QDateTime>

namespace wrenfall {

KynSaveContext::KynSaveContext(const KynGame& save, KynContext& parent)
    : parent(parent), id(save.id), authToken(save.authToken)
{
    SaveTime = FormatSaveTime(save.lastlogin);
    for (const auto& [key, value] : save.meta)
        Meta.Emplace(key, value);
    IsCurrentSavegame = id == PlatformManager::Instance->UserId();
}

KynSaveContext::~KynSaveContext() = default;

QString KynSaveContext::FormatSaveTime(const QString& lastlogin)
{
    bool isNumber = false;
    const qint64 seconds = lastlogin.toLongLong(&isNumber);
    if (!isNumber)
        return u""_s;
    const QLocale& culture = LocaHelper::Culture();
    const QDateTime time = QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC);
    return culture.toString(time.date(), QLocale::ShortFormat) + u' '
        + culture.toString(time.time(), QLocale::ShortFormat);
}

void KynSaveContext::OnLoad()
{
    Log::Error(u"Loading savegame for id "_s + id);
    if (id == PlatformManager::Instance->UserId())
        return;
    parent.SaveBeforeLeaving([id = id, authToken = authToken] {
        PlatformManager::Instance->ForceNewUser(id, authToken);
        MarlMain::Instance->PopupManager.CloseAllPopups();
    });
}

void KynSaveContext::OnDelete()
{
    GenericConfirmPopupContext::Open(parent.Popups(), DELETE_TITLE, DELETE_TEXT, [&parent = parent, id = id](bool yes) {
        if (!yes)
            return;
        KynManager::Instance->DeleteGame(id, [popups = QPointer(&parent)](const KynUserPtr& user) {
            if (!user && popups)
                GenericPopupContext::Open(popups->Popups(), u"KynError"_s, u"KynDeleteSavegameFail"_s);
        });
    });
}

void KynSaveContext::OnSave()
{
    parent.SaveInProgress = true;
    MarlMain::Instance->DataManager.SaveToCloud([parent = QPointer(&parent)](bool localSuccess, bool cloudSuccess) {
        if (!parent)
            return;
        parent->SaveInProgress = false;
        parent->ShowSaveResult(localSuccess && cloudSuccess);
    });
}

} // namespace wrenfall

#include "moc_KynSaveContext.cpp"
