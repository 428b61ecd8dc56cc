import QtQuick
import Journeys
import Wrenfall

Journey {
    name: "Language"

    readonly property var meta: ingame ? ingame.MetaContext : null

    function chooseLanguage(index) {
        tap("openMenu")
        tap("menu/options")
        tap("options/game/language")
        tap("options/option" + index)
        tap("options/close")
        pass(0.1)
        pass(0.1)
    }

    // The texts that the view models build for themselves, read from each screen in turn.
    function builtTexts() {
        const friends = meta.FriendsContext.Friends
        const achievements = ingame.CoreGameViewContext.AchievementsContext.CategoryEntries.ContextAt(0)
        const goals = ingame.EventOverlayContext.EventGoals
        return {
            "item title": meta.ItemShopContext.TimeWarpTab.PremiumItems.ContextAt(0).ItemTitle,
            "friend rank": friends.ContextAt(0).LevelAsText,
            "achievement name": achievements.AchievementEntries.ContextAt(0).AchievementName,
            "gold goal": goals.GoldGoal,
            "privacy text": meta.PrivacyText
        }
    }

    function visitEveryScreen() {
        tap("tabs/CoreGame")
        settle()
        tap("tabs/Dynasty")
        settle()
        tap("tabs/EventGame")
        settle()
        tap("eventBanner/goals")
        settle()
        tap("eventGoals/close")
        settle()
        tap("tabs/CoreGame")
        settle()
    }

    function test_everyBuiltTextFollowsTheChosenLanguage() {
        playAs({ Level: 8, Gems: 50, Friends: 2, FriendshipLevel: 3, Items: { TimeWarp6: 2 }, Event: "Running",
                 EventFactories: { Wheat: 1 } })
        visitEveryScreen()
        const english = builtTexts()

        chooseLanguage(1)
        compare(preference("Language"), "German")
        visitEveryScreen()
        const german = builtTexts()
        const unchanged = Object.keys(english).filter(name => german[name] === english[name])
        compare(unchanged, [], "these texts stayed English")
        tap("openMenu")
        tap("menu/options")
        const language = control("options/game/language")
        compare(language.options[language.currentIndex], Loca.phrase("LanguageGerman"),
                "the drop-down names the chosen language")
        tap("options/close")
    }

    function test_textsMeasuredInEnglishMakeRoomForTheLongerLanguage() {
        playAs({ Level: 8, Gems: 50, Friends: 2, FriendshipLevel: 3, Event: "Running", EventFactories: { Wheat: 1 } })
        tap("tabs/Dynasty")
        settle()
        tap("tabs/EventGame")
        settle()
        tap("eventBanner/goals")
        settle()
        compare(cutTexts(control("eventGoals")), [], "nothing is cut in English")
        tap("eventGoals/close")
        settle()

        chooseLanguage(2)
        compare(preference("Language"), "Russian")
        tap("tabs/EventGame")
        settle()
        compare(cutTexts(control("eventBanner")), [], "the banner's texts fit")
        picture("event-banner-russian")
        tap("eventBanner/goals")
        settle()
        compare(cutTexts(control("eventGoals")), [], "the medals' names fit")
        picture("event-goals-russian")
        tap("eventGoals/close")
        settle()
        tap("tabs/Dynasty")
        settle()
        // Only the invite link is long enough to be cut in any language.
        compare(cutTexts(control("dynasty")).filter(text => !text.startsWith("https://")), [], "the friends' texts fit")
        picture("dynasty-russian")
    }

    function test_aDealOnOfferIsNamedInTheChosenLanguage() {
        playAs({ Level: 8, Gems: 100, Deal: "NightShiftBundle" })
        const shop = ingame.MetaContext.IAPPopupContext
        passUntil(() => shop.CurrentSpecialDeal !== null, "the deal")
        const english = shop.CurrentSpecialDeal.LocalizedName

        chooseLanguage(1)
        passUntil(() => shop.CurrentSpecialDeal !== null, "the deal built anew")
        verify(shop.CurrentSpecialDeal.LocalizedName !== english, "the deal is still \"" + english + "\"")
    }

    // The crown's offer comes from the hub by its phrases, and a player without a name is named by the game.
    function test_theCrownsOfferAndAnUnnamedPlayerReadInTheChosenLanguage() {
        playAs({ Gems: 5 })
        passUntil(() => meta.KynPopupAvailable, "the hub's offer", 60)
        const texts = () => [meta.KynPopup.Title, meta.KynPopup.SaleBadgeText, meta.FriendsContext.DynastyName]
        compare(texts().slice(0, 2), ["A Welcome Gift", "Free!"])
        verify(texts()[2].startsWith("Player "), texts()[2])

        chooseLanguage(1)
        compare(texts().slice(0, 2), ["Ein Willkommensgeschenk", "Gratis!"])
        verify(texts()[2].startsWith("Spieler "), texts()[2])
        tap("hubPromoButton")
        picture("hub-promo-german")
    }
}
