#pragma once

#include "engine/Event.h"

#include <QUrl>

namespace wrenfall {

/// A page outside the game that lists tasks for gems. Its service pays them into the player's record on the game
/// server.
class OfferWall {
public:
    virtual ~OfferWall() = default;

    virtual void Open(const QUrl& page) = 0;

    /// For a page that does not pause the game: the player has left it.
    Event<> Closed;
};

} // namespace wrenfall
