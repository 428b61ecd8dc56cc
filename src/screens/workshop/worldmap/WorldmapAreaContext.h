#pragma once

#include "engine/binding/Collection.h"
#include "engine/binding/Context.h"

Q_MOC_INCLUDE("screens/workshop/worldmap/WorldmapLevelContext.h")

namespace wrenfall {

class GameViewContext;
class WorldmapLevelContext;

/// Ten levels of the world map, under a cover until the player gets there.
class WorldmapAreaContext : public wrenfall::Context {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(int Index READ Index CONSTANT)
    BOUND_LIST(WorldmapLevelContext, Levels)
    BOUND(bool, IsUnlocked, false)

public:
    /// `index` counts from 0, and its levels follow from it.
    WorldmapAreaContext(GameViewContext& parentContext, int index);

    int Index() const { return index; }

private:
    const int index;
};

} // namespace wrenfall
