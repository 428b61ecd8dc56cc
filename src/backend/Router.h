#pragma once

#include "backend/Call.h"

#include <functional>

namespace wrenfall::backend {

/// Finds the route of a request by its method and path.
class Router {
public:
    /// A route ends early by throwing a `Refusal`, or a `JsonError` for a body of the wrong shape.
    using Route = std::function<WebAnswer(const Call&)>;

    /// In `path`, a segment "*" stands for any one segment.
    void Add(const QByteArray& method, const QString& path, Route route);
    WebAnswer Answer(const Call& call) const;
    /// Each route as its method and path, such as "GET /pages/*", in the order that they were added.
    QStringList Routes() const;

private:
    struct Entry {
        QByteArray Method;
        QStringList Segments;
        Route Answer;
    };

    std::vector<Entry> entries;
};

} // namespace wrenfall::backend
