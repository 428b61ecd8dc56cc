#pragma once

#include "ui/flights/FlyingIconPool.h"
#include "ui/pictures/PixelItem.h"

#include <QImage>

namespace wrenfall {

/// Draws a pool's icons around this item's origin, with y up as on the board. A hundred of them move in every frame,
/// so they get neither items nor bindings of their own.
class FlyingIcons : public wrenfall::PixelItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(wrenfall::FlyingIconPool* pool MEMBER pool NOTIFY lookChanged)
    Q_PROPERTY(qreal iconSize MEMBER iconSize NOTIFY lookChanged)
    // Two of them can share a pool: these are the start of the sprite names that one draws, or leaves out.
    Q_PROPERTY(QString only MEMBER only NOTIFY lookChanged)
    Q_PROPERTY(QString except MEMBER except NOTIFY lookChanged)

public:
    explicit FlyingIcons(QQuickItem* parent = nullptr);

    /// How many it drew in the last frame.
    int Count() const { return static_cast<int>(shown.size()); }

signals:
    void lookChanged();

protected:
    /// Flights start at any time: it looks on every beat of the frames (`FrameLoop::IsBeat`).
    bool Update(float elapsed) override;
    QSGNode* updatePaintNode(QSGNode* previous, UpdatePaintNodeData*) override;

private:
    struct Shown {
        QImage Image;
        QRectF Place;
        qreal Opacity;

        bool operator==(const Shown& other) const
        {
            return Image.cacheKey() == other.Image.cacheKey() && Place == other.Place && Opacity == other.Opacity;
        }
    };

    bool Draws(const FlyingIcon& icon) const;
    const QImage& ImageOf(const QString& sprite, qreal side);

    QPointer<FlyingIconPool> pool;
    qreal iconSize = 32;
    QString only;
    QString except;
    std::vector<Shown> shown;
    /// At the present pixel scale.
    QHash<QString, QImage> images;
};

} // namespace wrenfall
