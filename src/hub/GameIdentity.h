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

    /// None when the device keeps no user.
    static std::optional<GameIdentity> Load();
    void Save() const;
    static void Delete();

    /// Adds the id, also a guest's, to the list of those that this device has seen.
    void RememberAsKnown() const;
};

} // namespace wrenfall
