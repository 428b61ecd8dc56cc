#pragma once

#include "ui/pictures/RasterItem.h"

namespace wrenfall {

/// A field of dots, the first on its top left corner. It is drawn once for a spacing, so moving it costs nothing.
class BoardDots : public wrenfall::RasterItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal spacing MEMBER spacing NOTIFY lookChanged)
    Q_PROPERTY(QColor color MEMBER color NOTIFY lookChanged)

public:
    explicit BoardDots(QQuickItem* parent = nullptr);

signals:
    void lookChanged();

protected:
    QImage Render(QSize room) override;

private:
    qreal spacing = 20;
    QColor color = Qt::white;
};

} // namespace wrenfall
