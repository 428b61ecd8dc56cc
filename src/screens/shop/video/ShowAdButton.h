#pragma once

#include "engine/Event.h"
#include "engine/binding/Context.h"

namespace wrenfall {

/// What is behind a button that plays a video for a reward. `VideoButton` holds one; so may a control of another shape.
class ShowAdButton : public wrenfall::Context {
    Q_OBJECT
    QML_ELEMENT
    /// A view model that is also an `IVideoRewardProvider`.
    Q_PROPERTY(QObject* provider READ Provider WRITE SetProvider)
    /// Empty for the provider's.
    Q_PROPERTY(QString placement MEMBER Placement)
    /// One that holds "Speed" makes it a speed-boost button.
    Q_PROPERTY(QString premiumShopTab MEMBER PremiumShopTab)
    /// Only a button that is shown recovers a lost reward.
    Q_PROPERTY(bool active MEMBER isActive)
    /// A sprite name, which tells whether the reward needs a video.
    BOUND(QString, VideoButtonImage, u"Sprites/Video"_s)

public:
    static inline bool LastVideoFailed = false;

    ShowAdButton();

    QString Placement;
    QString PremiumShopTab;

    Q_INVOKABLE void OnClick();

    QObject* Provider() const { return videoRewardProvider; }
    void SetProvider(QObject* provider) { videoRewardProvider = provider; }

private:
    void Update();

    QPointer<QObject> videoRewardProvider;
    bool isActive = true;
    Subscription frames;
};

} // namespace wrenfall
