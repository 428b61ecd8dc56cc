#pragma once

#include "engine/binding/Context.h"

namespace wrenfall {

class MetaContext;

/// Asks the player to rate the game, once the inventory holds the reward for it. Rating in the store or sending a
/// feedback choice gives the reward; a decline puts the question off by a day of play, and the third ends it.
class RatingContext : public wrenfall::Context {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

    /// The entry to the prompt is shown.
    BOUND(bool, RatingAvailable, false)
    /// Gems; -1 while the inventory lacks the product.
    BOUND(double, Reward, -1)
    BOUND(bool, ShowStars, false)
    BOUND(bool, ShowStoreRating, false)
    BOUND(bool, ShowFeedback, false)
    /// The decline is the last one.
    BOUND(bool, ShowNeverOption, false)
    BOUND(int, Stars, 0)
    BOUND(int, Feedback, 0)

public:
    static inline const QString ITEM_NAME = u"RatingReward"_s;
    /// Declines after which the prompt offers "never"; above it, the prompt is gone.
    static constexpr int MAX_DECLINES = 2;
    /// Seconds between opening the store page and the reward.
    static constexpr float TIME_TO_REWARD = 1.0f;
    /// Seconds of play after a decline.
    static constexpr double TIME_TO_NEXT_SHOW = 86400;

    explicit RatingContext(MetaContext& parentContext);

    void Update(float elapsed);

    Q_INVOKABLE void OnOpenRatingPopup();
    Q_INVOKABLE void OnStars(const QString& stars) { Stars = stars.toInt(); }
    Q_INVOKABLE void OnConfirmStars();
    Q_INVOKABLE void OnStoreRating();
    Q_INVOKABLE void OnFeedback(const QString& feedback) { Feedback = feedback.toInt(); }
    Q_INVOKABLE void OnSendFeedback();
    Q_INVOKABLE void OnDecline();

private:
    void SetUp();
    void GiveReward();
    void ClosePopup();

    MetaContext& parentContext;
    bool rewardNotConsumed = false;
    /// Seconds; 0 while it does not run.
    float ratingDoneTimer = 0;
};

} // namespace wrenfall
