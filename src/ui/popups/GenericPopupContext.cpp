/*
 * Builds the view models of the message popup and the question popup and hands them to the
 * PopupManager, whose target then owns them. The text is kept as a key with arguments and put
 * together again whenever the language changes. A button in the layout ends in Answer, which tells
 * the callback first and then closes the popup by name.
 */
#include "ui/popups/GenericPopupContext.h"

#include "loca/Localization.h"
#include "ui/popups/PopupManager.h"

namespace wrenfall {

MessagePopupContext::MessagePopupContext(PopupManager& popupManager)
    : popupManager(&popupManager), languageListener(Localization::LanguageChanged.Subscribe([this] { ShowText(); }))
{
}

void MessagePopupContext::SetText(const QString& text, const QStringList& args)
{
    // Both are stored before ShowText, which reads them here and again at each change of language.
    textKey = text;
    textArgs = args;
    ShowText();
}

// The phrase is looked up before the placeholders are filled, so the arguments themselves are not
// translated.
void MessagePopupContext::ShowText() { Text = FillPlaceholders(PhraseOr(textKey, textKey), textArgs); }

void MessagePopupContext::Answer(const QString& popup, bool confirmed)
{
    // A copy, since the callback may replace itself.
    if (const ConfirmCallback callback = OnClosePopup)
        callback(confirmed);
    // The pointer turns null when the manager is destroyed, and the cast then gives null as well,
    // so an answer after that only runs the callback.
    if (auto* manager = qobject_cast<PopupManager*>(popupManager))
        manager->ClosePopup(popup);
}

GenericPopupContext::GenericPopupContext(PopupManager& popupManager, const QString& title, const QString& text,
                                         ConfirmCallback onClosePopup, const QStringList& args)
    : MessagePopupContext(popupManager)
{
    OnClosePopup = std::move(onClosePopup);
    Replace(title, text, args);
}

void GenericPopupContext::Open(PopupManager& popupManager, const QString& title, const QString& text,
                               ConfirmCallback onClosePopup, const QStringList& args)
{
    popupManager.OpenPopup(POPUP,
                           MakeOwned<GenericPopupContext>(popupManager, title, text, std::move(onClosePopup), args));
}

// Leaves OnClosePopup alone, so the callback given at the opening also gets the answer to the new
// text. The question popup's Replace takes a new callback instead.
void GenericPopupContext::Replace(const QString& title, const QString& text, const QStringList& args)
{
    Title = title;
    SetText(text, args);
}

GenericConfirmPopupContext::GenericConfirmPopupContext(PopupManager& popupManager, const QString& title,
                                                       const QString& text, ConfirmCallback onClosePopup,
                                                       const QStringList& args)
    : MessagePopupContext(popupManager)
{
    Replace(title, text, std::move(onClosePopup), args);
}

void GenericConfirmPopupContext::Open(PopupManager& popupManager, const QString& title, const QString& text,
                                      ConfirmCallback onClosePopup, const QStringList& args)
{
    popupManager.OpenPopup(
        POPUP, MakeOwned<GenericConfirmPopupContext>(popupManager, title, text, std::move(onClosePopup), args));
}

void GenericConfirmPopupContext::Replace(const QString& title, const QString& text, ConfirmCallback onClosePopup,
                                         const QStringList& args)
{
    Title = title;
    OnClosePopup = std::move(onClosePopup);
    SetText(text, args);
}

} // namespace wrenfall

#include "moc_GenericPopupContext.cpp"
