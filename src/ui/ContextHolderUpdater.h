#pragma once

#include "engine/Event.h"
#include "ui/ContextHolder.h"

namespace wrenfall {

/// Updates, every frame, the `UpdatedContext` that a holder holds at that moment. Any other view model is left alone.
class ContextHolderUpdater : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(wrenfall::ContextHolder* holder MEMBER Holder)

public:
    ContextHolderUpdater();

    QPointer<ContextHolder> Holder;

private:
    Subscription update;
};

} // namespace wrenfall
