#pragma once

#include "engine/Text.h"

namespace wrenfall {

/// The workshop that the player keeps for good.
inline const QString CORE_GAME = u"CoreGame"_s;
/// The workshop of a time-limited event.
inline const QString EVENT_GAME = u"EventGame"_s;

} // namespace wrenfall
