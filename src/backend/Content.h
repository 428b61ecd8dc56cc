#pragma once

#include "model/factory/FactoryTemplate.h"
#include "model/hub/KynCampaign.h"
#include "model/hub/KynUser.h"
#include "model/records/MetaData.h"

namespace wrenfall::backend {

struct LevelRewardTables {
    /// From level 1.
    std::vector<RewardScale> CoreGame;
    Dictionary<RewardScale> EventGame;

    JSON_FIELDS(REQUIRED_FIELD(CoreGame), REQUIRED_FIELD(EventGame))
};

struct EventCalendarRules {
    int PreviewHours = 0;
    int RunningHours = 0;
    int ReviewHours = 0;
    /// By id, without their times.
    Dictionary<EventData> Events;

    JSON_FIELDS(REQUIRED_FIELD(PreviewHours), REQUIRED_FIELD(RunningHours), REQUIRED_FIELD(ReviewHours),
                REQUIRED_FIELD(Events))
};

/// A piece of news, dated by the days before the backend's first start, so that it never looks years old.
struct ShippedNews {
    QString campaignid;
    int daysBeforeFirstStart = 0;
    KynNews newsData;

    JSON_FIELDS(REQUIRED_FIELD(campaignid), FIELD(daysBeforeFirstStart), REQUIRED_FIELD(newsData))
};

/// What the hub shows beside the events. An image is named by its path on the backend.
struct HubCampaigns {
    QStringList Deals;
    std::vector<ShippedNews> News;
    /// Shown until the player has taken it; after that the `Offers` take turns.
    KynPopup Welcome;
    std::vector<KynPopup> Offers;
    std::vector<KynCrossPromoGameDefinition> OtherGames;

    JSON_FIELDS(FIELD(Deals), FIELD(News), REQUIRED_FIELD(Welcome), FIELD(Offers), FIELD(OtherGames))
};

/// The shipped data that the backend serves and plays by, apart from the catalogue. See docs/content.md.
struct Content {
    /// Read on first use. Any thread may ask.
    static const Content& Shipped();

    /// The core workshop's.
    std::vector<FactoryTemplate> Products;
    /// By token name.
    Dictionary<std::vector<FactoryTemplate>> EventProducts;
    QStringList DeactivatedBlueprints;
    QStringList DeactivatedTags;
    /// By type id, without their slots.
    Dictionary<BoosterPackTemplate> Packs;
    LevelRewardTables LevelRewards;
    EventCalendarRules EventRules;
    HubCampaigns Campaigns;
    /// The id under which the hub lists this game's saves.
    QString GameId;

    /// Throws `Error` for a product that the core workshop lacks.
    const FactoryTemplate& Product(const QString& name) const;
    /// The core workshop's products that are in play and pass the test, in their order.
    QStringList ProductNames(const std::function<bool(const FactoryTemplate&)>& isWanted) const;
};

} // namespace wrenfall::backend
