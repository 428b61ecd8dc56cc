#pragma once

#include <QString>

namespace wrenfall {

/// How a hub offer shows a resource or an item of the game.
struct ResourceDefinition {
    /// A sprite name.
    QString Icon;
    /// A phrase key, or else the name itself.
    QString Title;
    QString Description;
    /// The name of a sprite that stands inside a text.
    QString FontIcon;
};

} // namespace wrenfall
