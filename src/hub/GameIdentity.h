#pragma once

#include "engine/Text.h"

#include <optional>

namespace wrenfall {

/// A user of the game server. The device keeps it in a file, with a copy in the preferences to fall back on.
struct GameIdentity {
    static inline const QString NO_USER = u"0"_s;

    QString UserId = NO_USER;
    QString AuthToken = u""_s;

    bool HasUser() const { return !UserId.isEmpty() && UserId != NO_USER; }
    bool operator==(const GameIdentity&) const = default;

    /// None when the device keeps no user. A damaged file is moved aside as any other, and the copy stands in. A file
    /// that reads but differs from the copy may yet be the sound one of the two: it goes to `passedOver`.
    static std::optional<GameIdentity> Load(std::optional<GameIdentity>* passedOver = nullptr);
    void Save() const;
    static void Delete();

    /// Adds the id, also a guest's, to the list of those that this device has seen.
    void RememberAsKnown() const;

    // The server no longer knows the device's user. Its file waits aside while the workshop becomes a new user, and
    // the player is told once.

    /// Forgets the device's user as `Delete` does, keeping its file aside.
    static void SetAsideRefused();
    /// The user whom the server refused, while no new user has taken its place.
    static std::optional<GameIdentity> Refused();
    /// A new user has taken its place.
    static void DropRefused();
    /// The player is to be told that the workshop goes on as a new user.
    static void NoteRefusal();
    /// True once after each `NoteRefusal`.
    static bool TakeRefusalNotice();
};

} // namespace wrenfall
