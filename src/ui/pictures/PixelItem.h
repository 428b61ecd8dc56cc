#pragma once

#include "engine/Event.h"
#include "engine/time/BeatGate.h"

#include <QQuickItem>

#include <vector>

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

    /// Runs in the frames after `Wake()` and after a change of scale, turn or place of the item or of one that holds
    /// it, for as long as it answers true. Measuring answers true until the scale has come to rest.
    virtual bool Update(float elapsed);
    void Wake();
    void updatePolish() override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    bool Measure(bool atOnce);
    /// Hands the scale and alignment last measured on to what draws the item.
    void ShowMeasured();
    /// A shown item follows the scale, turn and parent of itself and each item that holds it, anew when they moved.
    void FollowHolders(bool holdersMoved);

    qreal pixelScale = 1;
    qreal lastMeasured = 1;
    bool isAligned = true;
    /// What the item is to be drawn for from the next beat on. A holder that swells on the beats is measured in the
    /// frame after each step: shown at once, each step would have the scene drawn once more between two beats.
    qreal measuredScale = 1;
    bool measuredAligned = true;
    BeatGate beats{[this] { ShowMeasured(); }};
    bool hasJustAppeared = true;
    Subscription everyFrame;
    std::vector<QMetaObject::Connection> holders;
    /// What `holders` follows is no longer what holds the item.
    bool areHoldersMoved = false;
};

} // namespace wrenfall
