/*
 * Plays the game up to a running shell, starts a rewarded video for a small test offer, closes it
 * early and follows the failure from the offer's callback to the message popup and the back key.
 * The offer registers itself as it is built and collects each outcome it is told, so the test can
 * wait for the list to fill. The fixture starts the game in its constructor, before an offer in
 * the test body reaches for DataManager::Instance.
 */
#include "shell/DataManager.h"
#include "ShellTest.h"
#include "loca/Localization.h"
#include "platform/ads/StandInAdNetwork.h"
#include "shell/VideoReward.h"
#include "shop/ShopServices.h"
#include "ui/popups/GenericPopupContext.h"
#include "ui/popups/PopupManager.h"

namespace wrenfall {
namespace {

/// An offer of the hub's that a video pays for, as its promotion popup is.
class Offer final : public VideoReward {
public:
    Offer() { DataManager::Instance->RegisterVideoReward(*this); }

    QString RewardId() const override { return u"TestOffer"_s; }
    QString Placement() const override { return u"KynPopup"_s; }
    QString TransactionId() const override { return {}; }
    bool WaitForConfirmation() const override { return false; }
    void OnAfterVideo(bool success) override { outcomes.push_back(success); }

    std::vector<bool> outcomes;
};

class DataManagerTest : public ShellTest {
protected:
    DataManagerTest() { Play(); }

    static PopupManager& Popups() { return Main().PopupManager; }

    static const GenericPopupContext* Message()
    {
        // A closed popup gives null, and so does an open one whose content is of another type,
        // since qobject_cast then fails.
        const PopupTarget* target = Popups().Target(GenericPopupContext::POPUP);
        return target->IsOpen ? qobject_cast<const GenericPopupContext*>(target->Content.value()) : nullptr;
    }
};

TEST_F(DataManagerTest, AVideoClosedEarlySaysSoOnTheMainPopupsAndTheBackKeyClosesIt)
{
    Offer offer;
    ASSERT_TRUE(PassUntil([] { return Main().GetShop()->Videos()->IsRewardedVideoAvailable(); }, 30));
    ASSERT_TRUE(DataManager::Instance->StartRewardedVideo(offer));
    Pass(1);
    EXPECT_EQ(Message(), nullptr);

    Main().GetShop()->Videos()->OnClose();
    ASSERT_TRUE(PassUntil([&] { return !offer.outcomes.empty(); }, 5));
    // Compares the whole list, so a second call by then would fail the test as well.
    EXPECT_EQ(offer.outcomes, std::vector<bool>{false});
    const GenericPopupContext* message = Message();
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->Title.value(), u"ErrorHeader"_s);
    EXPECT_EQ(message->Text.value(), Phrase(u"AdFailedMessage"_s));
    EXPECT_TRUE(Popups().IsTopPopup(GenericPopupContext::POPUP));

    PressBack();
    EXPECT_EQ(Message(), nullptr);
    EXPECT_TRUE(Popups().IsStackEmpty());
    // The popup used up the key press, which therefore did not count towards quitting.
    EXPECT_FALSE(Engine::Instance->QuitRequested);
}

} // namespace
} // namespace wrenfall
