#pragma once

#include "support/PlayerSetup.h"

#include <QTemporaryDir>

namespace wrenfall {

class GameModel;

/// A player late in the game: a high level, money, gems and blueprints of several products.
PlayerSetup LatePlayer();

/// Researches and builds every factory of the workshop, each with a vendor more.
void BuildEveryFactory(GameModel& workshop);

/// A fresh copy of a late player's data folder, with the database of the program's own backend beside the save: every
/// factory built, and last played an hour ago. It is made once a run, and each start of the program gets a copy,
/// because a start changes its folder.
QTemporaryDir CopyOfLateDataFolder();

/// The same for a player in the middle of the game, whose chain of four factories produces and sells while it is left
/// alone, with nothing waiting to be taken.
QTemporaryDir CopyOfPlayedDataFolder();

} // namespace wrenfall
