#pragma once

#include "analytics/AnalyticsRunner.h"
#include "analytics/Tracking.h"
#include "config/Constants.h"
#include "platform/tracking/TrackingJournal.h"
#include "platform/tracking/TrackingStandIns.h"
#include "support/TestEngine.h"
#include "support/Tracked.h"

#include <gmock/gmock.h>

namespace wrenfall {

/// The analytics room on its stand-ins, with the rest of the game in plain fields.
class AnalyticsTest : public testing::Test, public TestEngine, public TrackingHost {
protected:
    /// A new run on the same preferences and with an empty journal. `remoteConfig` is what the service answers.
    void Start(const QByteArray& remoteConfig = "{}")
    {
        runner.reset();
        Http.On(u"/config"_s, 200, remoteConfig);
        constants.emplace();
        ASSERT_TRUE(PassUntil([&] { return constants->Ready; }));
        ForgetTracked();
        runner.emplace(standIns.Services(), *this);
    }

    void ForgetTracked()
    {
        journal.Flush();
        Engine.Files.Remove(QString::fromUtf16(TrackingJournal::FILE_NAME));
        HubEvents.clear();
    }

    void TrackHubEvent(const QString& eventName, const EventParameters&) override
    {
        if (HubFails)
            throw Error(u"no hub"_s);
        HubEvents << eventName;
    }
    bool HasHubUser() const override { return HubUser; }
    void TrackPromotionConsumed(const QString& promotionName) override { ConsumedPromotions << promotionName; }
    double UnbiasedSeconds() const override { return Clock.RunningSeconds(); }

    QStringList HubEvents;
    QStringList ConsumedPromotions;
    bool HubFails = false;
    bool HubUser = false;

private:
    std::optional<Constants> constants;
    TrackingJournal journal{Engine};
    TrackingStandIns standIns{journal};
    std::optional<AnalyticsRunner> runner;
};

} // namespace wrenfall
