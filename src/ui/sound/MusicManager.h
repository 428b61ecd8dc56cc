#pragma once

#include "engine/Engine.h"

namespace wrenfall::MusicManager {

/// Starts the clip from its beginning, even when it is playing.
inline void PlayMusic(const QString& name) { Engine::Instance->Audio.PlayMusic(name); }

} // namespace wrenfall::MusicManager
