pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Journeys
import Wrenfall

Journey {
    name: "Deals"

    // The deal as the gem shop will hold it, the offer icon beside it, and the gem packages below.
    Component {
        id: dealGallery

        Rectangle {
            id: gallery

            // Gone when the game quits.
            property var game
            readonly property IAPPopupContext shop: game && game.MetaContext ? game.MetaContext.IAPPopupContext : null

            anchors.fill: parent
            anchors.topMargin: 72
            anchors.bottomMargin: 60
            color: Theme.paper

            ContextHolder {
                x: Theme.padding
                y: Theme.padding
                context: gallery.shop

                OnScreenOffer {}
            }

            ScrollArea {
                anchors.fill: parent
                anchors.leftMargin: 144
                anchors.margins: Theme.padding

                ColumnLayout {
                    width: parent.width - Theme.gap
                    spacing: Theme.padding

                    RowLayout {
                        Layout.fillWidth: true
                        spacing: Theme.padding

                        ContextHolder {
                            Layout.fillWidth: true
                            context: gallery.shop ? gallery.shop.CurrentSpecialDeal : null

                            SpecialDealView { gemShop: gallery.shop }
                        }
                    }

                    RowLayout {
                        Layout.fillWidth: true
                        spacing: Theme.gap

                        PooledRepeater {
                            model: gallery.shop ? gallery.shop.GemPackages : null

                            GemPackageCard {
                                Layout.fillWidth: true
                                Layout.preferredWidth: 1
                            }
                        }
                    }
                }
            }
        }
    }

    function showDeal(deal) {
        playAs({ Gems: 100, Deal: deal })
        passUntil(() => ingame.MetaContext.IAPPopupContext.CurrentSpecialDeal !== null, "the deal " + deal)
        const gallery = createTemporaryObject(dealGallery, driver, { game: ingame })
        control("specialDeal")
        return gallery
    }

    function test_eachKindOfDealShowsItself_data() {
        return [{ tag: "StarterPackage" }, { tag: "NightShiftBundle" }, { tag: "TimeWarpSale" }, { tag: "Offerwall" },
                { tag: "FreeGemsContest" }, { tag: "FastForward2" }, { tag: "GemSale" }]
    }

    function test_eachKindOfDealShowsItself(data) {
        showDeal(data.tag)
        verify(shows("onScreenOffer"))
        picture("deal-" + data.tag)
    }

    // What a deal is worth, what kind it is and where it leads, as the shop has chosen it.
    function test_aDealSaysWhatItIsWorthAndWhereItLeads_data() {
        return [{ tag: "NightShiftBundle", shown: ["specialDeal/worth"], hidden: ["specialDeal/starterPack"] },
                { tag: "StarterBundle", shown: ["specialDeal/starterPack"], hidden: ["specialDeal/address"] },
                { tag: "FreeGemsContest", shown: ["specialDeal/address"], hidden: ["specialDeal/worth"] }]
    }

    function test_aDealSaysWhatItIsWorthAndWhereItLeads(data) {
        showDeal(data.tag)
        for (const path of data.shown)
            verify(shows(path), path)
        for (const path of data.hidden)
            verify(!shows(path), path)
        // The time on the icon reads as the offer's time left, not as a wait.
        const shop = ingame.MetaContext.IAPPopupContext
        verify(control("onScreenOffer").tooltip.startsWith(shop.CurrentSpecialDeal.ButtonLabel + ": an offer"),
               control("onScreenOffer").tooltip)
        compare(control("onScreenOffer/timeLeft").text, "Ends in " + shop.RemainingTimeString)
        if (data.tag === "StarterBundle")
            picture("deal-starter-bundle")
    }

    function test_aPackageDealIsBoughtForItsPrice() {
        const gallery = showDeal("NightShiftBundle")
        verify(shows("specialDeal/bundle/item"))
        tap("specialDeal/buy")
        if (shows("spendConfirmation"))
            tap("spendConfirmation/confirm")
        passUntil(() => ingame.MetaContext.IAPPopupContext.PremiumCurrency === 40, "the bundle paid")
        passUntil(() => shows("specialDeal/bought"), "word that it was bought")
        picture("deal-bought")
        // The card still offers the deal: it says so, once the word of the purchase has faded.
        pass(3)
        verify(!shows("specialDeal/bought"))
        verify(shows("specialDeal/buyAgain"), "the card says it may be bought again")
        gallery.destroy()
    }

    function test_aBundleTellsWhatItsItemsAre() {
        showDeal("NightShiftBundle")
        const bundle = ingame.MetaContext.IAPPopupContext.CurrentSpecialDeal.Bundle
        const shown = () => {
            let count = 0
            for (const list of [bundle.Items, bundle.PermaItems]) {
                for (let i = 0; i < list.Count; ++i)
                    count += list.ContextAt(i).Tooltip ? 1 : 0
            }
            return count
        }
        tap("specialDeal/bundle/item")
        compare(shown(), 1)
        tap("specialDeal/bundle/item")
        compare(shown(), 0)
        // Last, as a picture in another language lists the items anew, with no tooltip open.
        tap("specialDeal/bundle/item")
        picture("bundle-tooltip")
    }

    function test_aSaleLeadsToWhereItApplies() {
        const gallery = showDeal("TimeWarpSale")
        tap("specialDeal/saleButton")
        verify(ingame.MetaContext.ItemShopPopup)
        compare(ingame.MetaContext.ActivePremiumTab, "TimeWarp")
        gallery.destroy()
    }

    function test_aWebLinkDealLeadsToItsPage() {
        const gallery = showDeal("FreeGemsContest")
        compare(control("specialDeal/webLinkButton").text, "Take Part")
        tap("specialDeal/webLinkButton")
        verify(tracked().includes("WebLinkClicked"))
        gallery.destroy()
    }

    function test_theOfferWallDealOpensTheOfferWall() {
        const gallery = showDeal("Offerwall")
        tap("specialDeal/saleButton")
        gallery.visible = false
        control("offerWall")
        picture("deal-offer-wall")
    }

    function test_theOfferIconOpensTheDeal() {
        const gallery = showDeal("NightShiftBundle")
        gallery.visible = false
        passUntil(() => ingame.MetaContext.IAPPopupContext.BlinkSpecialDeal, "the offer to blink")
        tap("onScreenOffer")
        verify(ingame.MetaContext.ItemShopPopup)
        compare(ingame.MetaContext.ActivePremiumTab, "DailyDeal")
        // The shop's deal tab shows the whole deal, its contents and its price.
        verify(shows("itemShop/dailyDeal/deal/specialDeal/bundle/item"))
        verify(shows("itemShop/dailyDeal/deal/specialDeal/buy"))
        picture("item-shop-deal")
        passUntil(() => !ingame.MetaContext.IAPPopupContext.BlinkSpecialDeal, "the offer to stop blinking")
    }

    function test_aBlinkingOfferRestsWhileAnotherTabCoversIt() {
        playAs({ Level: 8, Gems: 100, Deal: "NightShiftBundle" })
        passUntil(() => ingame.MetaContext.IAPPopupContext.BlinkSpecialDeal, "the offer to blink")
        const offer = control("onScreenOffer")
        const icon = Array.from(offer.children).find(child => child.swell !== undefined)
        passUntil(() => icon.scale > 1, "the offer to swell")

        // Behind the dynasty the swell ends its beat and stands still: what cannot be seen is not drawn again.
        tap("tabs/Dynasty")
        pass(1)
        for (let look = 0; look < 10; ++look) {
            frames(3)
            compare(icon.scale, 1)
        }
        tap("tabs/CoreGame")
        passUntil(() => icon.scale > 1, "the offer to blink again")
    }

    // On the board the offer widens to its time in words. In every language at both sizes, beside the side panel open
    // or folded, it keeps to the free room between the panel's handle and the shop's items, at the widest of its swell.
    function test_theOfferOnTheBoardKeepsToTheBoardsFreeRoom() {
        playAs({ Level: 8, Gems: 100, Deal: "NightShiftBundle" })
        passUntil(() => ingame.MetaContext.IAPPopupContext.BlinkSpecialDeal, "the offer to blink")
        const shop = ingame.MetaContext.IAPPopupContext
        const offer = control("onScreenOffer")
        // The icon's own item is made anew with the language.
        const chip = () => control("onScreenOffer/timeLeft")
        const drawer = control("drawer")
        // Where the chip reaches, grown about the icon's middle as it swells.
        function reach() {
            const grown = 1 + offer.maxSwell
            const left = chip().mapToItem(offer, 0, 0).x, right = chip().mapToItem(offer, chip().width, 0).x
            const middle = offer.width / 2
            return { left: offer.mapToItem(driver, middle + (left - middle) * grown, 0).x,
                     right: offer.mapToItem(driver, middle + (right - middle) * grown, 0).x }
        }
        const languages = ingame.MetaContext.OptionsContext.LanguageIndex
        for (let language = 0; language < 7; ++language) {
            ingame.MetaContext.OptionsContext.LanguageIndex = language
            pass(1)
            compare(chip().text, Loca.format("OfferEndsIn", shop.RemainingTimeString), "the time in words")
            for (const size of [Qt.size(800, 480), Qt.size(1280, 720)]) {
                driver.resizeWindow(size.width, size.height)
                for (const folded of [false, true]) {
                    drawer.folded = folded
                    pass(1)
                    const at = reach()
                    const handle = control("drawer/fold")
                    const free = { left: handle.mapToItem(driver, handle.width, 0).x,
                                   right: control("shopItems").mapToItem(driver, 0, 0).x }
                    const where = `language ${language} at ${size.width}, folded ${folded}: ${at.left}..${at.right}`
                    verify(at.left >= free.left && at.right <= free.right, where + ` in ${free.left}..${free.right}`)
                    const promo = Array.from(control("quickAccess").children).find(item => item.objectName === "hubPromoButton")
                    if (promo && promo.visible)
                        verify(promo.mapToItem(driver, promo.width, 0).x <= at.left, where + " clear of the crown")
                    compare(cutTexts(offer), [])
                }
            }
        }
        ingame.MetaContext.OptionsContext.LanguageIndex = languages
        pass(1)
        picture("offer-on-board")
        // Where the words would not fit, the bare time stays, whole.
        offer.room = chip().width
        compare(chip().text, shop.RemainingTimeString)
    }

    function test_theGemShopShowsTheDealAndLeadsToIt() {
        const gallery = showDeal("NightShiftBundle")
        gallery.visible = false
        ingame.MetaContext.OnIAPClicked()
        control("gemShop/deal")
        compare(control("gemShop/deal/kind").text, Loca.phrase("DealKindItemsForGems"))
        picture("gem-shop-deal")
        tap("gemShop/deal/open")
        verify(!ingame.MetaContext.PromotionPopup)
        verify(ingame.MetaContext.ItemShopPopup)
        compare(ingame.MetaContext.ActivePremiumTab, "DailyDeal")
    }

    function test_aGemSaleShowsWhatThePackagesUsuallyHold() {
        const gallery = showDeal("GemSale")
        gallery.visible = false
        const tier = ingame.MetaContext.IAPPopupContext.GemPackages.ContextAt(0)
        verify(tier.RewardSaleActive)
        ingame.MetaContext.OnIAPClicked()
        control("gemShop/packages")
        compare(control("gemShop/packages/tier1/usualGems").amount, tier.RewardAmount)
        verify(tier.FinalRewardAmount > tier.RewardAmount)
        picture("gem-shop-sale")
    }

    function test_invitationsToLookElsewhereCanBeDeclined() {
        play()
        const shop = ingame.MetaContext.IAPPopupContext
        shop.OnOpenCrossPromo()
        control("crossPromo")
        verify(ingame.MetaContext.BlockGameInput)
        picture("cross-promo")
        tap("crossPromo/decline")
        verify(!shows("crossPromo"))
        compare(String(preference("YUXPromoShown")), "0")

        shop.OnOpenDiscordPromo()
        control("communityPromo")
        picture("community-promo")
        tap("communityPromo/accept")
        verify(!shows("communityPromo"))
        compare(String(preference("DiscordPromoShown")), "1")
    }

    // The deal is made anew under the open shop; the game must still take both apart when it ends.
    function test_aChangeOfLanguageUnderTheShownDealLeavesAGameThatEnds() {
        const gallery = showDeal("NightShiftBundle")
        gallery.visible = false
        passUntil(() => ingame.MetaContext.IAPPopupContext.BlinkSpecialDeal, "the offer to blink")
        tap("onScreenOffer")
        verify(shows("itemShop/dailyDeal/deal/specialDeal/buy"))
        ingame.MetaContext.OptionsContext.LanguageIndex = 1
        pass(1)
        verify(shows("itemShop"))
        ingame.MetaContext.OptionsContext.LanguageIndex = 0
        pass(1)
    }
}
