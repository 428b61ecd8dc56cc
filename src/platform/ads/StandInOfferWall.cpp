/*
 * Shows one offer over the game and reports its completion to the server with a signed request.
 * Open stores the page, OnComplete starts the routine that sends and waits, and the answer moves
 * State on to Paid, NoneLeft or Failed. State is also the lock: while it is Sending, no second
 * report starts and the news of closing is held back.
 */
#include "platform/ads/StandInOfferWall.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/data/Json.h"
#include "engine/io/Http.h"

#include <QUrlQuery>

namespace wrenfall {
namespace {

constexpr int TOO_MANY_REQUESTS = 429;

struct Payment {
    int Gems = 0;

    JSON_FIELDS(REQUIRED_FIELD(Gems))
};

// A refused request and an unreadable body both give none, but only the unreadable body is logged.
std::optional<Payment> PaymentIn(const HttpResponse& response)
{
    try {
        if (response.IsSuccess())
            return FromJsonText<Payment>(response.Body);
    } catch (const JsonError& error) {
        Log::Warning(u"The offer wall's answer cannot be read: "_s + error.Message());
    }
    return {};
}

} // namespace

StandInOfferWall::StandInOfferWall(QString secret)
    : secret(std::move(secret)), frames(FrameLoop::Instance->EveryFrame([this](float) { Update(); }))
{
}

void StandInOfferWall::Open(const QUrl& page)
{
    openPage = page;
    // Reopening during a report keeps Sending, or a second tap could report alongside the first.
    if (State != Sending)
        State = Ready;
    IsOpen = true;
}

void StandInOfferWall::Update()
{
    // The key press is consumed only while the wall is open; otherwise it stays for the game.
    if (IsOpen && std::exchange(Engine::Instance->BackKeyPressed, false))
        OnClose();
}

void StandInOfferWall::OnComplete()
{
    if (IsOpen && State != Sending)
        routines.Start(Complete());
}

Routine StandInOfferWall::Complete()
{
    State = Sending;
    // Replaces the last part of the path and drops the query: ".../offerwall/w1/offers?uid=7"
    // becomes ".../offerwall/w1/complete". The page's own query is therefore put back below, with
    // the signature added.
    QUrl address = openPage.resolved(QUrl(u"complete"_s));
    QUrlQuery query(openPage);
    // The wall's id is the folder of its page: ".../offerwall/<id>/offers".
    const QString wallId = openPage.path().section(u'/', -2, -2);
    const QString playerId = query.queryItemValue(u"uid"_s, QUrl::FullyDecoded);
    query.addQueryItem(u"sig"_s, OfferCompletionSignature(wallId, playerId, secret));
    address.setQuery(query);
    const HttpRequest request{.Method = "POST", .Url = address.toString(QUrl::FullyEncoded)};
    const HttpResponse response = co_await Send(request);

    if (const auto payment = PaymentIn(response)) {
        PaidGems = payment->Gems;
        State = Paid;
    } else {
        State = response.Code == TOO_MANY_REQUESTS ? NoneLeft : Failed;
    }
}

void StandInOfferWall::OnClose()
{
    if (!IsOpen)
        return;
    IsOpen = false;
    routines.Start(AnnounceClosing());
}

Routine StandInOfferWall::AnnounceClosing()
{
    // The game looks for new gems when it hears this, so a payment under way goes first.
    co_await Until([this] { return State != Sending; });
    Closed.Raise();
}

} // namespace wrenfall

#include "moc_StandInOfferWall.cpp"
