import QtQuick
import Journeys

Journey {
    name: "Email"

    function openSignIn() {
        tap("openMenu")
        tap("menu/hub")
        control("kyn/tabs")
    }

    function emailForms() { return ingame.MetaContext.kynContext.EmailAuth }

    function fill(form, fields) {
        for (const field in fields)
            type(form + "/" + field + "/input", fields[field])
        frames(2)
    }

    function resetCode() {
        const letters = mailOutbox()
        const codes = letters.match(/new password: (\d{6})/g)
        return codes[codes.length - 1].slice(-6)
    }

    function test_aPlayerRegistersSignsInAndResetsThePassword() {
        playAs({ Level: 3 })
        openSignIn()
        picture("email-row")

        tap("signIn/emailRow/email")
        control("emailLogin")
        verify(!control("emailLogin/act").usable, "nothing typed yet")
        picture("email-login-empty")
        tap("emailLogin/register")

        fill("emailRegistration", { mail: "ada@example.org", password: "Engine#1843", repeat: "Engine#184" })
        compare(control("emailRegistration/error").text, "The two passwords are not the same.")
        verify(!control("emailRegistration/act").usable)
        picture("email-registration-mismatch")
        fill("emailRegistration", { repeat: "3" })
        verify(control("emailRegistration/act").usable)
        tap("emailRegistration/act")
        control("generic/ok")
        picture("email-registered")
        tap("generic/ok")

        // The form keeps what was typed for the new account.
        tap("signIn/emailRow/email")
        verify(control("emailLogin/act").usable)
        tap("emailLogin/act")
        passUntil(() => emailForms().SignedIn, "signed in", 10)
        compare(control("signIn/emailRow").caption, "a...e.org")
        picture("email-signed-in")

        restart()
        passUntilRunning()
        openSignIn()
        passUntil(() => emailForms().SignedIn, "still signed in", 10)

        tap("signIn/emailRow/email")
        passUntil(() => !emailForms().SignedIn, "signed out", 10)
        tap("signIn/emailRow/email")
        tap("emailLogin/forgot")
        fill("emailReset", { mail: "ada@example.org" })
        picture("email-reset")
        tap("emailReset/act")
        control("emailTokenReset")
        pass(1)
        fill("emailTokenReset", { code: resetCode(), password: "Babbage#1791", repeat: "Babbage#1791" })
        verify(control("emailTokenReset/act").usable)
        picture("email-new-password")
        tap("emailTokenReset/act")
        pass(1)

        tap("signIn/emailRow/email")
        tap("emailLogin/act")
        passUntil(() => emailForms().SignedIn, "signed in with the new password", 10)
    }
}
