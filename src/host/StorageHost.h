#pragma once

#include <QString>

#include <memory>

namespace wrenfall {

class GameModel;
class Options;

/// What the storage and the meta manager need of the running game.
class StorageHost {
public:
    /// The loading chain has reached its last state.
    virtual bool IsGameRunning() const = 0;
    /// The game is paused, so no frame may follow.
    virtual bool IsSuspended() const = 0;

    /// What the in-game root holds; none while there is no root.
    virtual std::shared_ptr<GameModel> CoreModel() const = 0;
    virtual std::shared_ptr<GameModel> EventModel() const = 0;
    virtual std::shared_ptr<Options> PlayerOptions() const = 0;
    /// False while there is no screen to show it on.
    virtual bool ShowTransactionMessage(const QString& phrase) = 0;

    /// The query that names the current promotions; none until they are known.
    virtual QString CurrentPromos() const = 0;

    /// None when no sign-in provider knows one.
    virtual QString Username() const = 0;
    virtual QString UsernameForFriends() const = 0;
    virtual QString DeviceId() const = 0;
    /// None while no hub user is signed in.
    virtual QString HubUserId() const = 0;
    /// Forgets this device's game-server user.
    virtual void DeleteUser() = 0;

protected:
    ~StorageHost() = default;
};

} // namespace wrenfall
