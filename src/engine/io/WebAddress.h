#pragma once

#include <QUrl>

namespace wrenfall {

/// Http or https. No other address from outside is fetched or opened, since it could name a file or a program.
inline bool IsWebAddress(const QString& address)
{
    const QString scheme = QUrl(address).scheme();
    return scheme == u"http" || scheme == u"https";
}

} // namespace wrenfall
