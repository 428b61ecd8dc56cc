#pragma once

#include "engine/io/Http.h"

#include <QNetworkAccessManager>

namespace wrenfall {

/// Real HTTP. Addresses of any other scheme fail like an unreachable host.
class NetworkHttpClient final : public HttpClient {
public:
    NetworkHttpClient();

    std::unique_ptr<Call> Begin(const HttpRequest& request) override;
    /// Requests that have neither been answered nor abandoned.
    int InFlight() const { return inFlight; }

private:
    class NetworkCall;

    QNetworkAccessManager network;
    int inFlight = 0;
};

} // namespace wrenfall
