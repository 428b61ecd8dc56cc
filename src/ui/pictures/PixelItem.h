#pragma once

#include "engine/Event.h"

#include <QQuickItem>

namespace wrenfall {

/// An item that knows how many pixels one of its units covers, so that it can be drawn sharp under any zoom.
class PixelItem : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    /// Lags behind a running zoom, which would otherwise redraw everything in every frame.
    Q_PROPERTY(qreal pixelScale READ PixelScale NOTIFY pixelScaleChanged)

public:
    explicit PixelItem(QQuickItem* parent = nullptr);

    qreal PixelScale() const { return pixelScale; }

signals:
    void pixelScaleChanged();
    void alignmentChanged();

protected:
    /// Neither turned nor between two scales: its pixels can be copied one for one.
    bool IsAligned() const { return isAligned; }

    virtual void Update(float elapsed);
    void updatePolish() override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    void Measure(bool atOnce);

    qreal pixelScale = 1;
    qreal lastMeasured = 1;
    bool isAligned = true;
    bool hasJustAppeared = true;
    Subscription everyFrame;
};

} // namespace wrenfall
