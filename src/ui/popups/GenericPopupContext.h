#pragma once

#include "engine/Event.h"
#include "engine/binding/Context.h"

#include <functional>

namespace wrenfall {

class PopupManager;

/// What the two generic popups share: a title, a text and an answer that closes the popup.
class MessagePopupContext : public wrenfall::Context {
    Q_OBJECT
    QML_ANONYMOUS
    BOUND(QString, Title)
    BOUND(QString, Text)

public:
    using ConfirmCallback = std::function<void(bool)>;

    ConfirmCallback OnClosePopup;

protected:
    explicit MessagePopupContext(PopupManager& popupManager);

    /// `text` is a phrase key or else the text itself; `args` fill its {0}, {1} ...
    void SetText(const QString& text, const QStringList& args);
    void Answer(const QString& popup, bool confirmed);

private:
    void ShowText();

    QPointer<QObject> popupManager;
    // Kept, so that a change of language says the text again in the new one.
    QString textKey;
    QStringList textArgs;
    Subscription languageListener;
};

/// A message with one button. The layout translates the title.
class GenericPopupContext : public wrenfall::MessagePopupContext {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    static inline const QString POPUP = u"Generic"_s;

    GenericPopupContext(PopupManager& popupManager, const QString& title, const QString& text,
                        ConfirmCallback onClosePopup = {}, const QStringList& args = {});
    /// Makes one and opens it on `popupManager`.
    static void Open(PopupManager& popupManager, const QString& title, const QString& text,
                     ConfirmCallback onClosePopup = {}, const QStringList& args = {});

    void Replace(const QString& title, const QString& text, const QStringList& args = {});
    Q_INVOKABLE void ClosePopup() { Answer(POPUP, true); }
};

/// A question to confirm or abort. The layout translates the title.
class GenericConfirmPopupContext : public wrenfall::MessagePopupContext {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    static inline const QString POPUP = u"GenericConfirm"_s;

    GenericConfirmPopupContext(PopupManager& popupManager, const QString& title, const QString& text,
                               ConfirmCallback onClosePopup, const QStringList& args = {});
    /// Makes one and opens it on `popupManager`.
    static void Open(PopupManager& popupManager, const QString& title, const QString& text,
                     ConfirmCallback onClosePopup, const QStringList& args = {});

    void Replace(const QString& title, const QString& text, ConfirmCallback onClosePopup, const QStringList& args = {});
    Q_INVOKABLE void OnConfirm() { Answer(POPUP, true); }
    Q_INVOKABLE void OnAbort() { Answer(POPUP, false); }
};

} // namespace wrenfall
