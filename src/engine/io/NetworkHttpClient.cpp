/*
 * Carries requests over the network through Qt. `Begin` answers an unusable address at once with a
 * finished call; otherwise it starts a reply and hands it to a `NetworkCall`, which fills in
 * `Response` when the reply finishes.
 */
#include "engine/io/NetworkHttpClient.h"

#include <QNetworkReply>

namespace wrenfall {
namespace {

HttpResponse ResponseOf(QNetworkReply& reply)
{
    // Without a status line the attribute is missing and converts to 0.
    const int code = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Below the proxy errors lie those of the connection, which can also break after the status line.
    const bool connectionFailed =
        reply.error() != QNetworkReply::NoError && reply.error() < QNetworkReply::ProxyConnectionRefusedError;
    // Qt reports a 404 as an error too, but its number (203) lies above the proxy errors (from
    // 101), so that answer keeps its code and body.
    if (code == 0 || connectionFailed)
        return {.NetworkError = reply.errorString()};
    return {.Code = code, .Body = reply.readAll()};
}

} // namespace

class NetworkHttpClient::NetworkCall final : public Call {
public:
    NetworkCall(QNetworkReply* started, int& inFlight) : reply(started)
    {
        ++inFlight;
        // The handler uses this call and the client's counter. The connection ends with the reply,
        // which the call owns, but the client must outlive its calls.
        QObject::connect(started, &QNetworkReply::finished, started, [this, &inFlight] {
            Response = ResponseOf(*reply);
            --inFlight;
        });
    }

    ~NetworkCall() override
    {
        if (!Response)
            reply->abort();
    }

private:
    std::unique_ptr<QNetworkReply> reply;
};

NetworkHttpClient::NetworkHttpClient()
{
    // Our headers carry tokens, which must not follow a redirect to another host.
    network.setRedirectPolicy(QNetworkRequest::SameOriginRedirectPolicy);
}

std::unique_ptr<HttpClient::Call> NetworkHttpClient::Begin(const HttpRequest& request)
{
    const QUrl url(request.Url);
    if (!url.isValid() || (url.scheme() != u"http" && url.scheme() != u"https")) {
        auto refused = std::make_unique<Call>();
        refused->Response = HttpResponse{.NetworkError = u"Cannot connect to destination host"_s};
        return refused;
    }

    QNetworkRequest networkRequest(url);
    // A line break would end the header line early, so "a\r\nb" is sent as "ab".
    for (const auto& [name, value] : request.Headers)
        networkRequest.setRawHeader(name.toUtf8(), value.toUtf8().replace('\r', "").replace('\n', ""));
    // A GET goes out without `Body`; other methods send it under their own name.
    QNetworkReply* reply = request.Method == "GET"
        ? network.get(networkRequest)
        : network.sendCustomRequest(networkRequest, request.Method, request.Body);
    return std::make_unique<NetworkCall>(reply, inFlight);
}

} // namespace wrenfall
