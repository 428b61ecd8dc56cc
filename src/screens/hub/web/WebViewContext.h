#pragma once

#include "engine/binding/UpdatedContext.h"

namespace wrenfall {

/// An in-game web page: the options' help and privacy pages. Setting `TargetURL` and `IsMobile` shows it.
class WebViewContext : public wrenfall::UpdatedContext {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    /// The page layer is shown. The page sets it back when it closes.
    BOUND(bool, IsMobile, false)
    /// For a layout that shows the page on its own, without the game's frame around it.
    BOUND(bool, IsStandalone, false)
    BOUND(QString, TargetURL, u""_s)

public:
    WebViewContext(const QString& address, bool isMobile, bool isStandalone);

    void Update(float) override {}
    Q_INVOKABLE void OnClosed() { IsMobile = false; }
};

} // namespace wrenfall
