#pragma once

#include "engine/Event.h"

#include <QObject>
#include <QQmlEngine>

namespace wrenfall {

/// A decoration that moves for ever, such as a swell that calls for a look or a ring that turns, worked out on the
/// frames' beats only (`FrameLoop::IsBeat`). It is none of Qt's animations on purpose: a running one keeps the window
/// at its full frame rate, and a loop that only ever shows on the beats would keep a game at rest stepping twice for
/// each picture. Its `value` eases from 0 to 1 in the first half of a round and back in the second; its `progress` is
/// the share of the round gone, for a turn, a sweep or a shape of the layout's own. A loop that `settles` ends its
/// round once it stops running, so that it comes to rest at 0; one that does not, as a ring that turns only while it
/// shows, stops where it stands and starts a fresh round when it runs again.
class BeatLoop : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool running READ IsRunning WRITE SetRunning NOTIFY runningChanged)
    /// Of one round, there and back.
    Q_PROPERTY(qreal seconds READ Seconds WRITE SetSeconds NOTIFY secondsChanged)
    Q_PROPERTY(bool settles READ Settles WRITE SetSettles NOTIFY settlesChanged)
    Q_PROPERTY(qreal value READ Value NOTIFY valueChanged)
    Q_PROPERTY(qreal progress READ Progress NOTIFY progressChanged)

public:
    using QObject::QObject;

    bool IsRunning() const { return isRunning; }
    void SetRunning(bool running);
    qreal Seconds() const { return seconds; }
    void SetSeconds(qreal newSeconds);
    bool Settles() const { return settles; }
    void SetSettles(bool newSettles);
    qreal Value() const { return value; }
    qreal Progress() const { return progress; }

signals:
    void runningChanged();
    void secondsChanged();
    void settlesChanged();
    void valueChanged();
    void progressChanged();
    /// A round has ended while it runs, on whichever frame that is: a wait of `seconds` of the game's time.
    void looped();

private:
    void Step(float elapsed);
    void Show(qreal shown, qreal shownProgress);

    bool isRunning = false;
    qreal seconds = 1;
    bool settles = true;
    qreal value = 0;
    qreal progress = 0;
    /// Into the round.
    double roundTime = 0;
    Subscription stepping;
};

} // namespace wrenfall
