#pragma once

#include "engine/time/Sequence.h"

#include <QQuickItem>

namespace wrenfall {

/// Fades what it holds in when its window opens, and out before the window goes.
class WindowTransitionHandler : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    /// In seconds.
    Q_PROPERTY(float duration MEMBER duration)

public:
    void OnWindowOpened(Sequence::Callback openingFinished);
    void OnWindowClosed(Sequence::Callback closingFinished);

private:
    float duration = 0.12f;
    Sequence fade;
};

} // namespace wrenfall
