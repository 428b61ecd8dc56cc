/*
 * Decides when the player may be asked for a rating, and takes the popup from the stars through
 * the store page to the reward. SetUp reads the reward item's count and the stored declines and
 * picks the first page; Update then offers the entry once the remote switch, the declines and the
 * play time all allow it. Giving the reward and declining both close the popup and end in SetUp,
 * which starts the round anew.
 */
#include "screens/meta/rating/RatingContext.h"

#include "analytics/Tracking.h"
#include "config/Constants.h"
#include "engine/io/Preferences.h"
#include "meta/MetaManager.h"
#include "model/GameModel.h"
#include "screens/meta/MetaContext.h"
#include "shell/Ingame.h"
#include "shop/PremiumManager.h"

namespace wrenfall {
namespace {

const QString DECLINED = u"RatingDeclined"_s;
const QString SHOW_AGAIN = u"ShowRatingAgain"_s;

TrackingManager& Track() { return Tracking::Manager(); }

// In seconds; needs a core model, which Update checks for before it asks.
double PlayTime() { return Ingame::Instance->CoreModel->Score.ElapsedSinceStartDay; }

} // namespace

RatingContext::RatingContext(MetaContext& parentContext) : parentContext(parentContext)
{
    Reward = PremiumManager::GetProductReward(ITEM_NAME);
    SetUp();
}

void RatingContext::SetUp()
{
    ShowFeedback = false;
    ShowStoreRating = false;
    const int count = PremiumManager::GetInventoryCount(ITEM_NAME);
    rewardNotConsumed = count > 0;
    if (count > 0) {
        if (Preferences::Instance->HasKey(DECLINED)) {
            const int declines = Preferences::Instance->GetInt(DECLINED);
            // With MAX_DECLINES at 2, a stored 1 asks as before, 2 adds the "never" option, and 3
            // ends the prompt although the item is still held.
            if (declines <= MAX_DECLINES)
                ShowNeverOption = declines == MAX_DECLINES;
            else
                rewardNotConsumed = false;
        } else {
            ShowNeverOption = false;
        }
    }
    ShowStars = rewardNotConsumed;
    Update(0);
}

void RatingContext::Update(float elapsed)
{
    if (!Ingame::Instance || !Ingame::Instance->CoreModel)
        return;
    if (ratingDoneTimer > 0) {
        ratingDoneTimer -= elapsed;
        if (ratingDoneTimer <= 0) {
            ratingDoneTimer = 0;
            // This comes back into Update through SetUp; the timer has run out by then, so the
            // inner call gets past it and settles the entry anew.
            GiveReward();
        }
        return;
    }
    if (!rewardNotConsumed) {
        RatingAvailable = false;
        return;
    }
    // An entry on show stays until it is taken back elsewhere, so its event is tracked once per
    // appearance.
    if (RatingAvailable)
        return;

    const Preferences& preferences = *Preferences::Instance;
    const bool isUnlocked = Constants::Instance->GetRemoteBool(u"IsRatingUnlocked"_s, true, false);
    const bool mayAskAgain = !preferences.HasKey(DECLINED) || preferences.GetInt(DECLINED) <= MAX_DECLINES;
    const bool isDue = !preferences.HasKey(SHOW_AGAIN) || PlayTime() > preferences.GetFloat(SHOW_AGAIN);
    RatingAvailable = isUnlocked && mayAskAgain && isDue;
    if (RatingAvailable)
        Track().TrackEvent("RatingVisible");
}

void RatingContext::GiveReward()
{
    // Used before SetUp, which counts the item again.
    MetaManager::Instance->UseItem(u"CoreGame"_s, ITEM_NAME, 1, 0);
    ClosePopup();
    SetUp();
}

void RatingContext::ClosePopup()
{
    parentContext.RatingPopup = false;
    parentContext.OnCloseAllPopups();
}

void RatingContext::OnOpenRatingPopup()
{
    parentContext.RatingPopup = true;
    Track().TrackEvent("RatingOpened");
}

// Every number of stars leads to the store.
void RatingContext::OnConfirmStars()
{
    Track().SetCustomData("RatingClicked", "Rating", ToText(Stars.value()) + u" Stars"_s);
    Track().TrackEvent("RatingClicked");
    ShowStars = false;
    ShowStoreRating = true;
}

void RatingContext::OnStoreRating()
{
    Track().TrackEvent("RatingFiveStars");
    parentContext.OpenStorePage();
    // Update pays when this has run down. Another press before then only starts the wait again.
    ratingDoneTimer = TIME_TO_REWARD;
}

void RatingContext::OnSendFeedback()
{
    Track().TrackEvent("RatingFeedback");
    Track().TrackEvent(u"RatingFeedback"_s + ToText(Feedback.value()));
    GiveReward();
    parentContext.ShowTransactionMessage(u"FeedbackDetailed"_s);
}

void RatingContext::OnDecline()
{
    Track().TrackEvent("RatingDeclined");
    Preferences& preferences = *Preferences::Instance;
    preferences.SetFloat(SHOW_AGAIN, static_cast<float>(PlayTime() + TIME_TO_NEXT_SHOW));
    preferences.SetInt(DECLINED, preferences.GetInt(DECLINED, 0) + 1);
    ClosePopup();
    // Update leaves a shown entry alone, so it must be cleared before SetUp calls it; the new play
    // time limit then keeps it hidden.
    RatingAvailable = false;
    SetUp();
}

} // namespace wrenfall

#include "moc_RatingContext.cpp"
