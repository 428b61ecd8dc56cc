/*
 * Keeps the list of open windows and takes each from its scene to its target and away again.
 * OpenWindow lists a window at once, but a routine loads, anchors and shows it, so it may be
 * closed before it was ever seen. Closing goes the other way: the window leaves the list first,
 * then its inner windows close, the closing is reported, and its item is disposed of when the
 * transition has ended. A replacement is shown only after that.
 */
#include "ui/windows/WindowManager.h"

#include "engine/Log.h"
#include "engine/time/FrameLoop.h"
#include "ui/windows/RegisterWindowTarget.h"
#include "ui/windows/Window.h"
#include "ui/windows/WindowScene.h"
#include "ui/windows/WindowTransitionHandler.h"

#include <QQmlProperty>

namespace wrenfall {
namespace {

void LogStep(const char* step, const Window& window)
{
    Log::Info(Format(u"{0} window 'Window' with id '{1}'.", step, window.WindowId));
}

/// The visible items of that type at or below `item`, outermost first.
template <class T>
QList<T*> VisibleItems(QQuickItem* item)
{
    // In Qt an item below a hidden parent is not visible either. So a window on a hidden target
    // yields no transition and closes without a fade.
    QList<T*> found;
    if (!item || !item->isVisible())
        return found;
    if (auto* match = qobject_cast<T*>(item))
        found << match;
    for (QQuickItem* child : item->childItems())
        found << VisibleItems<T>(child);
    return found;
}

WindowTransitionHandler* TransitionOf(const Window& window)
{
    return VisibleItems<WindowTransitionHandler>(window.Root).value(0);
}

} // namespace

WindowManager::WindowManager()
{
    if (Instance) {
        Log::Warning(u"Multiple window manager found, please use only one."_s);
        return;
    }
    Instance = this;
    Log::Info(u"window manager instance created"_s);
}

WindowManager::~WindowManager()
{
    if (Instance == this)
        Instance = nullptr;
}

void WindowManager::RegisterScene(WindowScene& scene)
{
    scenes[scene.WindowId] = &scene;
    // A new scene under a known id drops the old record. If that window is still open, Dispose no
    // longer finds it here and retires its item.
    preloadedWindows.remove(scene.WindowId);
    if (scene.Preload) {
        Log::Info(u"Preload window "_s + scene.WindowId);
        // Stored before it is loaded, so that OpenWindow takes this same record in the meantime.
        const auto window = preloadedWindows[scene.WindowId] = std::make_shared<Window>();
        window->WindowId = scene.WindowId;
        routines.Start(Load(window));
    }
}

bool WindowManager::RegisterTarget(const QString& targetId, QQuickItem& root)
{
    Log::Info(Format(u"Register target  '{0}'.", targetId));
    if (HasTarget(targetId)) {
        Log::Error(Format(u"Target with id '{0}' is registered already.", targetId));
        return false;
    }
    // Must come before the new target is entered: windows left over from a destroyed target of
    // this id would otherwise pass for windows on the new one.
    ForgetWindowsWithoutTarget();
    targets[targetId] = &root;
    return true;
}

void WindowManager::UnregisterTarget(const QString& targetId)
{
    Log::Info(Format(u"Unregister target  '{0}'.", targetId));
    CloseWindowOn(targetId);
    targets.remove(targetId);
}

bool WindowManager::HasTarget(const QString& targetId) const { return !targets.value(targetId).isNull(); }

WindowManager::WindowPtr WindowManager::OpenWindow(const QString& targetId, const QString& windowId, QObject* context,
                                                   Window::ClosedCallback onClosed, Window::OpenedCallback onOpened)
{
    ForgetWindowsWithoutTarget();
    if (!HasTarget(targetId)) {
        Log::Warning(Format(u"Target with id '{0}' not registered.", targetId));
        return nullptr;
    }
    // An id is open once at most. The open window stays where it is, and the new context and
    // callbacks are dropped.
    if (WindowPtr open = FindOpen(&Window::WindowId, windowId)) {
        Log::Warning(Format(u"Window with id '{0}' already open.", windowId));
        return open;
    }

    // A preloaded record is used again: its Root is kept and everything else is overwritten.
    const WindowPtr window = preloadedWindows.value(windowId, std::make_shared<Window>());
    *window = {windowId, targetId, context, window->Root, std::move(onOpened), std::move(onClosed)};

    const WindowPtr replaced = FindOpen(&Window::TargetId, targetId);
    if (replaced)
        RemoveWithSubWindows(replaced);
    // Listed before the old window is reported, because without a transition `finish` runs at once
    // and shows the replacement only if it is open.
    windows.push_back(window);
    if (replaced)
        ReportClosed(replaced, {}, window);
    else
        routines.Start(Show(window));
    return window;
}

bool WindowManager::CloseWindow(const QString& windowId, const QVariant& returnValue)
{
    const WindowPtr window = FindOpen(&Window::WindowId, windowId);
    return window && CloseWindow(window, returnValue);
}

// Taken by value, so that the window outlives its removal from the list.
bool WindowManager::CloseWindow(WindowPtr window, const QVariant& returnValue)
{
    if (!IsOpen(window)) {
        Log::Error(
            Format(u"Can't close window '{0}', not found in open windows.", window ? window->WindowId : QString()));
        return false;
    }
    RemoveWithSubWindows(window);
    LogStep("Closed", *window);
    ReportClosed(window, returnValue, nullptr);
    return true;
}

void WindowManager::CloseWindowOn(const QString& targetId)
{
    if (const WindowPtr window = FindOpen(&Window::TargetId, targetId))
        CloseWindow(window);
}

QObject* WindowManager::GetUserContextForWindow(const QString& windowId) const
{
    const WindowPtr window = FindOpen(&Window::WindowId, windowId);
    return window ? window->Context.data() : nullptr;
}

WindowManager::WindowPtr WindowManager::FindOpen(QString Window::*field, const QString& id) const
{
    const auto found = std::ranges::find(windows, id, field);
    return found != windows.end() ? *found : nullptr;
}

bool WindowManager::IsOpen(const WindowPtr& window) const { return std::ranges::count(windows, window) > 0; }

void WindowManager::ForgetWindowsWithoutTarget()
{
    // Goes through a copy, as CloseWindow erases from the list. Closing one window may also close
    // later ones inside it, hence the second look with IsOpen.
    for (const WindowPtr& window : std::vector(windows)) {
        if (!HasTarget(window->TargetId) && IsOpen(window))
            CloseWindow(window);
    }
}

// The pointer is a copy, which keeps the window alive while the routine waits.
Routine WindowManager::Load(WindowPtr window)
{
    co_await NextFrame{};
    if (window->Loaded())
        co_return; // opened while it was being preloaded
    if (WindowScene* scene = scenes.value(window->WindowId))
        window->Root = scene->CreateHidden();
    if (window->Loaded())
        LogStep("Loaded", *window);
    else
        Log::Warning(
            Format(u"Couldn't open window '{0}' because scene doesn't exist in build settings", window->WindowId));
}

Routine WindowManager::Show(WindowPtr window)
{
    if (!window->Loaded())
        co_await Load(window);
    // Loading takes at least a frame, in which the window may have been closed or its target
    // destroyed. Such a window goes without WindowOpened or OnOpened.
    if (!window->Loaded() || !IsOpen(window) || !HasTarget(window->TargetId)) {
        std::erase(windows, window);
        Dispose(window);
        co_return;
    }

    Anchor(*window);
    // Anchored and visible first, since TransitionOf finds visible items only.
    window->Show();
    WindowOpened.Raise(*window);
    if (WindowTransitionHandler* transition = TransitionOf(*window))
        transition->OnWindowOpened([] {});
    // A copy, so that the callback may reopen the window and set a new OnOpened while it runs.
    if (const auto onOpened = window->OnOpened)
        onOpened(*window);
}

void WindowManager::Anchor(const Window& window) const
{
    QQuickItem* target = targets.value(window.TargetId);
    window.Root->setParentItem(target);
    window.Root->setPosition({});
    window.Root->setScale(1);
    QQmlProperty::write(window.Root, u"anchors.fill"_s, QVariant::fromValue(target));
    if (window.Context)
        QQmlProperty::write(window.Root, u"context"_s, QVariant::fromValue(window.Context.data()));
}

void WindowManager::RemoveWithSubWindows(const WindowPtr& window)
{
    LogStep("Close", *window);
    // Off the list before the inner windows close, so that their callbacks no longer find it open.
    std::erase(windows, window);
    QStringList innerTargets;
    for (const RegisterWindowTarget* target : VisibleItems<RegisterWindowTarget>(window->Root))
        innerTargets << target->TargetId;
    for (const QString& targetId : innerTargets)
        CloseWindowOn(targetId);
}

void WindowManager::ReportClosed(const WindowPtr& window, const QVariant& returnValue, const WindowPtr& replacement)
{
    const auto finish = [this, window, replacement] {
        Dispose(window);
        if (IsOpen(replacement))
            routines.Start(Show(replacement));
    };
    // Taken out before anyone is told. A handler that reopens a preloaded window puts a new
    // OnClosed into the same record, and that one must not be called for this closing.
    const auto onClosed = std::exchange(window->OnClosed, nullptr);

    WindowClosed.Raise(*window);
    if (WindowTransitionHandler* transition = TransitionOf(*window))
        transition->OnWindowClosed(finish);
    else
        finish();
    // Without a transition `finish` has already run, so the Root of a window that is not preloaded
    // is null here.
    if (onClosed)
        onClosed(*window, returnValue);
}

void WindowManager::Dispose(const WindowPtr& window)
{
    if (IsOpen(window))
        return; // opened again during its closing transition
    window->Hide();
    // Compares the record and not just the id, so only the current preloaded window keeps its item
    // for the next opening.
    if (preloadedWindows.value(window->WindowId) != window)
        FrameLoop::Retire(std::exchange(window->Root, nullptr));
    LogStep("Cleaned up closed", *window);
}

} // namespace wrenfall
