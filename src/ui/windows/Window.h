#pragma once

#include <QPointer>
#include <QQuickItem>

#include <functional>

namespace wrenfall {

/// A page or panel that the window manager shows in a target.
struct Window {
    using OpenedCallback = std::function<void(Window&)>;
    using ClosedCallback = std::function<void(Window&, const QVariant& returnValue)>;

    bool Loaded() const { return !Root.isNull(); }
    void Show() const { SetVisible(true); }
    void Hide() const { SetVisible(false); }

    /// Also the id of the `WindowScene` that it is made from.
    QString WindowId;
    QString TargetId;
    /// The view model that the opener gave. The root gets it as its `context`.
    QPointer<QObject> Context;
    QPointer<QQuickItem> Root;
    OpenedCallback OnOpened;
    ClosedCallback OnClosed;

private:
    void SetVisible(bool isVisible) const
    {
        if (Root)
            Root->setVisible(isVisible);
    }
};

} // namespace wrenfall
