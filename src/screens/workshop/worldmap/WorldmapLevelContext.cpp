/*
 * Keeps one level's number and token and hands a press on to the popups; its flags are written
 * from outside, by WorldmapContext::Refresh.
 */
#include "screens/workshop/worldmap/WorldmapLevelContext.h"

#include "screens/workshop/GameViewContext.h"
#include "screens/workshop/PopupContext.h"

namespace wrenfall {

WorldmapLevelContext::WorldmapLevelContext(GameViewContext& parentContext, int level, QString token)
    : parentContext(parentContext), level(level), token(std::move(token))
{
}

void WorldmapLevelContext::OnButtonPressed() { parentContext.PopupContext->OnLevelupFromMap(); }

} // namespace wrenfall

#include "moc_WorldmapLevelContext.cpp"
