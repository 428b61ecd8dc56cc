/*
 * Sends calls to the hub as JSON POSTs and reduces the answers to users, lists, numbers or flags.
 * Post builds the request, and UserIn and TryRead turn the body into a typed value or none, so a
 * failed status and an unreadable body can look alike to the caller. A fetched campaign list is
 * also handed to CampaignCache, from which GetCampaigns reads when the hub gives no readable list.
 * Tracking events and conversion requests share the session state in `requests`.
 */
#include "hub/client/KynDataProvider.h"

#include "config/Settings.h"
#include "engine/Log.h"
#include "engine/io/Http.h"
#include "hub/client/CampaignCache.h"
#include "model/hub/KynErrorResponse.h"
#include "model/hub/KynTrackingEvent.h"

namespace wrenfall {
namespace {

// Calls to the game server wait for the campaigns. A login and a fetch that both run out must leave them time
// within the 40 s that a loading step gets.
constexpr double TIMEOUT_SECONDS = 8;

Task<HttpResponse> Post(const char* call, const QString& json)
{
    const Settings& settings = *GameSettings::Instance;
    return Send({.Method = "POST",
                 .Url = Format(u"{0}/live/{1}", settings.Address(settings.HubHost), call),
                 .Headers = {{u"Content-Type"_s, u"application/json"_s}},
                 .Body = json.toUtf8(),
                 .TimeoutSeconds = TIMEOUT_SECONDS});
}

/// None for a text that is no such record.
template <class T>
std::optional<T> TryRead(const QString& text)
{
    try {
        return FromJsonText<std::optional<T>>(text);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

/// The account's id goes into a header of every request to the game server, and into the files of the device: a
/// damaged one would keep the game from its server for good.
bool IsPlainId(const QString& id)
{
    constexpr qsizetype MAX_ID_LENGTH = 256;
    // Allows '!' (0x21) to '~' (0x7e): "ab-1" passes, while "ab 1", a line break or an accented
    // letter fails. Empty ids and those over 256 characters fail too.
    return !id.isEmpty() && id.size() <= MAX_ID_LENGTH
        && std::ranges::all_of(id, [](QChar character) { return character > u' ' && character < QChar(0x7f); });
}

KynUserPtr UserIn(const HttpResponse& response)
{
    auto user = response.IsSuccess() ? TryRead<KynUser>(response.Text()) : std::nullopt;
    // Checked before the user leaves this function, so a login or a save change that answers a bad
    // id ends like a failed one, without a user.
    if (user && !IsPlainId(user->id)) {
        Log::Warning(u"KynDataProvider: an account without a usable id was ignored"_s);
        return nullptr;
    }
    return user ? std::make_shared<const KynUser>(std::move(*user)) : nullptr;
}

Task<KynUserPtr> PostForUser(const char* call, QString json) { co_return UserIn(co_await Post(call, json)); }

} // namespace

Task<KynDataProvider::LoginAnswer> KynDataProvider::Login(std::vector<AuthenticationLoginMethod> methods)
{
    const KynLoginRequest request{std::move(methods)};
    const HttpResponse response = co_await Post("auth", request.Serialize());
    Log::Info(u"KynDataProvider::Login Sent Login Request with parameters "_s + request.ToString());

    LoginAnswer answer{UserIn(response), {}};
    if (!response.IsSuccess())
        Log::Error(Format(u"KynDataProvider::Login Error: {0} Text: {1}", response.Code, response.Text()));
    // Just a 4xx answer is read as a list of reasons. A 503, or a success with an unreadable user,
    // leaves Errors empty, and the caller then has nothing to base a retry on.
    if (response.Code >= 400 && response.Code <= 499) {
        if (auto errors = TryRead<std::vector<KynErrorResponse>>(response.Text()))
            answer.Errors = std::move(*errors);
    }
    co_return answer;
}

// A plain function, not a coroutine: the JSON is complete before the task is returned, so the
// reference arguments need not outlive the call. UpdateGame and DeleteGame work the same way.
Task<KynUserPtr> KynDataProvider::AddGame(const KynUser& account, const QString& userId, const QString& authToken,
                                          const std::optional<SaveSummary>& meta)
{
    const KynAddGameRequest request{KynRequests::ForAccount(account), userId, authToken, meta,
                                    requests.CreateEndpointData()};
    return PostForUser("addsavegame", ToJsonText(request));
}

Task<KynUserPtr> KynDataProvider::UpdateGame(const KynUser& account, const QString& userId, const SaveSummary& meta)
{
    const KynUpdateGameRequest request{KynRequests::ForAccount(account), userId, meta, requests.CreateEndpointData()};
    return PostForUser("updatesavegame", ToJsonText(request));
}

Task<KynUserPtr> KynDataProvider::DeleteGame(const KynUser& account, const QString& userId)
{
    const KynDeleteGameRequest request{KynRequests::ForAccount(account), userId, requests.CreateEndpointData()};
    return PostForUser("deletesavegame", ToJsonText(request));
}

Task<bool> KynDataProvider::DeleteKynAccount(KynUserPtr account)
{
    const QString json = ToJsonText(KynRequests::ForAccount(*account));
    const HttpResponse response = co_await Post("delete", json);
    co_return response.IsSuccess();
}

Task<KynDataProvider::CampaignList> KynDataProvider::GetCampaigns(KynUserPtr account)
{
    const QString json = ToJsonText(KynRequests::ForCampaigns(*account));
    const HttpResponse response = co_await Post("campaigns", json);
    if (response.IsSuccess()) {
        // Only a readable list replaces the cache: a hotspot's sign-in page also comes with a 200.
        if (CampaignList campaigns = TryRead<std::vector<KynCampaign>>(response.Text())) {
            // Stores the text as it came, not the parsed list, so that a later load gives TryRead
            // the same input. The write is a routine of its own, which this call does not await.
            cacheWrites.Start(CampaignCache::Save(response.Text()));
            co_return campaigns;
        }
    }
    co_return co_await LoadLocalCampaigns();
}

Task<KynDataProvider::CampaignList> KynDataProvider::LoadLocalCampaigns()
{
    co_return TryRead<std::vector<KynCampaign>>(co_await CampaignCache::Load());
}

// The arguments are taken by value because the coroutine may still be running when the caller's
// own strings are gone. The response is dropped.
Routine KynDataProvider::TrackEvent(QString hubId, QString gameId, QString eventName,
                                    std::optional<Dictionary<QVariant>> attributes)
{
    const QString json = ToJsonText(requests.CreateTrackingEvent(hubId, gameId, eventName, attributes));
    Log::Info(Format(u"tracking event {0} with data:\n{1}", eventName, json));
    co_await Post("trackevent", json);
}

Task<int> KynDataProvider::RequestConversionValue(QString hubId, QString gameId, float adRevenue, QString iapCurrency,
                                                  float iapRevenue)
{
    constexpr int NO_VALUE = -1;
    // Building this event counts as activity: it continues the tracking session or starts a new
    // one, just as TrackEvent does.
    const KynTrackingEvent event = requests.CreateTrackingEvent(hubId, gameId, u"conversion_request"_s, std::nullopt);
    const KynConversionValueRequest request{event, adRevenue, iapCurrency, iapRevenue};
    const QString json = ToJsonText(request);
    Log::Info(u"requesting conversion value with data:\n"_s + json);

    const HttpResponse response = co_await Post("conversionvalue", json);
    if (!response.IsSuccess()) {
        const bool isUnanswered = response.IsNetworkError();
        Log::Error(Format(u"conversion request failed: {0} {1}\n{2}", !isUnanswered, isUnanswered, response.Text()));
        co_return NO_VALUE;
    }
    Log::Info(u"conversion request response:\n"_s + response.Text());
    bool isNumber = false;
    // "42" gives 42; an empty text, "abc" or a number too big for an int leaves isNumber false and
    // gives -1.
    const int value = response.Text().toInt(&isNumber);
    co_return isNumber ? value : NO_VALUE;
}

} // namespace wrenfall
