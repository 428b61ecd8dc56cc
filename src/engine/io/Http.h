#pragma once

#include "engine/data/Dictionary.h"
#include "engine/time/Routine.h"

#include <QByteArray>

namespace wrenfall {

struct HttpRequest {
    QByteArray Method = "GET";
    QString Url;
    Dictionary<QString> Headers = {};
    QByteArray Body = {};
    /// On the game's clock.
    double TimeoutSeconds = 20;
};

struct HttpResponse {
    /// 0 when no answer came.
    int Code = 0;
    QByteArray Body = {};
    /// Why no answer came; empty when one did, whatever its code.
    QString NetworkError = {};

    bool IsNetworkError() const { return Code == 0; }
    bool IsSuccess() const { return Code >= 200 && Code < 400; }
    QString Text() const { return QString::fromUtf8(Body); }
};

/// Carries requests: over the network in the real program, to a script in some tests.
class HttpClient {
public:
    /// A request under way. Letting go of it abandons the request.
    struct Call {
        virtual ~Call() = default;
        std::optional<HttpResponse> Response;
    };

    virtual ~HttpClient() = default;
    virtual std::unique_ptr<Call> Begin(const HttpRequest& request) = 0;
};

/// Sends through the engine's client. The answer, or the time-out, comes in a later frame, after its state update.
Task<HttpResponse> Send(HttpRequest request);

} // namespace wrenfall
