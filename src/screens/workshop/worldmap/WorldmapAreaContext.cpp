/*
 * Fills one area with its level buttons, each given its number and token.
 */
#include "screens/workshop/worldmap/WorldmapAreaContext.h"

#include "screens/workshop/worldmap/WorldmapContext.h"
#include "screens/workshop/worldmap/WorldmapLevelContext.h"

namespace wrenfall {

WorldmapAreaContext::WorldmapAreaContext(GameViewContext& parentContext, int index) : index(index)
{
    for (int j = 1; j <= WorldmapContext::LEVELS_PER_AREA; ++j) {
        // Area 2 gets 10 * 2 + 1 = 21 up to 30.
        const int level = WorldmapContext::LEVELS_PER_AREA * index + j;
        Levels.Emplace(parentContext, level, WorldmapContext::TokenOf(level));
    }
}

} // namespace wrenfall

#include "moc_WorldmapAreaContext.cpp"
