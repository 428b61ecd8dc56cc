#pragma once

#include "engine/Text.h"
#include "engine/data/Record.h"

#include <optional>
#include <vector>

namespace wrenfall {

class Clock;

struct KynCta {
    QString text;
    QString link;

    JSON_FIELDS(FIELD(text), FIELD(link))
};

struct KynNews {
    /// The preference that holds when the news were last read.
    static inline const QString VESSAHUB_NEWS_TIME_READ = u"KYN_NEWS_READ_TIME"_s;

    QString title;
    QString text;
    /// An address.
    QString image;
    std::vector<KynCta> callToActions;

    JSON_FIELDS(FIELD(title), FIELD(text), FIELD(image), FIELD(callToActions))
};

struct KynPromo {
    QString promoName;
    bool onlyOnce = false;

    JSON_FIELDS(FIELD(promoName), FIELD(onlyOnce))
};

struct KynRankEvent : KynPromo {
    double npcMultiplier = 0;

    JSON_FIELDS(BASE_FIELDS(KynPromo), FIELD(npcMultiplier))
};

struct KynPopupSettings {
    bool openPopupAfterGameStarted = false;
    bool justOneTimeAvailable = false;

    JSON_FIELDS(FIELD(openPopupAfterGameStarted), FIELD(justOneTimeAvailable))
};

/// An offer with a popup of its own. The images are addresses.
struct KynPopup {
    QString promoURL;
    std::optional<KynPopupSettings> settings;
    QString title;
    /// The transaction that the popup sells.
    QString bundleReference;
    QString saleBadgeText;
    QString backgroundImage;
    QString frameImage;
    QString timeLeftImage;
    QString iconPanelImage;
    QString buttonImage;

    JSON_FIELDS(FIELD(promoURL), FIELD(settings), FIELD(title), FIELD(bundleReference), FIELD(saleBadgeText),
                FIELD(backgroundImage), FIELD(frameImage), FIELD(timeLeftImage), FIELD(iconPanelImage),
                FIELD(buttonImage))
};

/// News, a promotion or an offer that the hub runs for a stretch of time.
struct KynCampaign {
    enum class CapmaignTypes { News, Promo, Popup, TransactionDefinition, RankEvent };

    /// Marks a popup as shown on this device.
    QString campaignHashId;
    /// Goes back to the hub in engagement events.
    QString campaignid;
    /// Unix seconds, compared with `Now`.
    qint64 startTime = 0;
    qint64 endTime = 0;
    QString campaignType;
    std::optional<KynNews> newsData;
    std::optional<KynPromo> promoData;
    std::optional<KynPopup> popupData;
    std::optional<KynRankEvent> rankEvent;

    /// The local date and time read as if they were UTC, so that a campaign starts at the same hour in every zone.
    static qint64 Now(const Clock& clock);
    static QString NameOf(CapmaignTypes type);

    bool IsNews() const { return HasType(CapmaignTypes::News) && newsData; }
    bool IsPromo() const { return HasType(CapmaignTypes::Promo) && promoData; }
    bool IsPopup() const { return HasType(CapmaignTypes::Popup) && popupData; }
    bool IsRankEvent() const { return HasType(CapmaignTypes::RankEvent) && rankEvent; }

    double TimeToStart(qint64 now) const { return static_cast<double>(startTime) - static_cast<double>(now); }
    bool HasStarted(qint64 now) const { return now >= startTime; }
    /// Seconds; 0 before the start and after the end.
    double RemainingTime(qint64 now) const;
    bool IsActive(qint64 now) const { return RemainingTime(now) > 0; }

    JSON_FIELDS(FIELD(campaignHashId), FIELD(campaignid), FIELD(startTime), FIELD(endTime), FIELD(campaignType),
                FIELD(newsData), FIELD(promoData), FIELD(popupData), FIELD(rankEvent))

private:
    bool HasType(CapmaignTypes type) const { return campaignType.compare(NameOf(type), Qt::CaseInsensitive) == 0; }
};

/// What a player did with a campaign. The hub knows these by name.
enum class EngagementTrackingTypes {
    news_shown,
    news_clicked,
    promo_started,
    promo_shown,
    promo_consumed,
    push_clicked,
    push_opened,
};

QString ToText(EngagementTrackingTypes type);

} // namespace wrenfall
