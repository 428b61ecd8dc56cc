#pragma once

#include <QString>

namespace wrenfall::backend {

/// Random lower-case hex digits, so never "0" and free of the separators that the game puts between ids.
QString NewId();
QString NewToken();
/// Six random digits, short enough for a player to type from a letter.
QString NewCode();
/// What is stored in a token's place.
QString HashOfToken(const QString& token);

} // namespace wrenfall::backend
