import QtQuick
import Journeys
import Wrenfall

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

    function signInByMail(mail, password) {
        tap("signIn/emailRow/email")
        fill("emailLogin", { mail: mail, password: password })
        verify(control("emailLogin/act").usable)
        tap("emailLogin/act")
    }

    // What a player would recognise of a workshop: its level, the size of its money and what stands on the board.
    function workshop() {
        const view = ingame.CoreGameViewContext
        const built = []
        for (let i = 0; i < view.FactoryContexts.Count; ++i) {
            const factory = view.FactoryContexts.ContextAt(i)
            if (factory.Level > 0)
                built.push(factory.Name + " " + factory.Level)
        }
        return { level: view.MoveAlongContext.Level, money: view.VisibleMoney.OrderOfMagnitude, built: built.sort().join(", ") }
    }

    function test_anAccountBringsTheWorkshopToAnEmptyDevice() {
        const player = playAs({ Level: 6, Money: 3e9, Factories: { Wood: 12, Club: 7 } })
        openSignIn()
        tap("signIn/emailRow/email")
        tap("emailLogin/register")
        fill("emailRegistration", { mail: "grace@example.org", password: "Cobol#1959", repeat: "Cobol#1959" })
        tap("emailRegistration/act")
        tap("generic/ok")
        tap("signIn/emailRow/email")
        fill("emailLogin", { password: "Cobol#1959" })
        tap("emailLogin/act")
        passUntil(() => emailForms().SignedIn, "signed in", 10)
        tap("saves/save0/save")
        compare(control("generic").title, Loca.phrase("KynSaveResultHeaderSuccess"))
        tap("generic/ok")
        const first = workshop()
        verify(first.built.indexOf("Club 7") >= 0, first.built)
        quit()

        useDevice("second")
        play()
        verify(preference("USER_ID") !== player, "a new device starts as a new player")
        openSignIn()
        signInByMail("grace@example.org", "Cobol#1959")
        passUntil(() => preference("USER_ID") === player, "the account's save taken up", 20)
        passUntilRunning()
        compare(JSON.stringify(workshop()), JSON.stringify(first), "the same workshop")
        verify(!root.PopupManager.Target("Kyn").IsOpen, "the overlay of the game that was left is gone")
        openSignIn()
        passUntil(() => emailForms().SignedIn, "still signed in by mail", 10)
        picture("email-second-device")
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
        compare(control("generic").text, Loca.phrase("EmailAuthTokenSent"))
        picture("email-registered")
        tap("generic/ok")
        verify(!emailForms().SignedIn, "a new account is signed in to by the player, as the letter says")

        // The sign-in carries the new address on, once, and asks for the password again.
        tap("signIn/emailRow/email")
        compare(control("emailLogin/mail").text, "ada@example.org")
        compare(control("emailLogin/password").text, "")
        verify(!control("emailLogin/act").usable)
        fill("emailLogin", { mail: "ada@example.org", password: "Engine#1843" })
        compare(control("emailLogin/mail").text, "ada@example.org", "typed again, it stands there once")
        picture("email-sign-in-after-registration")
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
        // A player who closed the form comes back to it with the code already in hand.
        tap("emailTokenReset/close")
        tap("signIn/emailRow/email")
        tap("emailLogin/forgot")
        tap("emailReset/haveCode")
        control("emailTokenReset")
        fill("emailTokenReset", { code: resetCode(), password: "Babbage#1791", repeat: "Babbage#1791" })
        verify(control("emailTokenReset/act").usable)
        picture("email-new-password")
        tap("emailTokenReset/act")
        pass(1)

        tap("signIn/emailRow/email")
        fill("emailLogin", { password: "Babbage#1791" })
        tap("emailLogin/act")
        passUntil(() => emailForms().SignedIn, "signed in with the new password", 10)
    }
}
