/*
 * Keeps the routes in a list and hands a call to the first one that fits its method and path.
 * Where two patterns fit the same path, the one added earlier wins, so an exact path must be added
 * before a wildcard that covers it.
 */
#include "backend/Router.h"

namespace wrenfall::backend {

void Router::Add(const QByteArray& method, const QString& path, Route route)
{
    entries.push_back({method, path.split(u'/'), std::move(route)});
}

WebAnswer Router::Answer(const Call& call) const
{
    const QStringList segments = call.Request.Path.split(u'/');
    const auto fits = [](const QString& wanted, const QString& given) { return wanted == given || wanted == u'*'; };
    for (const Entry& entry : entries) {
        if (entry.Method == call.Request.Method && std::ranges::equal(entry.Segments, segments, fits))
            return entry.Answer(call);
    }
    throw Refusal(Status::NotFound, "There is no such route");
}

QStringList Router::Routes() const
{
    QStringList routes;
    for (const Entry& entry : entries)
        routes << QString::fromLatin1(entry.Method) + u' ' + entry.Segments.join(u'/');
    return routes;
}

} // namespace wrenfall::backend
