#pragma once

#include "host/ShopHost.h"
#include "hub/KynManager.h"
#include "model/GameModel.h"
#include "shop/PromotionManager.h"
#include "support/TestStorage.h"

#include <gmock/gmock.h>

namespace wrenfall {

/// The real storage and premium manager, with a workshop and a hub that the test moves by hand.
class ShopTest : public testing::Test, public TestStorage, public ShopHost {
protected:
    ShopTest() { Host.Core = Workshop(0); }

    std::shared_ptr<GameModel> CoreModel() const override { return Host.Core; }
    std::shared_ptr<Options> PlayerOptions() const override { return Host.Settings; }
    void ResumeIngame() override {}
    void OpenVIPOverlay() override {}

    static PremiumManager& Premium() { return *PremiumManager::Instance; }
    static wrenfall::Preferences& Stored() { return *Preferences::Instance; }
    static void Install(PremiumInventory inventory)
    {
        Premium().OnInventoryRefreshed(std::make_shared<PremiumInventory>(std::move(inventory)));
    }

    /// Has the remote configuration answer with this JSON object.
    void Configure(const QByteArray& values)
    {
        Http.On("/config", 200, values);
        Constants::Instance->RefreshRemoteConfig();
        Frame();
    }

    struct RecordingHub : KynManager {
        void TrackEngagementEvent(EngagementTrackingTypes type, const QStringList& campaignIds) override
        {
            Engagements << ToText(type) + u' ' + campaignIds.join(u',');
        }

        QStringList Engagements;
    };

    RecordingHub hub;
    PromotionManager promotions;
};

} // namespace wrenfall
