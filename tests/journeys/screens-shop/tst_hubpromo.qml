import QtQuick
import Journeys

Journey {
    name: "HubPromo"

    // An offer runs for a week, as the backend's own do; this one began a day before the journeys' clock starts.
    readonly property real week: 7 * 24 * 3600
    readonly property real weekStart: 1800000000 - 24 * 3600

    function meta() { return ingame.MetaContext }

    // The pictures that the backend draws for its own offers, so that an offer made here looks as the shipped ones.
    function shippedArt() {
        const picture = name => driver.backendUrl() + "/images/Offer" + name + ".png"
        return { backgroundImage: picture("Background"), frameImage: picture("Frame"),
                 timeLeftImage: picture("TimeLeft"), iconPanelImage: picture("Panel"), buttonImage: picture("Button") }
    }

    function waitForOffer() {
        passUntil(() => meta().KynPopupAvailable, "the hub's offer", 60)
        settle()
    }

    function test_aOneTimeOfferIsCollectedOnce() {
        playAs({ Gems: 5 })
        waitForOffer()
        // The crown is named as what it opens is headed.
        const gift = "A Welcome Gift"
        compare(control("hubPromoButton/crown").tooltip, gift)
        tap("hubPromoButton")
        compare(control("hubPromo").title, gift)
        control("hubPromo/collect")
        picture("hub-promo")

        tap("hubPromo/collect")
        passUntil(() => meta().IAPPopupContext.PremiumCurrency === 25, "the gift's gems")
        verify(!shows("hubPromo"))
        verify(!meta().KynPopupAvailable)
        verify(!shows("hubPromoButton"))
        // What the gift gave is said, not only counted into the gems.
        passUntil(() => shows("transactionMessage"), "the word of what was given")
        for (const given of ["2 × Time Warp", "20 × Gems"])
            verify(meta().TransactionMessage.includes(given), meta().TransactionMessage)
        picture("hub-promo-taken")
        tap("transactionMessage/close")

        // The gift is not offered again; the week's offer may take its place.
        restart()
        passUntilRunning()
        pass(5)
        verify(!meta().KynPopupAvailable || meta().KynPopup.Title !== gift, meta().KynPopup?.Title)
        if (meta().KynPopupAvailable) {
            tap("hubPromoButton")
            picture("hub-promo-week")
        }
    }

    function test_anOfferWhosePaymentFailsStaysOnOffer() {
        playAs({ Gems: 5 })
        waitForOffer()
        answer("purchaseitem", 500, "")
        tap("hubPromoButton")
        tap("hubPromo/collect")
        passUntil(() => !meta().TransactionInProgress, "the refusal")
        settle()
        verify(meta().KynPopupAvailable)
        verify(meta().IAPPopupContext.PremiumCurrency === 5)
        picture("hub-promo-refused")

        forget("purchaseitem")
        if (shows("transactionMessage"))
            tap("transactionMessage/close")
        tap("hubPromoButton")
        tap("hubPromo/collect")
        passUntil(() => meta().IAPPopupContext.PremiumCurrency === 25, "the gift's gems")
        verify(!meta().KynPopupAvailable)
    }

    // A price in gems that the player cannot pay looks as every such price does.
    function test_anOfferThePlayerCannotPayLooksSpent() {
        answer("/live/campaigns", 200, [{
            campaignHashId: "caravan-1", campaignid: "caravan", startTime: weekStart, endTime: weekStart + week,
            campaignType: "Popup",
            popupData: Object.assign({ title: "HubOfferCaravan", bundleReference: "CaravanOffer", saleBadgeText: "HubBadgeHalfPrice",
                         settings: { openPopupAfterGameStarted: false, justOneTimeAvailable: true } },
                         shippedArt())
        }])
        playAs({ Gems: 22 })
        waitForOffer()
        tap("hubPromoButton")
        verify(!meta().KynPopup.Affordable)
        verify(shows("hubPromo/collect/cannotAfford"))
        picture("hub-promo-cannot-pay")
        tap("hubPromo/close")

        playAs({ Gems: 100 })
        waitForOffer()
        passUntil(() => meta().IAPPopupContext.PremiumCurrency === 100, "the gems")
        tap("hubPromoButton")
        verify(meta().KynPopup.Affordable)
        verify(!shows("hubPromo/collect/cannotAfford"))
    }

    function test_aWebOfferShowsItsPage() {
        answer("/live/campaigns", 200, [{
            campaignHashId: "web-offer-1", campaignid: "web-offer", startTime: 0, endTime: 4102444800,
            campaignType: "Popup",
            popupData: { promoURL: "http://127.0.0.1:9/offer?ad=[AD_ID]", title: "A Page of Offers" }
        }])
        playAs({})
        waitForOffer()
        verify(meta().KynPopup.WebViewUrl.startsWith("http://127.0.0.1:9/offer?ad="))
        tap("hubPromoButton")
        // Drawn by software, the page goes to the browser.
        control("hubPromo/promoPage/openedOutside")
        picture("hub-promo-web")
        tap("hubPromo/close")
        verify(!shows("hubPromo"))
    }

    function test_aVideoOfferPaysOnlyOnceItsVideoHasRun() {
        answer("/live/campaigns", 200, [{
            campaignHashId: "video-offer-1", campaignid: "video-offer", startTime: weekStart, endTime: weekStart + week,
            campaignType: "Popup",
            popupData: Object.assign({ title: "HubOfferTravellingShow", bundleReference: "VideoGift",
                         settings: { openPopupAfterGameStarted: false, justOneTimeAvailable: true } },
                         shippedArt())
        }])
        playAs({})
        waitForOffer()
        verify(meta().KynPopup.IsAdPromo)
        const items = JSON.stringify(serverRecord().Inventory.ItemInventory)
        tap("hubPromoButton")
        picture("hub-promo-video")
        tap("hubPromo/collect")
        control("video")
        compare(JSON.stringify(serverRecord().Inventory.ItemInventory), items, "nothing before the video ends")
        passUntil(() => !shows("video"), "the video's end", 10)
        passUntil(() => !meta().TransactionInProgress, "the grant")
        verify(JSON.stringify(serverRecord().Inventory.ItemInventory) !== items, "the offer's items are granted")
        verify(!meta().KynPopupAvailable, "a one-time offer is gone once taken")
    }
}
