/*
 * Plays through the booster pack screen: opening slots with tokens or gems, discarding, token
 * bundles, event packs that run out, and the popups around them. ShowPacks sets up the player and
 * the packs on offer, Open selects a pack, and a handler such as OpenReward sends a request.
 * Answered then gives the pack as it stands after the reply, and the tests read from that result.
 * While a request is under way a further one is not sent, so the steps have to wait for each
 * other.
 */
#include "PackScreenFixture.h"
#include "loca/Localization.h"
#include "model/records/BlueprintTemplate.h"
#include "screens/shop/SpendConfirmationContext.h"
#include "screens/shop/gems/IAPPopupContext.h"
#include "screens/shop/packs/TokenBundle.h"
#include "shop/PremiumManager.h"
#include "support/Tracked.h"

namespace wrenfall {
namespace {

using namespace testing;

using BoosterPackScreen = PackScreenFixture;

const QString APPRENTICE = u"BoosterPack1"_s;

TEST_F(BoosterPackScreen, APackOpensSlotBySlotAndAllAtOnceAndItsBlueprintsAreThePlayers)
{
    ShowPacks({.Items = {{u"TokenApprentice"_s, 10}}, .Event = u"Running"_s});
    EXPECT_TRUE(Meta().BoosterPacks[0]->BoosterPackTypeId.startsWith(u"Event"));

    const int blueprints = MetaManager::Instance->GetBlueprintsCount();
    // A pointer, because it is set anew from Answered after each reply, which a reference could
    // not be.
    BoosterPackContext* pack = &Open(APPRENTICE);
    EXPECT_TRUE(Meta().BlockGameInput);
    EXPECT_FALSE(pack->CanDiscard);
    EXPECT_EQ(pack->TokensToOpenAll.value(), 9);
    Slot(*pack, 4).OpenReward();
    // Sent without waiting for the first, so it must be dropped: slot 5 stays sealed and costs no
    // token.
    Slot(*pack, 5).OpenReward();
    EXPECT_EQ(Http.Sent(u"updateboosterpack"_s).size(), 1U) << "a second slot waits for the first";

    pack = &Answered(APPRENTICE);
    EXPECT_FALSE(Slot(*pack, 4).IsStillHidden);
    EXPECT_EQ(pack->Tokens.value(), 9);
    EXPECT_TRUE(pack->CanDiscard);

    // Of 9 slots one is open, so 8 tokens are needed. The 10 at the start lose 1 and then 8, which
    // leaves the 1 checked below.
    pack->OpenAllBoosterPacks();
    pack = &Answered(APPRENTICE);
    EXPECT_EQ(CountHidden(*pack), 0);
    EXPECT_EQ(pack->Tokens.value(), 1);
    EXPECT_FALSE(pack->RewardsLeft);

    // The rewards are random to the test, so it counts the blueprints among them and expects the
    // player to have gained just as many.
    const auto& opened = *pack->Template().Rewards;
    EXPECT_EQ(MetaManager::Instance->GetBlueprintsCount(),
              blueprints + std::ranges::count_if(opened, &BoosterPackReward::IsBlueprint));
    EXPECT_FALSE(Tracked().filter(u"BoosterPackOpenAll"_s).isEmpty());
}

TEST_F(BoosterPackScreen, AllAtOnceNeedsATokenForEverySlot)
{
    // One token short of the nine slots. All at once is all or nothing, so not even eight of them
    // are opened.
    ShowPacks({.Items = {{u"TokenApprentice"_s, 8}}});
    Open(APPRENTICE).OpenAllBoosterPacks();
    // Gives a request time to go out, so that finding none means something.
    Pass(1);
    EXPECT_TRUE(Http.Sent(u"updateboosterpack"_s).empty());
    EXPECT_FALSE(Meta().TransactionInProgress);
}

TEST_F(BoosterPackScreen, DuringASaleASlotIsCheckedAndChargedAtTheSalePrice)
{
    // The player has exactly the sale price of 3, so a check or a charge at any higher price would
    // show.
    ShowPacks({.Gems = 3, .Deal = u"BlueprintSale"_s});
    BoosterPackContext& pack = Open(APPRENTICE);
    ASSERT_TRUE(Slot(pack, 0).PriceSaleActive);
    ASSERT_EQ(Slot(pack, 0).FinalPrice.value(), 3);
    Pass(0.1);
    EXPECT_TRUE(Slot(pack, 0).HasEnoughGems) << "the sale price is what the button weighs";
    Slot(pack, 0).OpenReward();
    EXPECT_TRUE(Http.Sent(u"updateboosterpack"_s).empty()) << "no token";

    Slot(pack, 0).OpenRewardWithGems();
    // The question about spending may or may not come up, and the purchase goes on only once it is
    // confirmed.
    if (Meta().SpendConfirmationContext->Enabled)
        Meta().SpendConfirmationContext->OnConfirm();
    EXPECT_FALSE(Meta().IAPPopupContext->IsShortOfGems);
    BoosterPackContext& opened = Answered(APPRENTICE);
    EXPECT_FALSE(Slot(opened, 0).IsStillHidden);
    EXPECT_EQ(PremiumManager::CurrentPremiumCurrency(), 0);
    EXPECT_FALSE(Slot(opened, 1).HasEnoughGems) << "the gems are spent";
}

TEST_F(BoosterPackScreen, ASlotThatCostsMoreGemsThanThePlayerHasSaysSo)
{
    ShowPacks({.Gems = 1});
    BoosterPackContext& pack = Open(APPRENTICE);
    Pass(0.1);
    // Makes sure of the premise: with a price of 1 the player could pay, and the check below would
    // say nothing.
    ASSERT_GT(Slot(pack, 0).FinalPrice.value(), 1);
    EXPECT_FALSE(Slot(pack, 0).HasEnoughGems);
}

TEST_F(BoosterPackScreen, TheWaitEndsAlsoWhenTheAnswerFindsTheViewReplaced)
{
    ShowPacks({.Items = {{u"TokenApprentice"_s, 3}}});
    Slot(Open(APPRENTICE), 2).OpenReward();
    ASSERT_TRUE(Meta().TransactionInProgress);
    // Drops both holders of the pack while its request is still out. The answer then finds no view
    // to update, yet it has to end the transaction, or the screen would stay blocked. No error
    // popup may appear either.
    Meta().SetSelectedBoosterPack(nullptr);
    Meta().BoosterPacks.Clear();
    Current()->Step(0); // lets the view go before the answer arrives

    EXPECT_TRUE(PassUntil([] { return !Meta().TransactionInProgress; }, 5));
    EXPECT_FALSE(Meta().TransactionPopup);
}

TEST_F(BoosterPackScreen, ADiscardGivesUpTheSealedSlots)
{
    ShowPacks({.Items = {{u"TokenApprentice"_s, 1}}});
    Slot(Open(APPRENTICE), 0).OpenReward();
    BoosterPackContext& pack = Answered(APPRENTICE);
    // The single token is spent by now, so eight sealed slots are left to give up. They count as
    // discarded and no longer as hidden, which brings the hidden count to 0.
    pack.ResetBoosterPack();
    BoosterPackContext& discarded = Answered(APPRENTICE);
    EXPECT_EQ(CountHidden(discarded), 0);
    EXPECT_TRUE(Slot(discarded, 8).WasDiscarded);
    EXPECT_FALSE(Tracked().filter(u"BoosterPackReset"_s).isEmpty());
}

TEST_F(BoosterPackScreen, TokenBundlesSayWhatTheySaveAndTheVipOneWantsTheSecondRank)
{
    ShowPacks({.VipPoints = 100});
    BoosterPackContext& pack = Open(APPRENTICE);
    // 5 tokens for 18, 9 for 29 and 18 for 50, where one opening costs 4.
    EXPECT_EQ(pack.SmallBundle->Amount.value(), 5);
    // Five openings would cost 20, so 18 saves 10 percent. Nine would cost 36, and 29 saves 19.4,
    // shown as 20; eighteen would cost 72, and 50 saves 30.6, shown as 30. The figures are
    // rounded, not cut off.
    EXPECT_EQ(pack.SmallBundle->Discount.value(), 10);
    EXPECT_EQ(pack.LargeBundle->Discount.value(), 20);
    EXPECT_EQ(pack.SpecialVIPBundle->Discount.value(), 30);
    EXPECT_TRUE(pack.LockVIPBundle);

    // The lock depends on the points alone: the bundle is closed at 100 and open at 500.
    ShowPacks({.VipPoints = 500});
    EXPECT_FALSE(Open(APPRENTICE).LockVIPBundle);
}

TEST_F(BoosterPackScreen, AnEventPackCountsItsLastTwoDaysDownAndClosesAtTheEnd)
{
    ShowPacks({.Event = u"Running"_s});
    BoosterPackContext& pack = *Meta().BoosterPacks[0];
    ASSERT_TRUE(pack.BoosterPackTypeId.startsWith(u"Event"));
    // A reference into the pack's own template, so that setting it moves the end of the event
    // without waiting for days. The cast is needed because Template() gives out a const object.
    auto& time = const_cast<BoosterPackTemplate&>(pack.Template()).RemainingTime;

    // Two days are 172800 seconds, and the countdown starts at exactly that value, not a second
    // earlier. The text is emptied each time, so that one left from before cannot pass for a new
    // one.
    for (const auto& [seconds, shown] : {std::pair{172801.0, false}, {172800.0, true}}) {
        time = seconds;
        pack.RemainingTime = QString();
        pack.Update(0);
        EXPECT_EQ(!pack.RemainingTime.value().isEmpty(), shown) << seconds;
    }

    // A layer that does not close keeps the popup, and the closing stops.
    Meta().OpenBoosterPack(pack.BoosterPackTypeId);
    Meta().OnLayoutConfirmationOpened();
    time = 0;
    pack.Update(0);
    EXPECT_FALSE(pack.IsEnabled);
    EXPECT_EQ(Meta().SelectedBoosterPack.value(), &pack);

    Meta().OnLayoutConfirmationClosed();
    // The first attempt switched the pack off. It is switched on again by hand, so that the next
    // Update goes through the end of the event once more, this time with nothing in the way.
    pack.IsEnabled = true;
    pack.Update(0);
    EXPECT_EQ(pack.RemainingTime.value(), Phrase(u"BoosterPackTimeOver"_s));
    EXPECT_FALSE(Meta().SelectedBoosterPack.value());
    EXPECT_FALSE(Meta().BlockGameInput);
}

TEST_F(BoosterPackScreen, TheGemShopOverAPackClosesAloneAndTheBoardStaysBlocked)
{
    ShowPacks({});
    BoosterPackContext& pack = Open(APPRENTICE);
    Meta().OnIAPClicked();
    ASSERT_TRUE(Meta().PromotionPopup);
    // Despite its name, one call closes only the topmost layer here. The gem shop goes first and
    // the pack stays selected, so the board must remain blocked until the second call closes the
    // pack too.
    Meta().OnCloseAllPopups();
    EXPECT_FALSE(Meta().PromotionPopup);
    EXPECT_EQ(Meta().SelectedBoosterPack.value(), &pack);
    EXPECT_TRUE(Meta().BlockGameInput);

    Meta().OnCloseAllPopups();
    EXPECT_FALSE(Meta().SelectedBoosterPack.value());
    EXPECT_FALSE(Meta().BlockGameInput);
}

TEST_F(BoosterPackScreen, APackDoesNotOpenAtBlueprintCapacity)
{
    ShowPacks({.Blueprints = {{u"Wood"_s, 1, 1, 249}}});
    // Works the flag out from the blueprints the player was given. It is asserted first, since
    // without it the pack would have no reason to close.
    Meta().UpdateTooManyBlueprints();
    ASSERT_TRUE(Meta().TooManyBlueprints);
    Open(APPRENTICE);
    // The test lets the pack be selected for a moment and asks only that it is gone within the
    // wait after this refresh.
    MetaManager::Instance->Refresh();
    EXPECT_TRUE(PassUntil([] { return !Meta().SelectedBoosterPack.value(); }, 5));
}

} // namespace
} // namespace wrenfall
