#pragma once

#include "engine/time/BeatGate.h"
#include "ui/pictures/RasterItem.h"

namespace wrenfall {

/// A share of a ring, clockwise from the top. Its drawing moves on the frames' beats (`FrameLoop::IsBeat`), at most
/// thirty times a second, together with the other rings of the board.
class Arc : public wrenfall::RasterItem {
    Q_OBJECT
    QML_ELEMENT
    /// From 0 to 1.
    Q_PROPERTY(qreal value READ Value WRITE SetValue NOTIFY valueChanged)
    Q_PROPERTY(qreal thickness MEMBER thickness NOTIFY lookChanged)
    Q_PROPERTY(QColor color MEMBER color NOTIFY lookChanged)
    Q_PROPERTY(QColor trackColor MEMBER trackColor NOTIFY lookChanged)
    Q_PROPERTY(bool roundEnds MEMBER roundEnds NOTIFY lookChanged)

public:
    explicit Arc(QQuickItem* parent = nullptr);

    qreal Value() const { return value; }
    void SetValue(qreal share);

signals:
    void valueChanged();
    void lookChanged();

protected:
    QImage Render(QSize room) override;
    /// Quarters: a step of the ring's end changes one of them, or two where it crosses from one to the next.
    int PiecesToASide() const override { return 2; }

private:
    int Step() const;
    void DrawStep();

    qreal value = 0;
    /// The step of the drawing, which follows the value's on the next beat.
    int drawnStep = 0;
    BeatGate beats{[this] { DrawStep(); }};
    qreal thickness = 4;
    QColor color = Qt::black;
    QColor trackColor = Qt::transparent;
    bool roundEnds = false;
};

} // namespace wrenfall
