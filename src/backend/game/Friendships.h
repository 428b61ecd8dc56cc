#pragma once

#include "backend/game/Visit.h"

namespace wrenfall::backend {

/// Starts the friendships with the mentor and the VIP friend.
void AddBuiltInFriends(const Call& call, const QString& playerId);
/// Does nothing unless both are players, not yet friends, and have room for one more.
void Befriend(const Call& call, const QString& playerId, const QString& friendId);
/// The three built-in entries and the real friends, by friends id.
Dictionary<FriendData> ReportFriends(const Visit& visit);

/// "Add", "Edit", "Delete", "Refresh" and "Invest".
WebAnswer ManageFriends(const Visit& visit);

} // namespace wrenfall::backend
