#pragma once

#include <QString>

namespace wrenfall {

/// How the hub's popups show a resource or an item of this game. All fields are optional.
struct ResourceDefinition {
    /// A sprite.
    QString Icon;
    /// The phrase of its title.
    QString Title;
    QString Description;
    /// The name of the font's icon for it, inside texts.
    QString FontIcon;

    /// This game's definition of the name.
    static ResourceDefinition Of(const QString& name);
};

/// What the hub's popups may know of the game's state.
struct GameContext {
    bool IsLoading = false;
};

} // namespace wrenfall
