#pragma once

#include "engine/Event.h"
#include "ui/ContextHolder.h"

namespace wrenfall {

/// Updates, every frame, the `UpdatedContext` that a holder holds at that moment, or else the one that it is given as
/// `context`, for a layout that already has its view model. Any other view model is left alone.
class ContextHolderUpdater : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(wrenfall::ContextHolder* holder MEMBER Holder)
    Q_PROPERTY(wrenfall::Context* context MEMBER Shown)

public:
    ContextHolderUpdater();

    QPointer<ContextHolder> Holder;
    QPointer<Context> Shown;

private:
    Subscription update;
};

} // namespace wrenfall
