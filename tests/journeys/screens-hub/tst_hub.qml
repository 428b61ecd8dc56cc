import QtQuick
import Journeys

Journey {
    name: "Hub"

    function openHub() {
        tap("openMenu")
        tap("menu/hub")
        control("kyn/tabs")
    }

    function overlay() {
        return ingame.MetaContext.kynContext
    }

    function test_theAccountTabSignsInSavesAndDeletes() {
        playAs({ Level: 3 })
        openHub()
        passUntil(() => overlay().SaveGames && overlay().SaveGames.Saves.Count === 1, "the save listed", 10)
        picture("hub-account")
        // The account's buttons stand whole and side by side in their column, in the words of each language switched
        // to, at both sizes.
        for (const language of ["German", "French", "Spanish", "Italian", "Portuguese", "Russian", "English"]) {
            driver.switchLanguage(language)
            for (const size of [Qt.size(800, 480), Qt.size(1280, 720)]) {
                driver.resizeWindow(size.width, size.height)
                settle()
                const row = control("signIn/accountButtons")
                let right = 0
                for (const name of ["newSave", "support", "deleteAccount"]) {
                    const button = control("signIn/accountButtons/" + name)
                    const what = [language, size.width, name].join(" ")
                    verify(button.x >= right, what + " at " + button.x + " after " + right)
                    right = button.x + button.width
                    verify(right <= row.width, what + " ends at " + right + " in " + row.width)
                    compare(button.width, button.implicitWidth, what + " keeps its own width")
                    compare(cutTexts(button), [], what)
                }
            }
        }
        verify(shows("signIn/socials/socialDiscord") && shows("signIn/socials/socialInstagram"), "the hub's social links")

        tap("signIn/Facebook/toggle")
        control("signInPrompt/accept")
        picture("hub-signin-prompt")
        tap("signInPrompt/accept")
        passUntil(() => overlay().AuthOverview.AuthProviders.ContextAt(0).SignedIn, "signed in", 10)
        picture("hub-signed-in")

        tap("signIn/Facebook/toggle")
        passUntil(() => !overlay().AuthOverview.AuthProviders.ContextAt(0).SignedIn, "signed out", 10)
        tap("signIn/Facebook/toggle")
        control("signInPrompt/decline")
        back()
        frames(2)
        verify(!shows("signInPrompt"), "the back key says no")
        pass(1)
        verify(!overlay().AuthOverview.AuthProviders.ContextAt(0).SignedIn)

        tap("saves/save0/save")
        control("generic/ok")
        compare(overlay().SaveInProgress, false)
        picture("hub-saved")
        tap("generic/ok")

        tap("saves/save0/delete")
        picture("hub-delete-save")
        tap("genericConfirm/cancel")
        compare(overlay().SaveGames.Saves.Count, 1)

        tap("signIn/newSave")
        picture("hub-new-save")
        tap("genericConfirm/cancel")

        tap("signIn/deleteAccount")
        control("accountDeletion/confirmation")
        verify(!control("accountDeletion/confirm").usable)
        type("accountDeletion/confirmation/input", "delete")
        frames(2)
        verify(!control("accountDeletion/confirm").usable, "the word in another case")
        picture("hub-account-deletion")
        back()
        frames(2)
        verify(!shows("accountDeletion") && shows("kyn/tabs"), "the back key closes the overlay's own popup first")
        back()
        frames(2)
        verify(!shows("kyn"))
    }

    function test_theOtherTabsShowTheAccount() {
        playAs({ Level: 3 })
        openHub()
        tap("kyn/tabs/Games")
        control("games/game0/store")
        picture("hub-games")

        tap("kyn/tabs/Vip")
        compare(overlay().VipOverview.Rank, 0)
        compare(overlay().VipOverview.LevelProgress, 0)
        picture("hub-vip-rank0")
        tap("vip/rank1")
        control("vipReward/benefit1")
        picture("hub-vip-reward")
        tap("vipReward/ok")
        tap("vip/instructions")
        picture("hub-vip-instructions")
        tap("vipInstructions/ok")

        const unread = overlay().News.NewsUnread
        verify(unread > 0)
        verify(control("kyn/tabs/News").count === unread)
        tap("kyn/tabs/News")
        control("news/news0/title")
        compare(overlay().News.NewsUnread, 0)
        picture("hub-news")
        const shown = sent("trackevent").filter(request => request.body.indexOf("news_shown") >= 0)
        compare(shown.length, 1, "news are reported as shown once")
        tap("kyn/tabs/Vip")
        tap("kyn/tabs/News")
        compare(sent("trackevent").filter(request => request.body.indexOf("news_shown") >= 0).length, 1)
    }

    function test_theVipTabAtTheTopRank() {
        playAs({ Level: 3, VipPoints: 5000 })
        openHub()
        tap("kyn/tabs/Vip")
        compare(overlay().VipOverview.Rank, 4)
        compare(overlay().VipOverview.NextDisplayed, false)
        compare(overlay().VipOverview.LevelProgress, 1)
        picture("hub-vip-rank4")
        tap("vip/rank4")
        verify(!shows("vipReward/benefit1"), "the top rank lists one benefit")
        picture("hub-vip-reward4")
    }
}
