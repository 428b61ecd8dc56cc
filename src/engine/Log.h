#pragma once

#include "engine/Text.h"

/// The game's log. Tokens and passwords never go into it.
namespace wrenfall::Log {

inline constexpr char GAME_CATEGORY[] = "wrenfall.game";
inline constexpr char DEFECT_CATEGORY[] = "wrenfall.defect";

/// Hidden unless QT_LOGGING_RULES="wrenfall.game.info=true".
void Info(const QString& line);
void Warning(const QString& line);
void Error(const QString& line);

/// Something that only we can have got wrong: a missing phrase or sprite, an exception that nobody caught.
/// The game goes on, but a journey fails.
void Defect(const QString& line);

} // namespace wrenfall::Log
