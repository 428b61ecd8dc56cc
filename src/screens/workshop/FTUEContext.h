#pragma once

#include "engine/binding/Context.h"

namespace wrenfall {

class FTUEManager;

/// The tutorial overlay, and the features that the tutorial still locks.
class FTUEContext : public wrenfall::Context {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    BOUND(bool, TutorialIncomplete, true)
    BOUND(bool, ExpeditionsBlocked, false)

public:
    explicit FTUEContext(const FTUEManager& manager) : manager(manager) {}

    void Update();

private:
    const FTUEManager& manager;
};

} // namespace wrenfall
