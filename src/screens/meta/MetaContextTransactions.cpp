// MetaContext's share in every server operation: the gates before it and the messages after it.

#include "analytics/Tracking.h"
#include "config/Constants.h"
#include "config/Settings.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "loca/Localization.h"
#include "meta/MetaManager.h"
#include "save/BaseStorage.h"
#include "save/UnbiasedTime.h"
#include "screens/meta/MetaContext.h"
#include "screens/workshop/GameViewContext.h"
#include "screens/workshop/PopupContext.h"
#include "shell/Ingame.h"
#include "ui/assets/DrelAssetBundlesLoader.h"

namespace wrenfall {
namespace {

// Decides whether a server operation may start, and tidies up after it. HasNoInternetConnection is
// the outer gate: when connected, it passes the question on to the version gate, which compares
// this build with the server's minimum. DefaultMetaRequestCallback takes the answer, and a failure
// goes through OutOfSyncCallback to ShowTransactionMessage, whose popup the gates use as well.
// That popup's phrase is kept so that RemakeMessages can write it anew. The generic confirmation
// stands apart, with its own texts and callback.
const QString UPDATE_REQUIRED = u"ClientUpdateRequired"_s;

QString Message(const QString& phrase, const QString& formatParam)
{
    // Only a null parameter means none; an empty string that is not null is still filled in.
    return formatParam.isNull() ? Phrase(phrase) : Phrase(phrase, formatParam);
}

} // namespace

// Answers

void MetaContext::DefaultMetaRequestCallback(bool success)
{
    // This cannot be left to ShowTransactionMessage, which is skipped on success and after an
    // integrity error.
    TransactionInProgress = false;
    if (!success)
        OutOfSyncCallback(true);
    Ingame::Instance->Running = true;
}

void MetaContext::ResetRequestCallback(bool success)
{
    // The rest runs after a failure too, so the player ends on the core tab either way.
    DefaultMetaRequestCallback(success);
    Ingame::Instance->ActiveView().PopupContext->OnCloseAllPopups();
    Ingame::Instance->SetActiveGameTab(Ingame::CORE_TAB);
}

void MetaContext::OutOfSyncCallback(bool trackException)
{
    // An integrity error has a message of its own.
    const RemoteStorage& server = BaseStorage::Instance->RemoteStorage;
    if (!server.SavegameIntegrityError)
        ShowTransactionMessage(u"OutOfSyncMessage"_s, {}, false, server.GetVideoCreditPopup);
    if (trackException)
        Tracking::Manager().TrackException(u"MetaOutOfSync"_s, false);
}

// Messages

void MetaContext::ShowTransactionMessage(const QString& messagePhrase, const QString& formatParam, bool openStore,
                                         bool showFreeVideo)
{
    TransactionInProgress = false;
    // Set anew by each message, so a plain message that replaces an update notice also cancels its
    // trip to the store.
    openStoreOnClose = openStore;
    TransactionPopup = true;
    TransactionPopupFreeVideo = showFreeVideo;
    TransactionMessage = Message(messagePhrase, formatParam);
    transactionPhrase = {messagePhrase, formatParam};
}

void MetaContext::RemakeMessages()
{
    if (TransactionPopup && !transactionPhrase.first.isEmpty())
        TransactionMessage = Message(transactionPhrase.first, transactionPhrase.second);
}

void MetaContext::OnCloseFail()
{
    if (MetaManager::TransactionInProgress())
        return;
    TransactionPopup = false;
    TransactionMessage = QString();
    TransactionPopupFreeVideo = false;
    if (openStoreOnClose)
        OpenStorePage();
}

void MetaContext::ShowGenericConfirmation(const QString& messagePhrase, std::function<void(bool)> callback,
                                          const QString& buttonText, const QString& formatParam)
{
    GenericConfirmationPopup = true;
    GenericConfirmationMessage = Message(messagePhrase, formatParam);
    GenericConfirmationButton = Phrase(buttonText);
    genericConfirmCallback = std::move(callback);
}

void MetaContext::AnswerGenericConfirmation(bool confirmed)
{
    GenericConfirmationPopup = false;
    // The member is emptied before the call, so the callback may ask a new question without losing
    // that question's callback, and a second answer to the same question does nothing.
    if (const auto callback = std::exchange(genericConfirmCallback, {}))
        callback(confirmed);
}

void MetaContext::OpenStorePage() const
{
    const Settings& settings = *GameSettings::Instance;
    const QString link = Format(u"{0}?id={1}", settings.StorePage, settings.AndroidPackageName);
    Log::Info(u"Open URL "_s + link);
    Engine::Instance->OpenURL(link);
}

// Gates

bool MetaContext::HasNoInternetConnection(bool showError)
{
    if (BaseStorage::Instance->IsConnectedProperly())
        return NeedsUpdateForServer(showError);
    if (showError)
        ShowTransactionMessage(u"NoInternetError"_s);
    // Silent questions come through here as well, so a failed UnbiasedTime gets another attempt
    // whenever the gate is asked while offline.
    if (UnbiasedTime::Instance->Failed())
        UnbiasedTime::Instance->Initialize();
    return true;
}

bool MetaContext::NeedsUpdateForServer(bool showError)
{
    // Screens ask silently in every frame.
    const QString minVersion = MetaManager::Instance->GetMinVersion();
    // The new minimum is stored in the same step that compares it with the old one, and the
    // versions are parsed again only when it changed. With showError the check must run
    // regardless, because IsOlderThan is what shows the message.
    if (std::exchange(pastMinVersion, minVersion) != minVersion || showError)
        pastResult = IsOlderThan(minVersion, showError);
    return pastResult;
}

bool MetaContext::NeedsUpdateForEvent(bool showError, bool ignoreAssets)
{
    const bool hasFactories = DrelAssetBundlesLoader::LoadEventFactories().has_value();
    if (IsOlderThan(MetaManager::Instance->GetEventVersion(), true))
        return true;
    const bool lacksAssets = !hasFactories && !ignoreAssets;
    if (lacksAssets && showError)
        ShowTransactionMessage(UPDATE_REQUIRED, {}, true);
    return lacksAssets;
}

bool MetaContext::IsOlderThan(const QString& minVersion, bool showError)
{
    // A negative result means that the minimum is newer than this build: "2.1" against a build
    // "2.0.5" gives -1, so the build is too old. An equal version passes, and so does an empty
    // minimum.
    const bool isOlder =
        !minVersion.isEmpty() && CompareVersions(minVersion, Constants::Instance->GetFullVersion()) < 0;
    if (isOlder && showError)
        ShowTransactionMessage(UPDATE_REQUIRED, {}, true);
    return isOlder;
}

int MetaContext::CompareVersions(const QString& first, const QString& second)
{
    const auto numbersOf = [](const QString& version) {
        std::vector<qint64> numbers;
        for (const QString& part : version.split(u'.'))
            numbers.push_back(part.toLongLong());
        return numbers;
    };
    // Parts are compared as numbers from the left: "1.10.0" against "1.9.3" gives -1, since 10
    // exceeds 9, where a text comparison would say the opposite. If one list is the beginning of
    // the other, the shorter counts as older, so "1.2" against "1.2.0" gives 1.
    const auto order = numbersOf(first) <=> numbersOf(second);
    return order < 0 ? 1 : order > 0 ? -1 : 0;
}

} // namespace wrenfall
