/*
 * Tests the e-mail sign-in forms without their screens: the fields are set as properties, Update
 * runs the checks, and the results are read from the forms, the popup stack and the e-mail
 * provider. Which checks apply depends on the form opened last, and with none open there is no
 * error. Update works both ways: it hands the fields to the provider and turns the provider's
 * messages into a popup. The forms get a PopupManager of their own, so the game's popups stay out
 * of it.
 */
#include "screens/hub/signin/KynEmailContext.h"
#include "hub/PlatformManager.h"
#include "hub/signin/EmailAuthProvider.h"
#include "support/TestGame.h"
#include "ui/popups/GenericPopupContext.h"
#include "ui/popups/PopupManager.h"

#include <gmock/gmock.h>

namespace wrenfall {
namespace {

using namespace testing;

std::vector<PopupDefinition> EmailPopups()
{
    std::vector<PopupDefinition> definitions;
    for (const QString& name : KynEmailContext::Popups())
        definitions.push_back({name});
    return definitions;
}

class EmailForms : public Test, public TestGame {
protected:
    void SetUp() override
    {
        // Play comes first, since the next line dereferences the PlatformManager of the running
        // game.
        Play();
        forms.emplace(popups, *PlatformManager::Instance);
    }

    static EmailAuthProvider& Provider()
    {
        return *dynamic_cast<EmailAuthProvider*>(PlatformManager::Instance->AuthProviders.Find(AuthProviderKey::EMAIL));
    }

    /// Fills the fields as the player would, and gives the form's first problem.
    QString Check(const QString& mail, const QString& password, const QString& repeated = {}, const QString& code = {})
    {
        forms->Mail = mail;
        forms->Password = password;
        forms->PasswordConfirm = repeated;
        forms->Token = code;
        // Setting the properties checks nothing by itself; the error read below is the one this
        // call works out.
        forms->Update(0.05f);
        // Holds on every call: the flag is set exactly when there is a text to show.
        EXPECT_EQ(forms->ErrorSet.value(), !forms->Error.value().isEmpty());
        return forms->Error;
    }

    // Declared before the forms that are built on it, so it is destroyed after them.
    PopupManager popups{EmailPopups()};
    std::optional<KynEmailContext> forms;
};

TEST_F(EmailForms, EachFormNamesTheFirstFieldThatIsWrong)
{
    const QString mail = u"ada@example.org"_s;
    const QString good = u"Engine#1843"_s;
    EXPECT_EQ(Check(u""_s, u""_s), u""_s) << "no form is open";

    forms->OnOpenLogin();
    EXPECT_TRUE(popups.IsTopPopup(u"EmailLogin"_s));
    EXPECT_EQ(forms->Title.value(), u"EmailLoginTitle"_s);
    // Both fields are wrong here and the address is named, which fixes the order: address first,
    // then password.
    EXPECT_EQ(Check(u""_s, u"x"_s), u"EmailEmpty"_s);
    EXPECT_EQ(Check(u"ada"_s, good), u"EmailNotValid"_s);
    EXPECT_EQ(Check(mail, u""_s), u"EmailPasswordEmpty"_s);
    // Lacks the capital letter and the sign that the good password has.
    EXPECT_EQ(Check(mail, u"engine1843"_s), u"EmailPasswordNotValid"_s);
    EXPECT_EQ(Check(mail, good), u""_s);
    // The provider works with its own copies, which Update has filled from the fields by now.
    EXPECT_EQ(Provider().CurrentEmail, mail);
    EXPECT_EQ(Provider().CurrentPassword, good);

    forms->OnOpenRegistration();
    EXPECT_FALSE(popups.IsTopPopup(u"EmailLogin"_s));
    EXPECT_TRUE(popups.IsTopPopup(u"EmailRegistration"_s));
    EXPECT_EQ(Check(mail, good, u""_s), u"EmailPasswordEmpty"_s);
    EXPECT_EQ(Check(mail, good, u"Engine#1844"_s), u"EmailPasswordNoMatch"_s);
    EXPECT_EQ(Check(mail, good, good), u""_s);

    forms->OnOpenPasswordReset();
    EXPECT_EQ(Check(u""_s, u""_s), u"EmailEmpty"_s);
    EXPECT_EQ(Check(mail, u""_s), u""_s) << "asking for a code needs only the address";

    forms->OnOpenPasswordTokenReset();
    EXPECT_EQ(Check(mail, good, good), u"EmailTokenNotValid"_s);
    // The code is filled in now, so the differing passwords are the only thing left to name.
    EXPECT_EQ(Check(mail, good, u"x"_s, u"123456"_s), u"EmailPasswordNoMatch"_s);
    EXPECT_EQ(Check(mail, good, good, u"123456"_s), u""_s);

    forms->ClosePopups();
    EXPECT_TRUE(popups.IsStackEmpty());
    EXPECT_EQ(Check(u""_s, u""_s), u""_s);
}

TEST_F(EmailForms, EachFormCarriesTheAddressOnAndStartsWithoutThePasswords)
{
    forms->OnOpenRegistration();
    EXPECT_EQ(Check(u"ada@example.org"_s, u"Engine#1843"_s, u"Engine#1843"_s, u"123456"_s), u""_s);

    for (const auto open : {&KynEmailContext::OnOpenLogin, &KynEmailContext::OnOpenPasswordTokenReset}) {
        // Filled again in each round, because the form opened before has emptied them and there
        // would be nothing left to clear. The address is typed only once, above, and has to last
        // through both forms.
        for (QProperty<QString>* field : {&forms->Password, &forms->PasswordConfirm, &forms->Token})
            *field = u"typed before"_s;
        (*forms.*open)();
        forms->Update(0.05f);
        EXPECT_EQ(forms->Mail.value(), u"ada@example.org"_s);
        EXPECT_EQ(forms->Password.value(), u""_s);
        EXPECT_EQ(forms->PasswordConfirm.value(), u""_s);
        EXPECT_EQ(forms->Token.value(), u""_s);
        // Check had given the provider a good password; the Update after opening must overwrite it
        // with the empty one.
        EXPECT_EQ(Provider().CurrentPassword, u""_s) << "nothing left over to sign in with";
    }
}

TEST_F(EmailForms, TheServicesWordsAreShownOnceAsAnErrorOrAsNews)
{
    struct Case {
        bool IsError;
        const char* Title;
    };
    for (const auto& [isError, title] : {Case{true, "KYNError"}, Case{false, "EmailRegistrationTitle"}}) {
        // Set by hand as the service's answer would leave them. The text is the same in both
        // cases, so the title depends on the flags alone.
        Provider().ErrorMessage = u"EmailErrorUserNotFound"_s;
        Provider().ErrorDisplayed = isError;
        Provider().InfoDisplayed = !isError;
        forms->Update(0.05f);
        ASSERT_TRUE(popups.IsTopPopup(GenericPopupContext::POPUP));
        auto* message = qobject_cast<GenericPopupContext*>(popups.Target(GenericPopupContext::POPUP)->Content);
        ASSERT_TRUE(message);
        EXPECT_EQ(message->Title.value(), ToText(title));
        // Showing the message uses it up: flags and text are cleared, so the next Update has
        // nothing to open.
        EXPECT_FALSE(Provider().ErrorDisplayed || Provider().InfoDisplayed);
        EXPECT_TRUE(Provider().ErrorMessage.isEmpty());

        popups.CloseAllPopups();
        forms->Update(0.05f);
        EXPECT_TRUE(popups.IsStackEmpty()) << "shown once";
    }
}

TEST_F(EmailForms, OpeningTheSignInWhileSignedInSignsOut)
{
    // The two stored values, a token and a shortened address, are enough to count as signed in; no
    // request is needed.
    Preferences::Instance->SetString(EmailAuthProvider::EMAIL_ID_TOKEN_PARAM, u"some id token"_s);
    Preferences::Instance->SetString(EmailAuthProvider::PLAYER_PREFS_EMAIL_KEY, u"ad...org"_s);
    forms->Update(0.05f);
    EXPECT_TRUE(forms->SignedIn);

    // The same handler works as a switch: while signed in it opens no form and signs out. The
    // provider knows at once, the form's own flag only after the next Update.
    forms->OnOpenLogin();
    EXPECT_TRUE(popups.IsStackEmpty());
    EXPECT_FALSE(Provider().IsSignedIn());
    forms->Update(0.05f);
    EXPECT_FALSE(forms->SignedIn);
}

} // namespace
} // namespace wrenfall
