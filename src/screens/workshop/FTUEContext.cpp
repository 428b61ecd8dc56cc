#include "screens/workshop/FTUEContext.h"

#include "model/FTUEManager.h"

namespace wrenfall {

void FTUEContext::Update()
{
    TutorialIncomplete = !manager.FTUECompleted();
    ExpeditionsBlocked = manager.CurrentStep < FTUEManager::Step::ExpeditionsUnlocked;
}

} // namespace wrenfall

#include "moc_FTUEContext.cpp"
