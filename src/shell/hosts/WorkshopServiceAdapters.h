/*
 * Declares the adapters through which a workshop reaches the game's services, one final class for
 * each interface of the model. The model sees only the interfaces, so a change of a signature has
 * to be made there as well. Only the meta adapter has state, the event that carries blueprint
 * updates to its watchers.
 */
#pragma once

#include "model/surroundings/FirstAdWatch.h"
#include "model/surroundings/WorkshopConstants.h"
#include "model/surroundings/WorkshopLeaderboards.h"
#include "model/surroundings/WorkshopMeta.h"
#include "model/surroundings/WorkshopPremium.h"
#include "model/surroundings/WorkshopTracking.h"

/// Each leads one of a workshop's interfaces to the service that answers it in the running game.
namespace wrenfall {

// The constructor registers the object's own address with the meta manager. A copy would not take
// over that registration, and its watchers would hear nothing.
class WorkshopMetaAdapter final : public WorkshopMeta {
public:
    WorkshopMetaAdapter();

    int MetaVersion() const override;
    bool IsGuest() const override;
    const EventData* GetActiveEvent() const override;
    int GetPointsToLore() const override;
    const BlueprintMap* GetBlueprints() const override;
    Subscription WatchBlueprints(std::function<void(const BlueprintMap*)> onUpdated) override;
    void UpgradeBlueprint(const QString& blueprintId, int count, int lorePrice) override;

private:
    // Raised by the callback that the constructor registers. It carries a pointer, so watchers get
    // the same type that GetBlueprints returns.
    Event<const BlueprintMap*> blueprintsUpdated;
};

class WorkshopPremiumAdapter final : public WorkshopPremium {
public:
    bool IAPEnabled() const override;
    int GetBonusLevel(const QString& name) const override;
    QString FirstPromotedProduct() const override;
    double TimeUntilDailyRewardAvailable(const QString& reward) const override;
    int VipRank() const override;
};

class WorkshopConstantsAdapter final : public WorkshopConstants {
public:
    QStringList DeactivatedBlueprints() const override;
    QStringList DeactivatedTags() const override;
    bool AreFavorsHidden() const override;
    int FavorMissionRank() const override;
};

// Arguments go on to the tracking manager unchanged; TrackException adds a fixed false.
class WorkshopTrackingAdapter final : public WorkshopTracking {
public:
    void SetCustomData(const QString& eventName, const QString& key, const QVariant& value) override;
    void TrackEvent(const QString& eventName, const QString& category, const QString& label) override;
    void TrackException(const QString& text) override;
    void TrackScreen(const QString& screenName) override;
    void TrackEventLevel(const QString& eventName, int level) override;
    void TrackFirstAdAvailable(float secondsSinceLoad) override;
    void TrackAttribution(const QString& eventName, const QString& value) override;
    void TutorialStart() override;
    void TutorialEnd() override;
    void SessionTransaction() override;
};

// Unlike the other adapters, it tolerates a missing platform manager: nobody is signed in then,
// and a reported score fails at once.
class WorkshopLeaderboardsAdapter final : public WorkshopLeaderboards {
public:
    bool IsSignedIn() const override;
    QString LeaderboardIdForScore(ScoreType type) const override;
    void ReportScore(int value, const QString& id, std::function<void(bool success)> onDone) override;
};

// The overrides are private, so they are reached through the base class and not on the adapter
// itself.
class FirstAdAdapter final : public FirstAdWatch {
private:
    bool IsGameRunning() const override;
    bool HasConsentAnswer() const override;
    bool IsRewardedAdReady(const QString& placement) const override;
};

} // namespace wrenfall
