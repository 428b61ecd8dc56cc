/*
 * Makes one game context for each of the account's cross promotions, in their given order, once at
 * construction.
 */
#include "screens/hub/games/KynGamesContext.h"

#include "model/hub/KynUser.h"
#include "screens/hub/games/KynGameContext.h"

namespace wrenfall {

KynGamesContext::KynGamesContext(const KynUser& user)
{
    for (const KynCrossPromoGameDefinition& game : user.crossPromotions)
        Games.Emplace(game);
}

KynGamesContext::~KynGamesContext() = default;

} // namespace wrenfall

#include "moc_KynGamesContext.cpp"
