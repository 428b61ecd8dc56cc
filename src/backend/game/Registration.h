#pragma once

#include "backend/game/Visit.h"

namespace wrenfall::backend {

inline constexpr int MAX_NAME_LENGTH = 40;

struct NewPlayer {
    backend::Player Player;
    QString Token;
};

/// Makes and stores a player for the guest who has this core workshop.
NewPlayer CreatePlayer(const Call& call, const GameModel& coreGame);

/// Not empty, and not to be taken for a built-in friend's.
bool IsUsableName(const QString& name);
/// These two set what friends see, and ignore what cannot be shown.
void Rename(Player& player, const QString& name);
void ChoosePortrait(Player& player, int portrait);

WebAnswer Register(const Call& call);
WebAnswer SaveOptions(const Visit& visit);
WebAnswer HardReset(const Visit& visit);

} // namespace wrenfall::backend
