#pragma once

#include <QStringList>

namespace wrenfall {

/// What a stand-in has been told so far, oldest first. Each entry is a name, followed by its data if it has any:
/// `NewGame {"PayingUser":"Free"}`. Needs a running journal.
QStringList Tracked(const char* service = "analytics", const char* call = "event");

} // namespace wrenfall
