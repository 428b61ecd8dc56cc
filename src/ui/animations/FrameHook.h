#pragma once

#include "engine/Event.h"

#include <QObject>
#include <QQmlEngine>

namespace wrenfall {

/// Tells a layout of each frame that the game steps, at whatever pace the window keeps them: for what follows
/// something that only ever moves in the game's frames, as a bubble stays beside its element. It is none of Qt's
/// animations on purpose: a running one keeps the window at its full frame rate, so a bubble left open under a resting
/// pointer would have a game at rest stepped twice for each picture. Whatever moves smoothly (a pan, a glide, a
/// layout's animation) has the window stepped at its full rate, and this with it.
class FrameHook : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool running READ IsRunning WRITE SetRunning NOTIFY runningChanged)

public:
    using QObject::QObject;

    bool IsRunning() const { return isRunning; }
    void SetRunning(bool running);

signals:
    void runningChanged();
    /// Late in the frame, once its state and its tweens have moved: what is measured then is where the frame shows it.
    void stepped();

private:
    bool isRunning = false;
    Subscription stepping;
};

} // namespace wrenfall
