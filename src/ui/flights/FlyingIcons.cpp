#include "ui/flights/FlyingIcons.h"

#include "engine/Numbers.h"
#include "engine/time/FrameLoop.h"
#include "ui/assets/AssetBundleLoader.h"
#include "ui/pictures/ImageNodePlace.h"
#include "ui/pictures/RasterCache.h"

#include <QQuickWindow>
#include <QSGImageNode>

#include <map>

namespace wrenfall {
namespace {

/// One faded image for each icon, and the textures that they share. A transform node, though it moves nothing: the
/// software renderer places a node added later by the state it knows of its parent, and it knows that only of
/// transforms, clips and fades. Under a plain node, an icon that set off after the layer's first frame was drawn at
/// the window's corner, beneath the top bar, and never where it flew.
class IconNodes : public QSGTransformNode {
public:
    explicit IconNodes(QQuickWindow& window) : window(window) {}

    QSGTexture* TextureOf(const QImage& image)
    {
        auto& texture = textures[image.cacheKey()];
        if (!texture)
            texture.reset(window.createTextureFromImage(image, QQuickWindow::TextureCanUseAtlas));
        return texture.get();
    }

    std::size_t TextureCount() const { return textures.size(); }

    void Show(std::size_t index, const QImage& image, const QRectF& place, qreal opacity)
    {
        if (index == faders.size())
            AddNode(image);
        auto& picture = static_cast<QSGImageNode&>(*faders[index]->firstChild());
        if (QSGTexture* texture = TextureOf(image); texture != picture.texture())
            picture.setTexture(texture);
        PlaceImageNode(picture, image.rect(), place, picture.filtering());
        faders[index]->setOpacity(opacity);
    }

    void HideFrom(std::size_t index)
    {
        for (; index < faders.size(); ++index)
            faders[index]->setOpacity(0);
    }

private:
    void AddNode(const QImage& image)
    {
        QSGImageNode* picture = window.createImageNode();
        picture->setTexture(TextureOf(image));
        faders.push_back(new QSGOpacityNode);
        faders.back()->appendChildNode(picture);
        appendChildNode(faders.back());
    }

    QQuickWindow& window;
    std::vector<QSGOpacityNode*> faders;
    std::map<qint64, std::unique_ptr<QSGTexture>> textures;
};

} // namespace

FlyingIcons::FlyingIcons(QQuickItem* parent) : PixelItem(parent)
{
    setFlag(ItemHasContents);
    for (const auto changed : {&PixelItem::pixelScaleChanged, &PixelItem::alignmentChanged})
        connect(this, changed, this, &QQuickItem::update);
    connect(this, &PixelItem::pixelScaleChanged, this, [this] { images.clear(); });
}

bool FlyingIcons::Update(float elapsed)
{
    PixelItem::Update(elapsed);
    // A hidden layer lets its icons go at once, not on the next beat: it looks no further until it is shown again,
    // and would then show the icons of before for a beat.
    if (!isVisible()) {
        if (!shown.empty()) {
            shown.clear();
            update();
        }
        return false;
    }
    // Icons move on the beats, with the rings of the board: a frame between two beats has nothing new to draw.
    if (const FrameLoop* frames = FrameLoop::Instance; frames && !frames->IsBeat())
        return true;
    std::vector<Shown> next;
    if (pool) {
        for (const FlyingIcon* icon : pool->Instances) {
            if (!Draws(*icon))
                continue;
            const QImage& image = ImageOf(icon->Sprite, iconSize * icon->Scale);
            QRectF place({}, QSizeF(image.size()) / PixelScale());
            place.moveCenter({icon->Position.value().x(), -icon->Position.value().y()});
            if (!image.isNull())
                next.push_back({image, place, icon->Opacity});
        }
    }
    // An icon that waits to set off, or stands at its goal, looks as it did: asking for the frame anyway would have
    // the whole scene walked for nothing, every frame for as long as it flies.
    if (next != shown) {
        shown = std::move(next);
        update();
    }
    return true;
}

bool FlyingIcons::Draws(const FlyingIcon& icon) const
{
    const QString& sprite = icon.Sprite;
    return icon.IsFlying && sprite.startsWith(only) && (except.isEmpty() || !sprite.startsWith(except));
}

const QImage& FlyingIcons::ImageOf(const QString& sprite, qreal side)
{
    QImage& image = images[sprite];
    if (const int pixels = RoundToInt(side * PixelScale()); image.width() != pixels) {
        const QUrl drawing = AssetBundleLoader::FindSprite(sprite);
        image = RasterCache::Get(drawing.path(), {pixels, pixels}, [&](QPainter& painter) {
            RasterCache::DrawSprite(painter, drawing, QRectF(0, 0, pixels, pixels));
        });
    }
    return image;
}

QSGNode* FlyingIcons::updatePaintNode(QSGNode* previous, UpdatePaintNodeData*)
{
    std::unique_ptr<IconNodes> nodes(static_cast<IconNodes*>(previous));
    // More textures than images: some are of an earlier zoom.
    if (!nodes || std::cmp_greater(nodes->TextureCount(), images.size()))
        nodes = std::make_unique<IconNodes>(*window());
    for (std::size_t index = 0; index < shown.size(); ++index)
        nodes->Show(index, shown[index].Image, shown[index].Place, shown[index].Opacity);
    nodes->HideFrom(shown.size());
    return nodes.release();
}

} // namespace wrenfall

#include "moc_FlyingIcons.cpp"
