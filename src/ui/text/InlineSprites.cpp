/*
 * Draws the pictures that rich text refers to by address. Address writes the pixel size and the
 * name into a URL, and requestImage takes them apart again, finds the sprite and has RasterCache
 * draw it in a square. The two must agree on the format.
 */
#include "ui/text/InlineSprites.h"

#include "engine/Log.h"
#include "ui/assets/AssetBundleLoader.h"
#include "ui/pictures/RasterCache.h"

#include <QQmlEngine>

namespace wrenfall {
namespace {

const QString PROVIDER = u"inline"_s;
constexpr int MOST_PIXELS = 512;

QUrl Find(const QString& name)
{
    if (name.isEmpty())
        return {};
    const QString path = name == "Arrow"_L1 ? u"Glyphs/ArrowRight"_s : name;
    // The name is tried as given and then under the Sprites folder.
    for (const QString& candidate : {path, QString(u"Sprites/"_s + path)}) {
        if (QUrl sprite = AssetBundleLoader::FindSprite(candidate); !sprite.isEmpty())
            return sprite;
    }
    Log::Defect(u"Missing sprite: "_s + name);
    return {};
}

} // namespace

void InlineSprites::InstallIn(QQmlEngine& qml)
{
    // The engine owns its provider, and a second call keeps the one already there.
    if (!qml.imageProvider(PROVIDER))
        qml.addImageProvider(PROVIDER, new InlineSprites);
}

QString InlineSprites::Address(const QString& name, int pixels)
{
    return Format(u"image://{0}/{1}/{2}", PROVIDER, pixels, name);
}

QImage InlineSprites::requestImage(const QString& id, QSize* size, const QSize&)
{
    // Text that is no number reads as 0 and becomes 1, so the side stays from 1 to MOST_PIXELS.
    const int side = std::clamp(id.section(u'/', 0, 0).toInt(), 1, MOST_PIXELS);
    // Everything after the first slash is the name, which may hold slashes itself:
    // 32/Glyphs/ArrowRight gives 32 and Glyphs/ArrowRight.
    const QUrl sprite = Find(id.section(u'/', 1));
    if (size)
        *size = {side, side};
    return RasterCache::Get(u"inline "_s + sprite.path(), {side, side}, [&](QPainter& painter) {
        RasterCache::DrawSprite(painter, sprite, QRectF(0, 0, side, side));
    });
}

} // namespace wrenfall
