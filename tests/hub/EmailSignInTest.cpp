/*
 * Checks sign-in by e-mail, from the rules for passwords and addresses and the password proof up
 * to whole sign-ins against a running backend. The fixture starts the game, and its helpers issue
 * one request each, pass frames until it reports, and return whether it succeeded. TakeMessage()
 * then tells which message the player would have seen, and closes it. Reset codes are read from
 * the mails that the server writes to its outbox file. Sign-in state lives in the preferences and
 * on the server, which is why tests restart the game, change the device or take the server down in
 * between.
 */
#include "hub/KynManager.h"
#include "hub/PlatformManager.h"
#include "hub/signin/EmailAuthProvider.h"
#include "loca/Localization.h"
#include "platform/accounts/PasswordProof.h"
#include "screens/hub/KynContext.h"
#include "screens/hub/signin/KynEmailContext.h"
#include "screens/meta/MetaContext.h"
#include "shell/Ingame.h"
#include "support/TestGame.h"
#include "support/Tracked.h"
#include "ui/popups/GenericPopupContext.h"
#include "ui/popups/PopupManager.h"

#include <QFile>
#include <QRegularExpression>

#include <gmock/gmock.h>
#include <openssl/bn.h>

namespace wrenfall {
namespace {

using namespace testing;

const QString MAIL = u"ada.lovelace@example.org"_s;
const QString PASSWORD = u"Engine#1843"_s;

TEST(EmailRules, PasswordsAddressesHashesAndMasks)
{
    // Seven characters are too few and eight will do. The other filled cases are long enough but
    // lack one kind each: a digit, a capital, a small letter, a symbol.
    struct PasswordCase {
        const char* Password;
        bool Valid;
    };
    for (const auto& [password, valid] : std::initializer_list<PasswordCase>{{"Ab1#xyz", false},
                                                                             {"Ab1#xyzw", true},
                                                                             {"Abc#defghij", false},
                                                                             {"ab1#defgh", false},
                                                                             {"AB1#DEFGH", false},
                                                                             {"Ab1defghij", false},
                                                                             {"", false}})
        EXPECT_EQ(EmailAuthProvider::IsValidPassword(ToText(password)), valid) << password;

    EXPECT_TRUE(EmailAuthProvider::IsValidEmail(MAIL));
    EXPECT_TRUE(EmailAuthProvider::IsValidEmail(u"a@b"_s));
    for (const char* address : {"", "ada", "ada@", "@example.org", "ada @example.org", "ada@exa mple.org", "a@b@c"})
        EXPECT_FALSE(EmailAuthProvider::IsValidEmail(ToText(address))) << address;

    EXPECT_EQ(EmailAuthProvider::GetHashString(u"abc"_s), u"900150983CD24FB0D6963F7D28E17F72"_s);
    // Half of the part before the @ is shown, at most six letters, then the last five of the
    // address: 4 letters leave "ab", 20 leave "abcdef". Without an @ no beginning is shown.
    EXPECT_EQ(EmailAuthProvider::MaskedAddress(u"abcd@example.com"_s), u"ab...e.com"_s);
    EXPECT_EQ(EmailAuthProvider::MaskedAddress(u"abcdefghijklmnopqrst@example.org"_s), u"abcdef...e.org"_s);
    EXPECT_EQ(EmailAuthProvider::MaskedAddress(u"nobody"_s), u"...ody"_s);
}

TEST(PasswordProof, BothSidesAgreeOnlyOnTheRightPassword)
{
    BIGNUM* prime = nullptr;
    // BN_hex2bn() allocates the number when given a null pointer and returns 0 on failure; the
    // caller frees it.
    ASSERT_GT(BN_hex2bn(&prime, PasswordProof::GroupPrime().toLatin1().constData()), 0);
    BIGNUM* half = BN_dup(prime);
    // The prime p is odd, so shifting it right by one bit gives (p - 1) / 2, which must be prime
    // as well.
    BN_rshift1(half, half);
    // BN_check_prime() returns -1 on an error, so only 1 counts as prime.
    EXPECT_EQ(BN_check_prime(prime, nullptr, nullptr), 1);
    EXPECT_EQ(BN_check_prime(half, nullptr, nullptr), 1) << "the prime is a safe one";
    BN_free(prime);
    BN_free(half);

    const QString pool = u"Wr3nF4llP"_s;
    const QString salt = PasswordProof::NewSalt();
    // The server's side works from this verifier and never needs the password itself.
    const QString verifier = PasswordProof::Verifier(pool, u"user7"_s, u"secret"_s, salt);
    const QString serverSecret = PasswordProof::NewSecret();
    const QString serverPublic = PasswordProof::ServerPublicValue(verifier, serverSecret);
    const QString clientSecret = PasswordProof::NewSecret();
    const QString clientPublic = PasswordProof::PublicValue(clientSecret);

    // Each side combines its own secret with the other's public value; the client adds the
    // password, the server the verifier. The keys agree only if the verifier was made from that
    // password.
    const QByteArray serverKey = PasswordProof::ServerKey(verifier, serverSecret, clientPublic, serverPublic);
    const auto clientKey = [&](const QString& password) {
        return PasswordProof::ClientKey(pool, u"user7"_s, password, salt, clientSecret, clientPublic, serverPublic);
    };
    EXPECT_EQ(serverKey.size(), 16);
    EXPECT_EQ(clientKey(u"secret"_s), serverKey);
    EXPECT_NE(clientKey(u"Secret"_s), serverKey);
    // A public value of 0, or of the prime itself, is 0 modulo the prime and would give a key that
    // does not depend on the password. An empty key stands for the refusal.
    EXPECT_TRUE(PasswordProof::ServerKey(verifier, serverSecret, u"0"_s, serverPublic).isEmpty());
    EXPECT_TRUE(PasswordProof::ServerKey(verifier, serverSecret, PasswordProof::GroupPrime(), serverPublic).isEmpty());
    // "zz" is no hexadecimal number, and the client refuses it in the same way.
    EXPECT_TRUE(
        PasswordProof::ClientKey(pool, u"user7"_s, u"secret"_s, salt, clientSecret, clientPublic, u"zz"_s).isEmpty());
}

/// The real provider against the user pool of the real backend.
class EmailSignIn : public Test, public TestGame {
protected:
    void SetUp() override { Play(); }

    // Looked up at each call, so that no test holds on to a provider across Restart() or
    // UseDevice().
    static EmailAuthProvider& Provider()
    {
        auto* provider =
            dynamic_cast<EmailAuthProvider*>(PlatformManager::Instance->AuthProviders.Find(AuthProviderKey::EMAIL));
        // Throwing ends the test with a clear reason, where a null provider would crash it.
        if (!provider)
            throw Error(u"The game has no e-mail sign-in"_s);
        return *provider;
    }

    /// The message that the hub's e-mail forms showed for the provider, by its key, which is then closed.
    static QString TakeMessage()
    {
        KynContext& overlay = *Ingame::Instance->MetaContext->kynContext;
        overlay.EmailAuth->Update(0); // as the shown forms do
        PopupManager& popups = overlay.Popups();
        if (!popups.IsTopPopup(GenericPopupContext::POPUP))
            return u"none"_s;
        const auto* message = qobject_cast<GenericPopupContext*>(popups.Target(GenericPopupContext::POPUP)->Content);
        popups.CloseAllPopups();
        // The shown text is compared with the phrase of each key. A text outside this list is
        // returned as it stands, so that a failed comparison shows it.
        for (const char* key : {"EmailAuthTokenSent", "EmailErrorEmailUsed", "EmailErrorBadPassword",
                                "EmailErrorUserNotFound", "EmailErrorWrongPassword", "EmailErrorUnhandled"}) {
            if (message->Text.value() == Phrase(ToText(key)))
                return ToText(key);
        }
        return message->Text;
    }

    /// Runs one of the provider's requests and tells which of its two ends it reached.
    bool Run(const std::function<void(EmailAuthProvider::Done, EmailAuthProvider::Done)>& request)
    {
        // Empty until one of the two callbacks has run, which keeps "not yet answered" apart from
        // "failed".
        std::optional<bool> succeeded;
        // The failure callback comes first and the success callback second, as in the provider's
        // own requests.
        request([&] { succeeded = false; }, [&] { succeeded = true; });
        EXPECT_TRUE(Provider().SyncInProgress());
        EXPECT_TRUE(PassUntil([&] { return succeeded.has_value(); }));
        // The provider is expected to be idle only a frame after its callback, not within it.
        Frame();
        EXPECT_FALSE(Provider().SyncInProgress());
        return succeeded.value_or(false);
    }

    bool SignUp(const QString& mail, const QString& password)
    {
        return Run([&](auto failed, auto done) { Provider().TrySignupRequest(mail, password, failed, done); });
    }

    /// As the screen does: the fields, then the platform's sign-in, which ends with a hub login.
    bool SignIn(const QString& mail, const QString& password)
    {
        std::optional<bool> finished;
        // Subscribed before the sign-in starts, so that no report can be missed; the subscription
        // ends with this function, as does the local it writes to.
        const Subscription report = Provider().OnAuthenticationFinished.Subscribe([&](bool ok) { finished = ok; });
        Provider().CurrentEmail = mail;
        Provider().CurrentPassword = password;
        PlatformManager::Instance->SocialSignIn(AuthProviderKey::EMAIL);
        EXPECT_TRUE(PassUntil([&] { return finished.has_value(); }));
        // The report can come before the hub login is through, and callers read HubAccount() right
        // after this.
        Pass(2);
        return finished.value_or(false);
    }

    QString Outbox() const
    {
        // The outbox lies beside the server's database. If it cannot be opened, the result is an
        // empty text, as if no mail had been sent.
        QFile outbox(QFileInfo(Server.DatabasePath()).dir().filePath(u"mail-outbox.txt"_s));
        return outbox.open(QIODevice::ReadOnly) ? QString::fromUtf8(outbox.readAll()) : QString();
    }

    QString LastResetCode() const
    {
        // The outbox keeps earlier mails too, so the last match is the code that was asked for
        // most recently.
        static const QRegularExpression code(u"new password: (\\d{6})"_s);
        auto matches = code.globalMatch(Outbox());
        QString last;
        while (matches.hasNext())
            last = matches.next().captured(1);
        return last;
    }

    static QString HubAccount() { return KynManager::Instance->KynUser ? KynManager::Instance->KynUser->id : u""_s; }
};

TEST_F(EmailSignIn, AnAccountSignsInOnEveryDeviceAndStaysSignedInAcrossStarts)
{
    EXPECT_FALSE(Provider().IsSignedIn());
    EXPECT_FALSE(Provider().GetAuthenticationLogin());

    ASSERT_TRUE(SignUp(MAIL, PASSWORD));
    EXPECT_EQ(TakeMessage(), u"EmailAuthTokenSent"_s);
    EXPECT_TRUE(Outbox().contains(u"To: "_s + MAIL));
    // The address is the same one in capitals, so case must not allow a second account.
    EXPECT_FALSE(SignUp(MAIL.toUpper(), PASSWORD));
    EXPECT_EQ(TakeMessage(), u"EmailErrorEmailUsed"_s);

    EXPECT_FALSE(SignIn(MAIL, u"Engine#1844"_s));
    EXPECT_EQ(TakeMessage(), u"EmailErrorBadPassword"_s);
    EXPECT_FALSE(SignIn(u"nobody@example.org"_s, PASSWORD));
    EXPECT_EQ(TakeMessage(), u"EmailErrorUserNotFound"_s);
    // Neither failed try may leave a sign-in behind.
    EXPECT_FALSE(Provider().IsSignedIn());

    ASSERT_TRUE(SignIn(MAIL, PASSWORD));
    EXPECT_TRUE(Provider().IsSignedIn());
    EXPECT_EQ(Provider().Username(), u"ada.lo...e.org"_s);
    const auto login = Provider().GetAuthenticationLogin();
    ASSERT_TRUE(login);
    EXPECT_EQ(login->authMethod, u"email"_s);
    // Kept for comparison after the restart and on the second device.
    const QString account = HubAccount();
    EXPECT_FALSE(account.isEmpty());
    EXPECT_FALSE(Tracked().filter(u"SignInMail"_s).isEmpty());

    Restart();
    PassUntilRunning();
    EXPECT_TRUE(Provider().IsSignedIn());
    EXPECT_EQ(Provider().Username(), u"ada.lo...e.org"_s);
    ASSERT_TRUE(Provider().GetAuthenticationLogin()) << "signed in again with the refresh token";
    EXPECT_EQ(HubAccount(), account);

    // The second device has nothing stored, so only the server can lead it to the same account.
    UseDevice(u"second"_s);
    Play();
    EXPECT_FALSE(Provider().IsSignedIn());
    ASSERT_TRUE(SignIn(MAIL, PASSWORD));
    EXPECT_EQ(HubAccount(), account) << "the address leads to the same hub account";
}

TEST_F(EmailSignIn, AResetCodeSetsANewPasswordAndEndsTheOldSignIns)
{
    ASSERT_TRUE(SignUp(MAIL, PASSWORD));
    ASSERT_TRUE(SignIn(MAIL, PASSWORD));

    EXPECT_FALSE(Run([](auto failed, auto done) { Provider().ForgotPassword(u"nobody@example.org"_s, failed, done); }));
    EXPECT_EQ(TakeMessage(), u"EmailErrorUserNotFound"_s);
    ASSERT_TRUE(Run([](auto failed, auto done) { Provider().ForgotPassword(MAIL, failed, done); }));
    const QString code = LastResetCode();
    ASSERT_EQ(code.size(), 6);

    // Never equal to the real code, even if that happens to be 123456.
    const QString wrongCode = code == u"123456" ? u"654321"_s : u"123456"_s;
    EXPECT_FALSE(Run([&](auto failed, auto done) {
        Provider().ConfirmForgotPassword(MAIL, wrongCode, u"Babbage#1791"_s, failed, done);
    }));
    // A wrong reset code is reported under this key, while a wrong password at sign-in gives
    // EmailErrorBadPassword.
    EXPECT_EQ(TakeMessage(), u"EmailErrorWrongPassword"_s);
    ASSERT_TRUE(Run([&](auto failed, auto done) {
        Provider().ConfirmForgotPassword(MAIL, code, u"Babbage#1791"_s, failed, done);
    }));
    EXPECT_EQ(TakeMessage(), u"none"_s);

    std::optional<bool> relogin;
    const Subscription report = Provider().OnAuthenticationFinished.Subscribe([&](bool ok) { relogin = ok; });
    // Signs in again from the stored refresh token, without the password.
    Provider().ReAddLogin();
    ASSERT_TRUE(PassUntil([&] { return relogin.has_value(); }));
    EXPECT_FALSE(*relogin) << "the new password ended the sign-in of the old one";
    EXPECT_FALSE(Provider().IsSignedIn());
    // A token that the server has refused is dropped, unlike after a lost connection, where it is
    // kept.
    EXPECT_FALSE(Preferences::Instance->HasKey(EmailAuthProvider::PLAYER_PREFS_REFRESH_TOKEN));

    EXPECT_FALSE(SignIn(MAIL, PASSWORD));
    EXPECT_EQ(TakeMessage(), u"EmailErrorBadPassword"_s);
    EXPECT_TRUE(SignIn(MAIL, u"Babbage#1791"_s));
}

TEST_F(EmailSignIn, FiveWrongTriesVoidAResetCode)
{
    ASSERT_TRUE(SignUp(MAIL, PASSWORD));
    // Tries one code and checks the message along with the result, as each message must be taken
    // before the next try.
    const auto confirm = [&](const QString& code) {
        const bool confirmed = Run([&](auto failed, auto done) {
            Provider().ConfirmForgotPassword(MAIL, code, u"Babbage#1791"_s, failed, done);
        });
        const QString message = TakeMessage();
        EXPECT_EQ(message, confirmed ? u"none"_s : u"EmailErrorWrongPassword"_s);
        return confirmed;
    };
    const auto wrongTo = [](const QString& code) { return code == u"123456" ? u"654321"_s : u"123456"_s; };

    ASSERT_TRUE(Run([](auto failed, auto done) { Provider().ForgotPassword(MAIL, failed, done); }));
    const QString guessed = LastResetCode();
    for (int tries = 0; tries < 5; ++tries)
        EXPECT_FALSE(confirm(wrongTo(guessed)));
    // The code itself is right here, so only the count of wrong tries can make it fail.
    EXPECT_FALSE(confirm(guessed)) << "the code is void after five wrong tries";

    ASSERT_TRUE(Run([](auto failed, auto done) { Provider().ForgotPassword(MAIL, failed, done); }));
    const QString code = LastResetCode();
    // Four wrong tries stay one below the limit, so the right code still works. It also shows that
    // the five tries against the former code are not carried over.
    for (int tries = 0; tries < 4; ++tries)
        EXPECT_FALSE(confirm(wrongTo(code)));
    EXPECT_TRUE(confirm(code)) << "a new code has its own tries";
    EXPECT_TRUE(SignIn(MAIL, u"Babbage#1791"_s));
}

TEST_F(EmailSignIn, ALostConnectionKeepsTheSignInForTheNextTry)
{
    ASSERT_TRUE(SignUp(MAIL, PASSWORD));
    ASSERT_TRUE(SignIn(MAIL, PASSWORD));
    const auto relogin = [&] {
        std::optional<bool> finished;
        const Subscription report = Provider().OnAuthenticationFinished.Subscribe([&](bool ok) { finished = ok; });
        Provider().ReAddLogin();
        EXPECT_TRUE(PassUntil([&] { return finished.has_value(); }));
        return finished.value_or(false);
    };

    // The server no longer answers, so the try fails without the token having been refused.
    Server.Down();
    EXPECT_FALSE(relogin());
    EXPECT_TRUE(Preferences::Instance->HasKey(EmailAuthProvider::PLAYER_PREFS_REFRESH_TOKEN));
    // The player still counts as signed in although the try reported a failure.
    EXPECT_TRUE(Provider().IsSignedIn());

    Server.Up();
    EXPECT_TRUE(relogin()) << "the kept token signs in once the pool answers";
    EXPECT_TRUE(Provider().GetAuthenticationLogin());
}

TEST_F(EmailSignIn, SigningOutForgetsTheAccountWithoutAReport)
{
    ASSERT_TRUE(SignUp(MAIL, PASSWORD));
    ASSERT_TRUE(SignIn(MAIL, PASSWORD));
    int reports = 0;
    const Subscription report = Provider().OnAuthenticationFinished.Subscribe([&](bool) { ++reports; });
    // A sign-out must not look like a finished sign-in to those who wait for
    // OnAuthenticationFinished.
    Provider().SignOut();
    EXPECT_EQ(reports, 0);
    EXPECT_FALSE(Provider().IsSignedIn());
    // The entry is overwritten with this word, so its mere presence does not mean that there is a
    // token.
    EXPECT_EQ(Preferences::Instance->GetString(EmailAuthProvider::EMAIL_ID_TOKEN_PARAM), u"NONE"_s);
    EXPECT_TRUE(Provider().Username().isNull());
    EXPECT_FALSE(Provider().GetAuthenticationLogin());

    Restart();
    PassUntilRunning();
    EXPECT_FALSE(Provider().IsSignedIn()) << "no refresh token, so no sign-in at the next start";
}

} // namespace
} // namespace wrenfall
