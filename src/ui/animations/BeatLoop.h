#pragma once

#include "engine/Event.h"

#include <QObject>
#include <QQmlEngine>

namespace wrenfall {

/// A decoration that goes there and back for ever, such as a swell that calls for a look, worked out on the frames'
/// beats only (`FrameLoop::IsBeat`). It is none of Qt's animations on purpose: a running one keeps the window at its
/// full frame rate, and a loop that only ever shows on the beats would keep a game at rest stepping twice for each
/// picture. Its `value` eases from 0 to 1 in the first half of a round and back in the second; once it stops running
/// it ends its round, so that it comes to rest at 0.
class BeatLoop : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool running READ IsRunning WRITE SetRunning NOTIFY runningChanged)
    /// Of one round, there and back.
    Q_PROPERTY(qreal seconds READ Seconds WRITE SetSeconds NOTIFY secondsChanged)
    Q_PROPERTY(qreal value READ Value NOTIFY valueChanged)

public:
    using QObject::QObject;

    bool IsRunning() const { return isRunning; }
    void SetRunning(bool running);
    qreal Seconds() const { return seconds; }
    void SetSeconds(qreal newSeconds);
    qreal Value() const { return value; }

signals:
    void runningChanged();
    void secondsChanged();
    void valueChanged();

private:
    void Step(float elapsed);
    void Show(qreal shown);

    bool isRunning = false;
    qreal seconds = 1;
    qreal value = 0;
    /// Into the round.
    double roundTime = 0;
    Subscription stepping;
};

} // namespace wrenfall
