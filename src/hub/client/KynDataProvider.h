#pragma once

#include "engine/time/Routine.h"
#include "hub/KynManager.h"
#include "hub/client/KynRequests.h"

namespace wrenfall {

struct KynErrorResponse;

/// The hub's calls, one routine each. None of them is tried twice.
class KynDataProvider {
public:
    using CampaignList = std::optional<std::vector<KynCampaign>>;

    /// Without a user the login failed; the errors say why when the hub refused it.
    struct LoginAnswer {
        KynUserPtr User;
        std::vector<KynErrorResponse> Errors;
    };

    explicit KynDataProvider(const AccountHost& host) : requests(host) {}

    Task<LoginAnswer> Login(std::vector<AuthenticationLoginMethod> methods);

    /// These three answer the changed account, or none.
    Task<KynUserPtr> AddGame(const KynUser& account, const QString& userId, const QString& authToken,
                             const std::optional<SaveSummary>& meta);
    Task<KynUserPtr> UpdateGame(const KynUser& account, const QString& userId, const SaveSummary& meta);
    Task<KynUserPtr> DeleteGame(const KynUser& account, const QString& userId);

    Task<bool> DeleteKynAccount(KynUserPtr account);

    /// The hub's list, or else the cached one, or none.
    Task<CampaignList> GetCampaigns(KynUserPtr account);
    Task<CampaignList> LoadLocalCampaigns();

    Routine TrackEvent(QString hubId, QString gameId, QString eventName,
                       std::optional<Dictionary<QVariant>> attributes);
    /// -1 on failure.
    Task<int> RequestConversionValue(QString hubId, QString gameId, float adRevenue, QString iapCurrency,
                                     float iapRevenue);

private:
    KynRequests requests;
    Routines cacheWrites;
};

} // namespace wrenfall
