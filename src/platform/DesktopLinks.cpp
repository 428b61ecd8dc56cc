/*
 * Filters an address by its kind before `open` sees it, and logs a failure without the address
 * itself.
 */
#include "platform/DesktopLinks.h"

#include "engine/Log.h"
#include "engine/io/WebAddress.h"

namespace wrenfall {

bool OpenOnDesktop(const QUrl& address, const std::function<bool(const QUrl&)>& open)
{
    // QUrl keeps schemes in lower case, so "MAILTO:" passes too.
    if (!IsWebAddress(address.toString()) && address.scheme() != u"mailto") {
        Log::Warning(u"An address of another kind was not opened"_s);
        return false;
    }
    if (!open(address)) {
        Log::Warning(u"The device has nothing to open an address with"_s);
        return false;
    }
    return true;
}

} // namespace wrenfall
