#pragma once

#include "engine/Event.h"
#include "engine/binding/Context.h"

namespace wrenfall {

/// Lets a button ask for what only the highest VIP ranks may have.
class RequestVIPBoosterButton : public wrenfall::Context {
    Q_OBJECT
    QML_ELEMENT
    BOUND(bool, Interactable, false)

public:
    static constexpr int LOWEST_RANK = 4;

    RequestVIPBoosterButton();

private:
    Subscription frames;
};

} // namespace wrenfall
