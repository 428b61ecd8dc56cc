/*
 * Drives the e-mail forms over one shared set of fields. Open switches to a form by setting its
 * mode flag, and Update then checks the fields by that flag, shows the provider's messages and
 * hands the address and password to the provider. The actions start a request and close the popups
 * without waiting; its outcome reaches the player through the provider's message flags, as the
 * callbacks only write to the log.
 */
#include "screens/hub/signin/KynEmailContext.h"

#include "engine/Log.h"
#include "hub/PlatformManager.h"
#include "hub/signin/EmailAuthProvider.h"
#include "ui/popups/GenericPopupContext.h"
#include "ui/popups/PopupManager.h"

namespace wrenfall {
namespace {

QString MailError(const QString& mail)
{
    if (mail.isEmpty())
        return u"EmailEmpty"_s;
    return EmailAuthProvider::IsValidEmail(mail) ? QString() : u"EmailNotValid"_s;
}

QString PasswordError(const QString& password)
{
    if (password.isEmpty())
        return u"EmailPasswordEmpty"_s;
    return EmailAuthProvider::IsValidPassword(password) ? QString() : u"EmailPasswordNotValid"_s;
}

// After a password check has passed, only the repeated one can still be empty here: "abc" against
// an empty text gives EmailPasswordEmpty, against "abd" EmailPasswordNoMatch.
QString MatchError(const QString& password, const QString& repeated)
{
    if (password.isEmpty() || repeated.isEmpty())
        return u"EmailPasswordEmpty"_s;
    return password == repeated ? QString() : u"EmailPasswordNoMatch"_s;
}

/// The first of the checks that fails.
QString FirstOf(std::initializer_list<std::function<QString()>> checks)
{
    // The checks run in the order given and stop at the first failure, so the later ones are not
    // evaluated.
    for (const auto& check : checks) {
        if (QString error = check(); !error.isEmpty())
            return error;
    }
    return {};
}

} // namespace

KynEmailContext::KynEmailContext(PopupManager& popups, PlatformManager& platform)
    : popups(popups), platform(platform),
      provider(dynamic_cast<EmailAuthProvider*>(platform.AuthProviders.Find(AuthProviderKey::EMAIL)))
{
    AuthMethod = AuthProviderKey::EMAIL;
}

void KynEmailContext::Update(float)
{
    // Without a provider the sign-in state and the errors stay as they were.
    if (!provider)
        return;
    SignedIn = provider->IsSignedIn();
    // Before the checks and the hand-over below, which both read Mail.
    if (SignedIn)
        Mail = provider->Username();

    Error = FirstError();
    ErrorSet = !Error.value().isEmpty();
    ShowProviderMessage();
    SyncInProgress = provider->SyncInProgress();
    // The sign-in call passes only the method's key, so the typed address and password have to be
    // put on the provider here, ahead of it.
    provider->CurrentEmail = Mail;
    provider->CurrentPassword = Password;
}

QString KynEmailContext::FirstError() const
{
    // The lambdas below capture these copies by reference and run before the method returns.
    const QString mail = Mail;
    const QString password = Password;
    const QString repeated = PasswordConfirm;
    const QString token = Token;
    const auto mailCheck = [&] { return MailError(mail); };
    const auto passwordCheck = [&] { return PasswordError(password); };
    const auto matchCheck = [&] { return MatchError(password, repeated); };
    // At most one mode is set, since Open clears all of them first. With a valid address, an empty
    // code and an empty password, the token form reports EmailTokenNotValid, because the code is
    // checked before the password.
    if (inLogin)
        return FirstOf({mailCheck, passwordCheck});
    if (inPasswordReset)
        return FirstOf({mailCheck});
    if (inPasswordTokenReset)
        return FirstOf({mailCheck, [&] { return token.isEmpty() ? u"EmailTokenNotValid"_s : QString(); }, passwordCheck,
                        matchCheck});
    if (inRegistration)
        return FirstOf({mailCheck, passwordCheck, matchCheck});
    // No form is open, so there is nothing to report and the last error is cleared.
    return {};
}

/// Each message once: the provider forgets it when it is shown.
void KynEmailContext::ShowProviderMessage()
{
    if (!provider->ErrorDisplayed && !provider->InfoDisplayed)
        return;
    // Errors and notices share one message text; when both flags are set, the error's title wins.
    const QString title = provider->ErrorDisplayed ? u"KYNError"_s : u"EmailRegistrationTitle"_s;
    GenericPopupContext::Open(popups, title, provider->ErrorMessage);
    // Left set, the flags would open the same popup again at the next update.
    provider->ErrorDisplayed = provider->InfoDisplayed = false;
    provider->ErrorMessage.clear();
}

void KynEmailContext::OnOpenLogin()
{
    if (SignedIn) {
        OnLogout();
        Log::Info(u"Email Logout"_s);
        return;
    }
    Open(u"EmailLoginTitle"_s, inLogin, LOGIN_POPUP);
}

void KynEmailContext::OnLogout()
{
    // While signed in, the field showed the masked address, which is no address to sign in with again.
    if (SignedIn)
        Mail = u""_s;
    platform.SocialSignOut(AuthMethod);
}

void KynEmailContext::ClosePopups()
{
    // The modes go with the popups; otherwise Update would go on checking a form that is closed.
    // The manager closes all its popups, not just the e-mail forms.
    inLogin = inRegistration = inPasswordReset = inPasswordTokenReset = false;
    popups.CloseAllPopups();
}

void KynEmailContext::OnOpenRegistration() { Open(u"EmailRegistrationTitle"_s, inRegistration, REGISTRATION_POPUP); }

void KynEmailContext::OnOpenPasswordReset() { Open(u"EmailPasswordResetTitle"_s, inPasswordReset, RESET_POPUP); }

void KynEmailContext::OnOpenPasswordTokenReset()
{
    Open(u"EmailTokenResetTitle"_s, inPasswordTokenReset, TOKEN_RESET_POPUP);
}

void KynEmailContext::Open(const QString& title, bool& mode, const QString& popup)
{
    Title = title;
    ClosePopups();
    // A form carries the address on, and starts without the passwords and the code typed into another.
    Password = u""_s;
    PasswordConfirm = u""_s;
    Token = u""_s;
    // Has to follow ClosePopups, which resets this very flag through the member that it refers to.
    mode = true;
    popups.OpenPopup(popup, this);
}

void KynEmailContext::OnLogin()
{
    platform.SocialSignIn(AuthMethod);
    ClosePopups();
}

void KynEmailContext::OnResetPassword()
{
    if (provider) {
        provider->ForgotPassword(
            Mail, [] { Log::Info(u"Failed Reset"_s); }, [] { Log::Info(u"Success Reset"_s); });
    }
    ClosePopups();
    // The form for the code opens whether or not the request succeeds, and Mail is kept for it.
    OnOpenPasswordTokenReset();
}

void KynEmailContext::OnConfirmResetPassword()
{
    if (provider) {
        provider->ConfirmForgotPassword(
            Mail, Token, Password, [] { Log::Info(u"Failed CReset"_s); }, [] { Log::Info(u"Success CReset"_s); });
    }
    ClosePopups();
}

void KynEmailContext::OnRegister()
{
    if (provider) {
        provider->TrySignupRequest(
            Mail, Password, [] { Log::Info(u"Failed Register"_s); }, [] { Log::Info(u"Success Register"_s); });
    }
    ClosePopups();
}

} // namespace wrenfall

#include "moc_KynEmailContext.cpp"
