#pragma once

#include "engine/binding/Context.h"

namespace wrenfall {

class DrelMain;

/// The panel that shows the player's sign-in.
class SaveContext : public wrenfall::Context {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    BOUND(bool, ShowAuthPanel, false)
    BOUND(bool, IsSignedIn, false)
    BOUND(QString, Username)

public:
    explicit SaveContext(DrelMain& parent) : parent(parent) {}

    void Update(float elapsed);

private:
    DrelMain& parent;
};

} // namespace wrenfall
