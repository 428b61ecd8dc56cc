#pragma once

#include "engine/Error.h"
#include "engine/Text.h"
#include "engine/data/JsonFwd.h"

namespace wrenfall::backend {

enum class Status {
    Ok = 200,
    Malformed = 400,
    LoginFailed = 401,
    Forbidden = 403,
    NotFound = 404,
    IntegrityViolated = 409,
    TooLarge = 413,
    AgainstTheRules = 422,
    NoneLeftToday = 429,
    Failed = 500,
};

/// Any answer but `Ok` undoes whatever its request has written, unless it keeps it.
struct WebAnswer {
    backend::Status Status = Status::Ok;
    QByteArray ContentType = "application/json";
    QByteArray Body = {};
    /// A refusal that must outlast itself, such as a spent try at a secret.
    bool KeepsWrites = false;

    static WebAnswer FromJson(const Json& json, backend::Status status = Status::Ok);
    /// One JSON text that holds the packed record. The game takes an answer with the word "errorMessage" anywhere in
    /// it for a failure, so whatever may hold a player's words travels in this form.
    static WebAnswer Packed(const Json& json);
    static WebAnswer Text(const QString& text, const QByteArray& contentType = "text/plain");
    /// The answer to an accepted call of the game's queue.
    static WebAnswer Acknowledged() { return {.Body = R"("ack")"}; }
    static WebAnswer Failure(backend::Status status, const QString& reason);
};

/// Ends a request that cannot be granted. The reason never quotes the request.
class Refusal : public Error {
public:
    Refusal(backend::Status status, const char* reason) : Error(ToText(reason)), Status(status) {}

    backend::Status Status;
};

inline void Require(bool condition, const char* reason, Status status = Status::AgainstTheRules)
{
    if (!condition)
        throw Refusal(status, reason);
}

} // namespace wrenfall::backend
