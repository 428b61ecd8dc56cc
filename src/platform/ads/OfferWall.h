#pragma once

#include "engine/Event.h"

#include <QUrl>

namespace wrenfall {

/// The offer wall's service signs its word that a player finished an offer of the wall `wallId`, with a secret that it
/// shares with the game server: HMAC-SHA256 in lower-case hex. The player id alone travels in every invite link.
QString OfferCompletionSignature(const QString& wallId, const QString& playerId, const QString& secret);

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
