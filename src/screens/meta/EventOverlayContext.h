#pragma once

#include "engine/binding/Context.h"

namespace wrenfall {

/// The events tab.
class EventOverlayContext : public wrenfall::Context {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    /// An event runs, and the player has not joined it.
    BOUND(bool, ShowReady, false)
    BOUND(bool, UseAltVersion, false)

public:
    void Update(float elapsed);
    /// The tab was opened while there is no event workshop.
    void OnEventTabOpened();
};

} // namespace wrenfall
