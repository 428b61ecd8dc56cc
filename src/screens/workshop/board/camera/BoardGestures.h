#pragma once

#include "engine/Event.h"

#include <QQuickItem>

namespace wrenfall {

/// The area in which the board is shown. Hands fingers, the mouse, its wheel and the zoom keys to `DraggableBoard`.
class BoardGestures : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    /// How much of its left side lies under the side panel.
    Q_PROPERTY(qreal coveredWidth MEMBER coveredWidth NOTIFY coveredChanged)
    /// How much of its top and of its right side the controls over the board may take.
    Q_PROPERTY(qreal coveredTop MEMBER coveredTop NOTIFY coveredChanged)
    Q_PROPERTY(qreal coveredRight MEMBER coveredRight NOTIFY coveredChanged)
    /// How far in from the right the covered band along the top reaches.
    Q_PROPERTY(qreal coveredTopWidth MEMBER coveredTopWidth NOTIFY coveredChanged)
    /// The band along the foot, all across.
    Q_PROPERTY(qreal coveredBottom MEMBER coveredBottom NOTIFY coveredChanged)

public:
    explicit BoardGestures(QQuickItem* parent = nullptr);

signals:
    void coveredChanged();
    /// The bare board was touched.
    void touched();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent*) override { LetGo(); }
    void mouseUngrabEvent() override { LetGo(); }
    void touchEvent(QTouchEvent* event) override;
    void touchUngrabEvent() override { LetGo(); }
    void wheelEvent(QWheelEvent* event) override;
    bool eventFilter(QObject*, QEvent* event) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    void Update();
    double KeyStep() const;
    void LetGo();
    QPointF Flipped(QPointF point) const { return {point.x(), height() - point.y()}; }

    qreal coveredWidth = 0;
    qreal coveredTop = 0;
    qreal coveredRight = 0;
    qreal coveredTopWidth = 0;
    qreal coveredBottom = 0;
    /// Where the mouse was last seen in the window.
    std::optional<QPointF> mouse;
    Subscription everyFrame;
};

} // namespace wrenfall
