#pragma once

#include "ui/pictures/PixelItem.h"

#include <QImage>
#include <QSGTexture>

namespace wrenfall {

/// Shows an image that is drawn for exactly the pixels it covers, centred in the item.
class RasterItem : public wrenfall::PixelItem {
    Q_OBJECT
    QML_ANONYMOUS

public:
    explicit RasterItem(QQuickItem* parent = nullptr);

protected:
    /// At most `room` pixels; a null image shows nothing. Asked again after `Redraw()`.
    virtual QImage Render(QSize room) = 0;

    /// Has the image drawn anew before the next frame. The item is marked for that frame at once: marked only once
    /// its image is drawn, during the frame's polish, it would have the whole scene drawn a second time. A hidden
    /// item is drawn as it shows, and asks for no frame before: behind another tab, a ring that fills would have the
    /// scene walked and drawn for nothing on every step.
    void Redraw()
    {
        if (!isVisible())
            return;
        polish();
        update();
    }

    /// Pieces to a side that the image is shown in by the software renderer, each a node of its own: a drawing anew
    /// marks for the renderer only the pieces whose pixels changed, and the renderer paints again the whole of each
    /// marked node, with all that lies under it. A ring whose end moves a step changes one quarter of its square. More
    /// pieces cost every frame a longer walk of the scene, so only what is drawn anew while nothing else moves is cut.
    virtual int PiecesToASide() const { return 1; }

    void updatePolish() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    QSGNode* updatePaintNode(QSGNode* previous, UpdatePaintNodeData*) override;

private:
    QSGNode* UpdatePieces(QSGNode* previous, const QRectF& place, QSGTexture::Filtering filtering);

    QImage image;
    qreal imageScale = 1;
    qint64 uploadedImage = 0;
    /// What the pieces show: the image last handed to them, shared with the cache and not copied.
    QImage shownImage;
};

} // namespace wrenfall
