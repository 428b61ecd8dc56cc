#pragma once

#include "engine/data/Dictionary.h"
#include "engine/data/JsonFwd.h"

#include <QByteArray>

namespace wrenfall::backend {

struct WebRequest {
    QByteArray Method;
    QString Path;
    Dictionary<QString> Query = {};
    /// By their names in lower case.
    Dictionary<QString> Headers = {};
    QByteArray Body = {};

    /// Makes a path into an address on this server, as the client reached it. Anything else stays as it is.
    QString Resolve(const QString& path) const;
    /// The game writes keys without quotes, and True and False with capitals. Throws `JsonError`.
    Json JsonBody() const;
};

} // namespace wrenfall::backend
