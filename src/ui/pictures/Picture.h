#pragma once

#include "ui/pictures/RasterItem.h"
#include "ui/pictures/SpriteLoader.h"
#include "ui/pictures/WebSpriteLoader.h"

namespace wrenfall {

/// A sprite or a web image, sharp at any scale. While it has neither, it shows nothing.
class Picture : public wrenfall::RasterItem {
    Q_OBJECT
    QML_ELEMENT
    /// A sprite's name, such as "Sprites/Coin".
    Q_PROPERTY(QString sprite READ SpriteName WRITE SetSpriteName NOTIFY contentChanged)
    /// A sprite that C++ has looked up already.
    Q_PROPERTY(QUrl source MEMBER source NOTIFY contentChanged)
    /// An http or https address.
    Q_PROPERTY(QString url READ Url WRITE SetUrl NOTIFY contentChanged)
    /// An image that a view model has downloaded.
    Q_PROPERTY(QVariant image MEMBER image NOTIFY contentChanged)
    Q_PROPERTY(bool ready READ IsReady NOTIFY readyChanged)

    /// Its implicit width and height.
    Q_PROPERTY(qreal size READ implicitWidth WRITE SetSide NOTIFY implicitWidthChanged)
    /// Covers the whole item and crops, instead of fitting in.
    Q_PROPERTY(bool crops MEMBER crops NOTIFY cropsChanged)
    Q_PROPERTY(bool greyed MEMBER greyed NOTIFY greyedChanged)
    /// Multiplies its colours.
    Q_PROPERTY(QColor tint MEMBER tint NOTIFY tintChanged)
    /// Replaces its colours, for glyphs and silhouettes.
    Q_PROPERTY(QColor color MEMBER color NOTIFY colorChanged)
    /// For a plate behind a button: keeps that many of an image's pixels at each edge as they are and stretches the
    /// rest to cover the whole item.
    Q_PROPERTY(int border MEMBER border NOTIFY borderChanged)

public:
    explicit Picture(QQuickItem* parent = nullptr);

    QString SpriteName() const { return spriteLoader.Name(); }
    void SetSpriteName(const QString& name);
    QString Url() const { return webLoader.Url(); }
    void SetUrl(const QString& url) { webLoader.SetUrl(url); }
    void SetSide(qreal side) { setImplicitSize(side, side); }
    bool IsReady() const { return !Drawing().isEmpty() || !Bitmap().isNull(); }

signals:
    void contentChanged();
    void cropsChanged();
    void greyedChanged();
    void tintChanged();
    void colorChanged();
    void borderChanged();
    void readyChanged();

protected:
    bool Update(float elapsed) override;
    QImage Render(QSize room) override;

private:
    QUrl Drawing() const { return source.isEmpty() ? spriteLoader.Sprite() : source; }
    QImage Bitmap() const { return webLoader.Sprite().isNull() ? image.value<QImage>() : webLoader.Sprite(); }
    void Recolour(QImage& pixels) const;
    /// Draws `bitmap` over the whole room, its edges of `from` pixels as edges of `to` pixels.
    static void DrawStretched(QPainter& painter, const QImage& bitmap, QSize room, int from, int to);

    QUrl source;
    QVariant image;
    bool crops = false;
    bool greyed = false;
    QColor tint = Qt::white;
    QColor color = Qt::transparent;
    int border = 0;
    SpriteLoader spriteLoader;
    WebSpriteLoader webLoader{[this] { emit contentChanged(); }};
};

} // namespace wrenfall
