#include "ui/windows/RegisterWindowTarget.h"

#include "ui/windows/WindowManager.h"

namespace wrenfall {

void RegisterWindowTarget::componentComplete()
{
    QQuickItem::componentComplete();
    routines.Start(Start());
}

Routine RegisterWindowTarget::Start()
{
    // By the next frame the scenes beside it are known, and after it the layout that this one replaces is gone.
    co_await NextFrame{};
    if (WindowManager::Instance->HasTarget(TargetId))
        co_await NextFrame{};

    if (WindowManager::Instance->RegisterTarget(TargetId, *this)) {
        connect(this, &RegisterWindowTarget::windowIdChanged, this, &RegisterWindowTarget::ShowBoundWindow);
        ShowBoundWindow();
    }
}

void RegisterWindowTarget::ShowBoundWindow()
{
    if (windowId.isEmpty())
        WindowManager::Instance->CloseWindowOn(TargetId);
    else
        WindowManager::Instance->OpenWindow(TargetId, windowId);
}

} // namespace wrenfall

#include "moc_RegisterWindowTarget.cpp"
