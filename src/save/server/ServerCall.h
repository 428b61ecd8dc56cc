#pragma once

#include "engine/Text.h"
#include "save/server/ServerOperations.h"

#include <QStringList>

#include <functional>

namespace wrenfall {

struct Settings;

/// One operation with the values for its body.
class ServerCall {
public:
    template <class... Values>
    explicit ServerCall(const ServerOperation& operation, const Values&... values)
        : operation(&operation), values{ToText(values)...}
    {
    }

    /// The wrapped save is asked for each time that the call is sent, after all waiting.
    ServerCall WithSave(std::function<QString()> wrap) const;
    ServerCall WithSave(const QString& wrappedSave) const;

    const ServerOperation& Operation() const { return *operation; }
    bool Is(const ServerOperation& other) const { return operation == &other; }

    /// Without the promotions.
    QString Address(const Settings& settings) const;
    QString Body(const QString& version) const;

private:
    const ServerOperation* operation;
    QStringList values;
    std::function<QString()> save;
};

struct ServerAnswer {
    /// 0 when no answer came.
    int Code = 0;
    QString Body = {};
    /// None on success.
    QString Error = {};
    bool ShouldRetry = false;
    /// How many queued calls the server had accepted when it was asked.
    int AcknowledgementsAtSend = 0;

    /// A success that has something to read.
    bool HasContent() const { return Error.isNull() && !Body.isEmpty(); }
};

} // namespace wrenfall
