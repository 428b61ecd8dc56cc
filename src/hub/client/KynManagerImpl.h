#pragma once

#include "hub/KynManager.h"
#include "hub/client/KynDataProvider.h"

namespace wrenfall {

/// The live hub client. The platform facade starts its logins; when the first one brings no user, it tries once
/// more by itself.
class KynManagerImpl final : public KynManager {
public:
    explicit KynManagerImpl(const AccountHost& host);

    /// A login that is no retry starts a cycle, and a cycle allows one retry.
    void Login(bool isRetry) override;
    void AddGame(const QString& gameUserId, const QString& authToken, const std::optional<SaveSummary>& meta,
                 UserCallback callback) override;
    void UpdateGame(const QString& gameUserId, const SaveSummary& meta) override;
    void DeleteGame(const QString& gameUserId, UserCallback callback = {}) override;
    void GetNews() override;
    void DeleteKynAccount(std::function<void(bool)> callback) override;
    void RequestConversionValue(float adRevenue, const QString& iapCurrency, float iapRevenue,
                                std::function<void(int)> callback) override;
    void TrackEvent(const QString& eventName, const std::optional<Dictionary<QVariant>>& attributes) override;
    void TrackEngagementEvent(EngagementTrackingTypes type, const QStringList& campaignIds) override;

private:
    void Update();

    Routine RunLogin();
    void OnLoggedIn(const KynUserPtr& user);
    void OnLoginFailed(const std::vector<KynErrorResponse>& errors);
    void TrackAuthFailure(const std::vector<KynErrorResponse>& errors) const;

    /// Why the save cannot be added; none when it can.
    QString ObstacleToAdding(const QString& gameUserId, const QString& authToken) const;
    /// Takes the user that the call answers, if any, and logs it with `logFormat`.
    Routine ChangeSaves(Task<KynUserPtr> call, QString logFormat, UserCallback callback = {});

    Routine FetchCampaigns();
    Routine FallBackOnCachedCampaigns();
    void TakeCampaigns(KynDataProvider::CampaignList campaigns);

    QString HubUserId() const { return KynUser ? KynUser->id : QString(); }

    KynDataProvider kynDataProvider;
    QString gameId;
    bool kynLoginInProgress = false;
    /// In the current cycle.
    int triedLogins = 0;
    /// The manager has started its own login of this run.
    bool loginAfterReconnect = false;
    Subscription frames;
    Routines routines;
};

} // namespace wrenfall
