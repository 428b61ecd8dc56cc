#pragma once

#include "engine/Event.h"
#include "engine/Singleton.h"
#include "model/hub/KynCampaign.h"
#include "model/hub/KynUser.h"

#include <QVariant>

namespace wrenfall {

/// An account as the hub last sent it; none when there is none. It never changes, so it is safe to keep.
using KynUserPtr = std::shared_ptr<const KynUser>;

/// The player's account at the hub, as the rest of the game sees it. On its own it has no hub behind it, and every
/// operation does nothing.
class KynManager : public Singleton<KynManager> {
public:
    using UserCallback = std::function<void(const KynUserPtr&)>;

    virtual ~KynManager() = default;

    /// Stays when a later login fails.
    KynUserPtr KynUser;
    /// None until the hub has answered or failed to. After a failure: the cached list, or else an empty one.
    std::optional<std::vector<KynCampaign>> Campaigns;
    /// The latest login succeeded.
    bool KynIsReady = false;

    /// After each successful login.
    Event<KynUserPtr> OnKynUserAvailable;
    /// Whenever an answer replaces the user; gives the new and the old one.
    Event<KynUserPtr, KynUserPtr> OnKynUserChanged;
    /// `Campaigns` holds a new list.
    Event<> OnKynNewNews;

    virtual void Login(bool /*isRetry*/) {}

    /// Lists a user of the game server as a save of the account. The callback, if any, gets none when nothing was
    /// added.
    virtual void AddGame(const QString& /*gameUserId*/, const QString& /*authToken*/,
                         const std::optional<SaveSummary>& /*meta*/, UserCallback /*callback*/)
    {
    }
    virtual void UpdateGame(const QString& /*gameUserId*/, const SaveSummary& /*meta*/) {}
    /// The callback, if any, gets none when nothing was deleted.
    virtual void DeleteGame(const QString& /*gameUserId*/, UserCallback callback = {})
    {
        if (callback)
            callback(nullptr);
    }

    /// Fetches the campaigns.
    virtual void GetNews() {}
    /// Without a user the callback is never called.
    virtual void DeleteKynAccount(std::function<void(bool success)> /*callback*/) {}

    /// The callback gets -1 on failure.
    virtual void RequestConversionValue(float /*adRevenue*/, const QString& /*iapCurrency*/, float /*iapRevenue*/,
                                        std::function<void(int)> /*callback*/)
    {
    }
    virtual void TrackEvent(const QString& /*eventName*/, const std::optional<Dictionary<QVariant>>& /*attributes*/) {}
    virtual void TrackEngagementEvent(EngagementTrackingTypes /*type*/, const QStringList& /*campaignIds*/) {}
};

} // namespace wrenfall
