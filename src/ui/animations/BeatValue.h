#pragma once

#include "engine/time/BeatGate.h"

#include <QObject>
#include <QQmlEngine>

namespace wrenfall {

/// Passes a number that changes often on to what shows it on the frames' beats only (`FrameLoop::IsBeat`): what
/// moves with it moves on the same frames as the rings of the board.
class BeatValue : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal value READ Value WRITE SetValue NOTIFY valueChanged)
    Q_PROPERTY(qreal shown READ Shown NOTIFY shownChanged)

public:
    using QObject::QObject;

    qreal Value() const { return value; }
    void SetValue(qreal newValue);
    qreal Shown() const { return shown; }

signals:
    void valueChanged();
    void shownChanged();

private:
    void Show();

    qreal value = 0;
    qreal shown = 0;
    BeatGate beats{[this] { Show(); }};
};

} // namespace wrenfall
