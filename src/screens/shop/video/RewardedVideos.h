#pragma once

#include "engine/Singleton.h"
#include "engine/Text.h"
#include "engine/time/Routine.h"

#include <QPointer>

namespace wrenfall {

/// Plays the videos of all video buttons and sees to it that no reward is lost. It outlives the buttons, which come and
/// go with their popups and rows. A `provider` is a view model that is also an `IVideoRewardProvider`.
class RewardedVideos : public Singleton<RewardedVideos> {
public:
    /// The preference that holds the full identifier of a video until its reward has been settled.
    static inline const QString ACTIVE_VIDEO = u"ActiveVideo"_s;
    /// Seconds.
    static constexpr float WAIT_FOR_AVAILABILITY = 5;

    /// What a press of a video button does. An empty placement stands for the provider's.
    void Request(QObject& provider, const QString& placement = {}, bool isSpeedBoost = false);
    /// Grants the provider's reward if its video never got an answer.
    void RecoverReward(QObject& provider);
    /// The server refused a watched video, so the next reward needs none.
    static bool HasCredit();

private:
    struct Video {
        QPointer<QObject> Provider;
        QString Placement;
    };

    void RequestSpeedBoost(const Video& video);
    Routine WaitForVideo(Video video);
    void Play(const Video& video);
    void OfferFreeReward(const Video& video);
    void Show(const Video& video);
    void OnAdDone(const Video& video, bool success);
    void Settle(const Video& video, bool success);
    static Routine ResumeGame();

    /// Starts again only with a video, so a player who has waited in vain is not made to wait twice.
    float secondsSinceFirstTry = 0;
    bool isAwaitingAnswer = false;
    Routines routines;
};

} // namespace wrenfall
