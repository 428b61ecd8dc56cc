#pragma once

#include "engine/time/Routine.h"

#include <QHash>
#include <QPointer>
#include <QVariant>

class QQuickItem;

namespace wrenfall {

struct Window;
class WindowScene;

/// Shows windows in registered targets, one window per target. Layouts use it through `WindowScene` and
/// `RegisterWindowTarget`. A target or a scene that has been destroyed counts as unregistered.
class WindowManager {
public:
    using WindowPtr = std::shared_ptr<Window>;

    /// The first manager.
    static inline WindowManager* Instance = nullptr;

    WindowManager();
    ~WindowManager();

    Event<Window&> WindowOpened;
    Event<Window&> WindowClosed;

    /// A scene that asks for it is loaded now, and kept hidden while it is closed.
    void RegisterScene(WindowScene& scene);
    /// False when the id is taken; the first target stays.
    bool RegisterTarget(const QString& targetId, QQuickItem& root);
    void UnregisterTarget(const QString& targetId);
    bool HasTarget(const QString& targetId) const;

    /// Replaces the window on that target. None when there is no such target.
    WindowPtr OpenWindow(const QString& targetId, const QString& windowId, QObject* context = nullptr,
                         std::function<void(Window&, const QVariant&)> onClosed = {},
                         std::function<void(Window&)> onOpened = {});
    /// Also closes the windows on the targets inside it. False when it is not open.
    bool CloseWindow(const QString& windowId, const QVariant& returnValue = {});
    bool CloseWindow(WindowPtr window, const QVariant& returnValue = {});
    void CloseWindowOn(const QString& targetId);

    QObject* GetUserContextForWindow(const QString& windowId) const;

private:
    WindowPtr FindOpen(QString Window::*field, const QString& id) const;
    bool IsOpen(const WindowPtr& window) const;
    void ForgetWindowsWithoutTarget();

    Routine Load(WindowPtr window);
    Routine Show(WindowPtr window);
    void Anchor(const Window& window) const;
    void RemoveWithSubWindows(const WindowPtr& window);
    void ReportClosed(const WindowPtr& window, const QVariant& returnValue, const WindowPtr& replacement);
    void Dispose(const WindowPtr& window);

    QHash<QString, QPointer<WindowScene>> scenes;
    QHash<QString, QPointer<QQuickItem>> targets;
    QHash<QString, WindowPtr> preloadedWindows;
    /// The open ones, in opening order.
    std::vector<WindowPtr> windows;
    Routines routines;
};

} // namespace wrenfall
