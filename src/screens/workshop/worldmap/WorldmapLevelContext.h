#pragma once

#include "engine/binding/Context.h"

namespace wrenfall {

class GameViewContext;

/// One level's button on the world map. Exactly one of the four flags holds for every level: ahead, behind, or the
/// player's level with its token still to win or already won.
class WorldmapLevelContext : public wrenfall::Context {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(int Level READ Level CONSTANT)
    Q_PROPERTY(QString Token READ Token CONSTANT)
    /// Still ahead of the player.
    BOUND(bool, IsVisible, false)
    /// Behind the player.
    BOUND(bool, IsCompleted, false)
    /// The player's level, whose token the level-up still offers.
    BOUND(bool, IsActive, false)
    /// The player's level, whose token was won.
    BOUND(bool, IsCollected, false)

public:
    WorldmapLevelContext(GameViewContext& parentContext, int level, QString token);

    int Level() const { return level; }
    QString Token() const { return token; }

    /// Opens the level-up screen over the map.
    Q_INVOKABLE void OnButtonPressed();

private:
    GameViewContext& parentContext;
    const int level;
    const QString token;
};

} // namespace wrenfall
