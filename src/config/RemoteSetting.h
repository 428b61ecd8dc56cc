#pragma once

#include "config/Constants.h"
#include "engine/io/Preferences.h"

#include <optional>

namespace wrenfall {

/// A remote value for a reader that asks every frame: it is read again only once a fetch, or for a value fixed for
/// this player a change of the preferences, may have changed the answer. It never fixes the value itself, so it reads
/// live (`newUser` true) or as fixed, and sends no event.
template <class T>
class RemoteSetting {
public:
    RemoteSetting(QString param, bool newUser) : param(std::move(param)), newUser(newUser) {}

    T Value()
    {
        const Stamp now = CurrentStamp();
        if (!value || now != seen) {
            value = Read();
            seen = now;
        }
        return *value;
    }

private:
    struct Stamp {
        quint64 Remote = 0;
        quint64 Stored = 0;
        bool operator==(const Stamp&) const = default;
    };

    Stamp CurrentStamp() const
    {
        if (newUser)
            return {Constants::Instance->Changes(), 0};
        return {Constants::Instance->Changes(), Preferences::Instance->Changes()};
    }

    T Read() const
    {
        Constants& constants = *Constants::Instance;
        if constexpr (std::is_same_v<T, bool>)
            return constants.GetRemoteBool(param, newUser, false);
        else if constexpr (std::is_same_v<T, double>)
            return constants.GetRemoteDouble(param, newUser, false);
        else if constexpr (std::is_same_v<T, qint64>)
            return constants.GetRemoteLong(param, newUser, false);
        else
            return constants.GetRemoteString(param, newUser, false);
    }

    QString param;
    bool newUser;
    std::optional<T> value;
    Stamp seen;
};

} // namespace wrenfall
