#pragma once

#include "engine/binding/Context.h"

namespace wrenfall {

class GameModel;

/// Which popups of one workshop are open.
class PopupContext : public wrenfall::Context {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    BOUND(bool, ShowOfflineSummary, false)

public:
    explicit PopupContext(GameModel& model) : model(model) {}

    Q_INVOKABLE void OnCloseAllPopups();
    /// True when the key closed something.
    bool HandleBackButton();

private:
    GameModel& model;
};

} // namespace wrenfall
