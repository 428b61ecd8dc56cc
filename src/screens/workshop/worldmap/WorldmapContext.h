#pragma once

#include "engine/binding/Collection.h"
#include "engine/binding/Context.h"

#include <QProperty>
#include <QStringList>

Q_MOC_INCLUDE("screens/workshop/worldmap/WorldmapAreaContext.h")

namespace wrenfall {

class GameViewContext;
class WorldmapAreaContext;

/// The core workshop's levels on a map of 12 areas of 10 levels each. Every level shows the token that its level-up
/// can win; an area opens once the highest level reached has come to its tens.
class WorldmapContext : public wrenfall::Context {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    BOUND_LIST(WorldmapAreaContext, Areas)

public:
    static constexpr int AREA_COUNT = 12;
    static constexpr int LEVELS_PER_AREA = 10;
    /// Entry n - 1 is the token of level n. Read on first use: while statics are made, the assets may not be registered
    /// yet.
    static const QStringList& TOKEN_LOOKUP();
    /// Lore is drawn as a map's own picture of it.
    static inline const QString MAP_LORE = u"MapLore"_s;

    explicit WorldmapContext(GameViewContext& parentContext);

    void Update(float elapsed);

    Q_INVOKABLE void OnCloseWorldmap();

    /// The token of a level from 1 on, as the map shows it; empty beyond the table.
    static QString TokenOf(int level);

private:
    void Refresh();
    /// Whether the level-up screen still offers the token of the player's level.
    bool IsOffered(const QString& token) const;

    GameViewContext& parentContext;
    QPropertyNotifier opens;
};

} // namespace wrenfall
