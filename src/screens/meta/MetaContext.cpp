#include "screens/meta/MetaContext.h"

#include "config/Constants.h"
#include "loca/Localization.h"
#include "meta/MetaManager.h"
#include "save/UnbiasedTime.h"
#include "ui/assets/DrelAssetBundlesLoader.h"

#include <QVersionNumber>

namespace wrenfall {

void MetaContext::Update(float) { KynAvailable = !UnbiasedTime::Instance->Failed(); }

bool MetaContext::HandleBackButton()
{
    if (!TransactionPopup)
        return false;
    OnCloseFail();
    return true;
}

void MetaContext::ShowTransactionMessage(const QString& messagePhrase, const QString& formatParam, bool openStore,
                                         bool showFreeVideo)
{
    TransactionInProgress = false;
    openStoreOnClose = openStore;
    TransactionPopup = true;
    TransactionPopupFreeVideo = showFreeVideo;
    TransactionMessage = formatParam.isNull() ? Phrase(messagePhrase) : Phrase(messagePhrase, formatParam);
}

void MetaContext::OnCloseFail()
{
    if (MetaManager::Instance->BlockCalls())
        return;
    TransactionPopup = false;
    TransactionMessage = QString();
    TransactionPopupFreeVideo = false;
}

bool MetaContext::NeedsUpdateForEvent(bool showError, bool ignoreAssets)
{
    const bool isTooOld = QVersionNumber::fromString(Constants::Instance->GetFullVersion())
        < QVersionNumber::fromString(MetaManager::Instance->GetEventVersion());
    const bool lacksAssets = !ignoreAssets && !DrelAssetBundlesLoader::LoadEventFactories();
    if (isTooOld || (lacksAssets && showError))
        ShowTransactionMessage(u"ClientUpdateRequired"_s, {}, true);
    return isTooOld || lacksAssets;
}

} // namespace wrenfall

#include "moc_MetaContext.cpp"
