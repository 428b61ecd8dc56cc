import QtQuick
import Journeys

Journey {
    name: "Dynasty"

    function friends() { return ingame.MetaContext.FriendsContext }

    function openDynasty() {
        tap("tabs/Dynasty")
        settle()
    }

    function rowNamed(name) {
        const rows = friends().Friends
        for (let i = 0; i < rows.Count; ++i) {
            if (rows.ContextAt(i).Name === name)
                return i
        }
        fail("No friend is called " + name)
    }

    function test_aNewDynastyHasOnlyItsBuiltInFriends() {
        playAs({ Level: 2 })
        openDynasty()
        compare(friends().FriendCount, 2)
        verify(shows("dynasty/friends/list/invite") && shows("dynasty/friends/list/vip"))
        compare(friends().Friends.ContextAt(0).Name, "Old Master Brannock")
        // Ready now says for how long, with no second clock beside it.
        verify(friends().Friends.ContextAt(0).CanInvest)
        verify(/^Ready now: today's investment is open for .*\d.* more$/.test(
                   control("dynasty/friends/list/row0/caption").text), control("dynasty/friends/list/row0/caption").text)
        verify(!shows("dynasty/friends/list/row0/nextDay"))
        picture("dynasty-empty")

        // The way to other players stays inside the card at the smallest window, under the longer words too.
        driver.resizeWindow(800, 480)
        for (const language of ["German", "Russian", "French", "English"]) {
            driver.switchLanguage(language)
            settle()
            const card = control("dynasty/dynastyCard")
            const link = control("dynasty/dynastyCard/discord")
            const bottom = link.mapToItem(card, 0, link.height).y
            verify(bottom <= card.height - card.borderWidth, language + ": " + bottom + " > " + card.height)
        }
        driver.resizeWindow(1280, 720)
        settle()

        // The VIP friend's slot leads to the VIP tab of the hub.
        tap("dynasty/friends/list/vip/action")
        passUntil(() => ingame.MetaContext.kynContext.VipDisplayed, "the VIP tab")
        verify(shows("kyn/tabs"))
    }

    function test_aLinkToOtherPlayersThatNothingOpensSaysSo() {
        playAs({ Level: 2 })
        openDynasty()
        driver.hasBrowser = false
        tap("dynasty/dynastyCard/discord")
        verify(shows("toast"), "a tap on the link is answered")
        compare(control("toast").text, "Nothing on this device could open that link.")
        picture("link-not-opened")

        pass(4)
        verify(!shows("toast"))
        driver.hasBrowser = true
        tap("dynasty/dynastyCard/discord")
        pass(1)
        verify(!shows("toast"), "a link that opens says nothing")
    }

    function test_investingInTheMentorStopsOnTheCellThatWasSentAndGrantsIt() {
        playAs({ Level: 12, Lore: 5000, AlltimeLore: 5000, Friends: 5, FriendshipLevel: 3, Favors: 2, Gems: 40 })
        openDynasty()
        passUntil(() => friends().FriendRewards.Count === 54, "the reward board")
        compare(friends().FriendCount, 7)
        // The rank comes from a score of lore, blueprints and achievements, and the card shows all three.
        const meta = ingame.MetaContext
        verify(meta.LoreScore > 0)
        compare(meta.DynastyScore, meta.LoreScore + meta.BlueprintScore + meta.AchievementScore)
        compare(control("dynastyCard/scoreParts/fromLore").text, String(meta.LoreScore))
        verify(friends().AvailableRewardCount > 0)
        compare(control("tabs/Dynasty").count, friends().AvailableRewardCount)
        verify(control("dynastyCard/score").text.indexOf(String(meta.DynastyScore)) >= 0)
        picture("dynasty-full")

        tap("dynasty/friends/list/row0/action")
        verify(shows("friendDetails/board/window"))
        picture("friend-mentor")
        // A change of language under the open friend gives the day's chip the room of its new, longer words.
        for (const language of ["German", "English", "German"]) {
            driver.switchLanguage(language)
            pass(1, 0.05)
            for (const size of [Qt.size(800, 480), Qt.size(1280, 720)]) {
                driver.resizeWindow(size.width, size.height)
                settle()
                const chip = control("friendDetails/nextDay")
                verify(chip.width >= chip.implicitWidth, language + ": " + chip.width + " < " + chip.implicitWidth)
            }
        }
        driver.switchLanguage("English")
        compare(control("friendDetails/invest/price").text, "Free", "the day's investment says what it costs")
        tap("friendDetails/invest")
        verify(shows("roll"))
        picture("roll-spinning")
        passUntil(() => shows("roll/result"), "the result", 30)
        const roll = friends().CurrentRewardAnim
        const slot = roll.RolledReward
        verify(control("roll/slot" + slot).isWinner)
        const body = sent("managefriends").pop().body
        verify(body.indexOf("Invest") >= 0 && body.indexOf((slot % 3) + ";" + Math.floor(slot / 3)) >= 0, body)
        picture("roll-result")

        const cell = roll.Rewards.ContextAt(slot)
        tap("roll/result/collect")
        verify(!shows("roll"))
        verify(cell.TimerContext.Time !== "", "the rolled type cools down")
        // Every cell of that type still says what it gives, and carries a clock; its time is said once, above the
        // board, beside the window's own cell of that type.
        let rests = 0
        for (let i = 0; i < friends().FriendRewards.Count; ++i) {
            const each = friends().FriendRewards.ContextAt(i)
            if (shows("friendDetails/resting/rest" + i)) {
                ++rests
                compare(each, cell, "the rolled cell is named")
                compare(control("friendDetails/resting/rest" + i).text, cell.TimerContext.Time)
            }
            if (each.TimerContext !== cell.TimerContext)
                continue
            verify(shows("friendDetails/board/cell" + i + "/coolDown"), i)
            if (each.Name !== "")
                compare(control("friendDetails/board/cell" + i + "/caption").text, each.Name)
        }
        compare(rests, 1)
        picture("friend-resting")
        const types = ["Income", "Boost", "TimeWarp", "Vendor", "Token1", "Gems", "OreOutput", "Token2", "LorePack"]
        verify(serverRecord().CoolDownEndsMs[types[(slot % 3) + 3 * Math.floor(slot / 3)]] > 0, "granted")
        verify(!friends().SelectedFriend.CanInvest)
        verify(shows("friendDetails/gems") && !shows("friendDetails/invest"))

        // The rest runs out with the board on show: the line above it and every clock go at that moment.
        const restingCell = (() => {
            for (let i = 0; i < friends().FriendRewards.Count; ++i) {
                if (friends().FriendRewards.ContextAt(i).TimerContext === cell.TimerContext)
                    return i
            }
            return -1
        })()
        pass(19 * 3600, 600)
        verify(shows("friendDetails/resting") && shows("friendDetails/board/cell" + restingCell + "/coolDown"),
               "an hour or so before the end: " + cell.TimerContext.Time)
        for (let passed = 0; passed < 2 * 3600 && cell.TimerContext.Time !== ""; passed += 5)
            driver.frame(5)
        compare(cell.TimerContext.Time, "", "the rest ends")
        verify(!shows("friendDetails/resting"), "nothing rests any more")
        verify(!shows("friendDetails/board/cell" + restingCell + "/coolDown"))

        back()
        verify(!shows("friendDetails") && shows("dynasty/friends"))
    }

    function test_whileEveryRewardRestsAnInvestmentSaysItRollsNoneAndNothingIsPaidFor() {
        // As after nine rolls: every kind of reward rests, income for the shortest time.
        const resting = { Income: 3000 }
        for (const type of ["Boost", "TimeWarp", "Vendor", "Token1", "Gems", "OreOutput", "Token2", "LorePack"])
            resting[type] = 60000
        playAs({ Level: 8, Gems: 40, Favors: 1, RestingRewards: resting })
        openDynasty()
        passUntil(() => friends().FriendRewards.Count === 54, "the reward board")
        tap("dynasty/friends/list/row0/action")
        // The day's investment is still worth making, for the friendship, and says that it rolls nothing.
        const income = friends().RewardTimer.ContextAt(0)
        const status = control("friendDetails/status").text
        verify(status.indexOf("rolls none") >= 0 && status.endsWith("Rewards return in " + income.Time + "."), status)
        verify(friends().SelectedFriend.CanInvest && !friends().SelectedFriend.CanRollReward)
        picture("friend-rewards-all-resting")

        tap("friendDetails/invest")
        passUntil(() => !friends().SelectedFriend.CanInvest, "the day's investment")
        verify(!shows("roll"))
        verify(sent("managefriends").pop().body.indexOf('"None"') >= 0)
        // The server's answer, which keeps the gems as they were.
        pass(1)
        compare(serverRecord().Inventory.PremiumCurrency, 40)

        // Nothing that is paid for is offered, and each says why where it is tapped.
        const asked = sent("managefriends").length
        verify(shows("friendDetails/nothingToRoll"))
        compare(control("friendDetails/nothingToRoll").text,
                "Every reward was rolled lately: another investment would roll none. Rewards return in "
                + friends().FirstRestEndsIn + ".")
        for (const paid of ["gems", "favor"]) {
            const button = control("friendDetails/" + paid)
            verify(!button.usable && button.reason === control("friendDetails/nothingToRoll").text, paid)
            tap("friendDetails/" + paid)
            verify(!shows("spendConfirmation") && !shows("roll"), paid)
        }
        picture("friend-nothing-to-roll")
        pass(2)
        compare(sent("managefriends").length, asked, "no investment was sent")
        compare(serverRecord().Inventory.PremiumCurrency, 40)
        compare(friends().FriendTokens, 1, "the favour is kept")
    }

    function test_aFriendIsRenamedAndLeft() {
        playAs({ Level: 8, Friends: 2, FriendshipLevel: 5 })
        openDynasty()
        // After the mentor, the VIP friend and the invite.
        tap("dynasty/friends/list/row3/action")
        tap("friendDetails/rename")
        type("friendDetails/name", "Tamsin")
        tap("friendDetails/confirmName")
        passUntil(() => friends().SelectedFriend && friends().SelectedFriend.Name === "Tamsin", "the new name")
        picture("friend-renamed")

        tap("friendDetails/delete")
        picture("delete-friend")
        tap("deleteFriend/confirm")
        passUntil(() => friends().FriendCount === 3, "one friend fewer")
        verify(!shows("friendDetails"))
    }

    function test_twoPlayersOnOneBackendBecomeFriendsThroughAnInvite() {
        playAs({ Level: 4 })
        openDynasty()
        passUntil(() => friends().InviteLink !== "", "an invite link")
        const link = friends().InviteLink
        // The invite slot shows the link that it copies.
        compare(control("dynasty/friends/list/invite/caption").text, link)
        tap("dynasty/friends/list/invite/copyLink")
        tap("dynasty/friends/list/invite/action")
        verify(tracked().some(event => event.startsWith("InviteLinkShareClicked")), "the link is handed to the share sheet")

        useDevice("second")
        prepare({ Level: 4 })
        play(link)
        openDynasty()
        passUntil(() => shows("transactionMessage"), "the answer to the invite")
        picture("invite-accepted")
        tap("transactionMessage/ok")
        compare(friends().FriendCount, 3)
        verify(preference("OutstandingInvites") === "" || friends().FriendCount === 3)

        useDevice("first")
        play()
        openDynasty()
        passUntil(() => friends().FriendCount === 3, "the friend on the other side")
    }

    function test_offlineAGatedActionSaysNoInternetAndChangesNothing() {
        playAs({ Level: 5, Friends: 1 })
        backendDown()
        quit()
        play()
        openDynasty()
        tap("dynasty/friends/list/row0/action")
        verify(shows("transactionMessage"))
        verify(ingame.MetaContext.TransactionMessage.length > 0)
        verify(friends().SelectedFriend === null)
        picture("dynasty-offline")
    }

    function test_thePortraitIsChosenFromTheGallery() {
        playAs({ Level: 3 })
        openDynasty()
        tap("dynastyCard/portrait")
        tap("portraits/grid/portrait7")
        picture("portraits")
        tap("portraits/confirm")
        compare(friends().Portrait, "Character/07")
        verify(!shows("portraits"))
    }

    function test_everyStarRatingLeadsToTheStoreAndItsThanks() {
        playAs({ Level: 3, Gems: 5 })
        openDynasty()
        passUntil(() => shows("dynastyCard/rate"), "the rating prompt")
        tap("dynastyCard/rate")
        tap("rating/star2")
        picture("rating-stars")
        tap("rating/confirm")
        verify(shows("rating/store"))
        picture("rating-store")
        tap("rating/store")
        pass(1.5)
        verify(!shows("rating"))
        passUntil(() => serverRecord().Inventory.PremiumCurrency === 15, "the thanks")
        verify(!shows("dynastyCard/rate"))
    }
}
