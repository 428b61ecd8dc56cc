#pragma once

#include "engine/binding/UpdatedContext.h"

namespace wrenfall {

class EmailAuthProvider;
class PlatformManager;
class PopupManager;

/// The four e-mail forms of the hub: sign in, register, ask for a reset code, and set a new password with it. It checks
/// the fields as the player types, and shows what the account service has to say in a generic popup.
class KynEmailContext : public wrenfall::UpdatedContext {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    /// The phrase of the open form's title.
    BOUND(QString, Title, u""_s)
    /// Shows the masked address while signed in.
    BOUND(QString, Mail, u""_s)
    BOUND(QString, Password, u""_s)
    BOUND(QString, PasswordConfirm, u""_s)
    /// The reset code from the letter.
    BOUND(QString, Token, u""_s)
    /// The phrase of the first check that fails on the open form; empty when all pass.
    BOUND(QString, Error, u""_s)
    BOUND(bool, ErrorSet, false)
    BOUND(bool, SignedIn, false)
    BOUND(QString, AuthMethod)
    BOUND(bool, SyncInProgress, false)

public:
    static inline const QString LOGIN_POPUP = u"EmailLogin"_s;
    static inline const QString REGISTRATION_POPUP = u"EmailRegistration"_s;
    static inline const QString RESET_POPUP = u"EmailReset"_s;
    static inline const QString TOKEN_RESET_POPUP = u"EmailTokenReset"_s;
    /// The popups that the hub's manager must know.
    static QStringList Popups() { return {LOGIN_POPUP, REGISTRATION_POPUP, RESET_POPUP, TOKEN_RESET_POPUP}; }

    /// `popups` is the hub's manager, on which the forms open.
    KynEmailContext(PopupManager& popups, PlatformManager& platform);

    void Update(float elapsed) override;

    /// Signs out instead while signed in.
    Q_INVOKABLE void OnOpenLogin();
    Q_INVOKABLE void OnLogout();
    Q_INVOKABLE void ClosePopups();
    Q_INVOKABLE void OnOpenRegistration();
    Q_INVOKABLE void OnOpenPasswordReset();
    Q_INVOKABLE void OnOpenPasswordTokenReset();
    Q_INVOKABLE void OnLogin();
    /// Asks for the code, and moves on to the form that takes it without waiting for the answer.
    Q_INVOKABLE void OnResetPassword();
    Q_INVOKABLE void OnConfirmResetPassword();
    Q_INVOKABLE void OnRegister();

private:
    void Open(const QString& title, bool& mode, const QString& popup);
    /// The key of the first failing check of the open form, or an empty text.
    QString FirstError() const;
    void ShowProviderMessage();

    PopupManager& popups;
    PlatformManager& platform;
    /// None when the e-mail entry of the platform is of another kind.
    EmailAuthProvider* const provider;
    bool inLogin = false;
    bool inRegistration = false;
    bool inPasswordReset = false;
    bool inPasswordTokenReset = false;
};

} // namespace wrenfall
