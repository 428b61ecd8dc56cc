#include "screens/workshop/worldmap/WorldmapLevelContext.h"

#include "screens/workshop/GameViewContext.h"
#include "screens/workshop/PopupContext.h"

namespace wrenfall {

WorldmapLevelContext::WorldmapLevelContext(GameViewContext& parentContext, int level, QString token)
    : parentContext(parentContext), level(level), token(std::move(token))
{
}

void WorldmapLevelContext::OnButtonPressed()
{
    PopupContext& popups = *parentContext.PopupContext;
    // Opened by a tap now, whatever opened it the time before.
    popups.LevelUpOpenedByItself = false;
    popups.MapCameWithLevelUp = false;
    popups.MoveAlongPopup = true;
}

} // namespace wrenfall

#include "moc_WorldmapLevelContext.cpp"
