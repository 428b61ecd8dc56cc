#pragma once

#include "engine/binding/Collection.h"
#include "ui/flights/FlyingIcon.h"

#include <deque>

namespace wrenfall {

/// A fixed number of icons, made once.
class FlyingIconPool : public wrenfall::Context {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    BOUND_LIST(FlyingIcon, Instances)

public:
    explicit FlyingIconPool(int numInstances);

    /// The icon that has been parked longest, opaque and at its full size; none when all are flying.
    FlyingIcon* Take();
    void Park(FlyingIcon& icon);
    void ParkAll();

private:
    std::deque<FlyingIcon*> unusedInstances;
};

} // namespace wrenfall
