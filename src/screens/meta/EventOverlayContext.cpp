#include "screens/meta/EventOverlayContext.h"

#include "analytics/Tracking.h"
#include "meta/MetaManager.h"
#include "shell/Ingame.h"

namespace wrenfall {

namespace {

EventData::EventState ActiveEventState()
{
    const auto event = MetaManager::Instance->GetActiveEvent();
    return event ? event->State() : EventData::EventState::Hidden;
}

} // namespace

void EventOverlayContext::Update(float)
{
    ShowReady = ActiveEventState() == EventData::EventState::Running && !Ingame::Instance->EventModel;
}

void EventOverlayContext::OnEventTabOpened()
{
    if (ActiveEventState() == EventData::EventState::Running)
        Tracking::Manager().TrackEvent("EventTabOpenened");
    else if (ActiveEventState() == EventData::EventState::Preview)
        Tracking::Manager().TrackEvent("EventPreviewOpened");
}

} // namespace wrenfall

#include "moc_EventOverlayContext.cpp"
