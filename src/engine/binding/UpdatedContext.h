#pragma once

#include "engine/binding/Context.h"

namespace wrenfall {

/// A view model that wants a call per frame and has no owner to make it; a `ContextHolderUpdater` does.
class UpdatedContext : public wrenfall::Context {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool Initialized READ Initialized CONSTANT)

public:
    /// `elapsed` is in seconds.
    virtual void Update(float elapsed) = 0;
    bool Initialized() const { return true; }
};

} // namespace wrenfall
