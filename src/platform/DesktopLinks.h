#pragma once

#include <QDesktopServices>

#include <functional>

namespace wrenfall {

/// Hands an address to the desktop's browser or mail program through `open`. Addresses come from servers too, so only
/// web pages and letters leave the game: never a file or a program. False when it was not opened, for a refused kind
/// as for a device with nothing to open it with, so that the player can be told. Only the program itself uses it.
bool OpenOnDesktop(const QUrl& address, const std::function<bool(const QUrl&)>& open = QDesktopServices::openUrl);

} // namespace wrenfall
