#pragma once

#include "engine/binding/Context.h"

namespace wrenfall {

/// Everything above the two workshops: the dynasty, the shops, the options and their popups.
class MetaContext : public wrenfall::Context {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    /// The hint that a second press of the back key quits.
    BOUND(bool, ShowQuitWithBack, false)
    BOUND(bool, KynAvailable, false)
    BOUND(bool, BlueprintEditMode, false)
    BOUND(bool, TransactionInProgress, false)
    BOUND(bool, TransactionPopup, false)
    BOUND(bool, TransactionPopupFreeVideo, false)
    BOUND(QString, TransactionMessage)

public:
    void Update(float elapsed);
    /// True when the key closed something.
    bool HandleBackButton();
    void StopBlueprintEditMode() { BlueprintEditMode = false; }

    void SetTransactionInProgress(bool inProgress) { TransactionInProgress = inProgress; }
    /// `formatParam`, unless it is none, fills the phrase's {0}.
    void ShowTransactionMessage(const QString& messagePhrase, const QString& formatParam = {}, bool openStore = false,
                                bool showFreeVideo = false);
    Q_INVOKABLE void OnCloseFail();

    /// The active event needs a newer build, or one that ships its factories.
    bool NeedsUpdateForEvent(bool showError, bool ignoreAssets);

private:
    bool openStoreOnClose = false;
};

} // namespace wrenfall
