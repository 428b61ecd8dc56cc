#pragma once

#include "engine/binding/Context.h"

namespace wrenfall {

/// The loading screen, which covers the game until it runs.
class LoadingContext : public wrenfall::Context {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    /// A phrase key.
    BOUND(QString, CurrentLoadingStepText, u"Initialization"_s)
    /// A row of dots that grows while the game loads.
    BOUND(QString, Progress, u"..."_s)

public:
    void Update(float elapsed);

private:
    static constexpr float TIME_FOR_NEW_POINT = 2;

    float timeToNextLoadingPoints = 0;
};

} // namespace wrenfall
