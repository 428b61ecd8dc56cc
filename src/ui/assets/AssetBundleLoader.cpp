/*
 * Keeps a hash from sprite paths to resource addresses, filled from folders of shipped files.
 * `LoadSprite` tries the path as given, then with slashes for its dashes, and only then the
 * fallbacks for tokens and event products. `FindSprite` turns a data name into such a path first,
 * while `HoldsSprite` asks the hash alone.
 */
#include "ui/assets/AssetBundleLoader.h"

#include "engine/Log.h"
#include "engine/io/Assets.h"

namespace wrenfall {

AssetBundleLoader::AssetBundleLoader() { loadAtlas(u"sprites/"_s, u"Assets/"_s); }

QUrl AssetBundleLoader::LoadSprite(const QString& path)
{
    if (!Instance)
        return {};
    for (const QString& key : {path, QString(path).replace(u'-', u'/')}) {
        if (const auto sprite = Instance->sprites.constFind(key); sprite != Instance->sprites.cend())
            return *sprite;
    }

    // Tokens, those of events too, are shown outside their own atlas's time.
    if (path.startsWith(u"Assets/Token"))
        return LoadSprite(QString(path).replace("Assets"_L1, "Assets/Sprites"_L1));
    // "Assets/Items/EventProducts/EventX.png" becomes "Assets/Sprites/EventX.png", which matches
    // none of these prefixes, so the recursion ends after one step.
    if (path.startsWith(u"Assets/Items/EventProducts/Event"))
        return LoadSprite(QString(path).replace("Assets/Items/EventProducts"_L1, "Assets/Sprites"_L1));
    // A workshop of an event that has since given way to another still shows its products.
    if (path.startsWith(u"Assets/Items/EventProducts/"))
        return ShippedEventSprite(path.sliced(QStringView(u"Assets/Items/EventProducts/").size()).section(u'.', 0, -2));
    return {};
}

QUrl AssetBundleLoader::ShippedEventSprite(const QString& name)
{
    // The leading slash makes the whole file name count: "Wood" finds "events/A/Wood.svg" but not
    // "events/A/OldWood.svg".
    const QString file = u"/"_s + name + u".svg"_s;
    for (const QString& shipped : Assets::List(u"events/"_s)) {
        if (shipped.endsWith(file))
            return QUrl(u"qrc"_s + Assets::ResourceName(shipped));
    }
    return {};
}

QUrl AssetBundleLoader::FindSprite(const QString& name) { return LoadSprite(u"Assets/"_s + name + u".png"_s); }

bool AssetBundleLoader::HoldsSprite(const QString& name)
{
    return Instance && Instance->sprites.contains(u"Assets/"_s + name + u".png"_s);
}

void AssetBundleLoader::loadAtlas(const QString& atlas, const QString& path)
{
    for (const QString& file : Assets::List(atlas)) {
        // Cuts the folder and the last extension only, so "sprites/Items/Wood.svg" gives
        // "Items/Wood" and is stored as "Assets/Items/Wood.png".
        const QString name = file.sliced(atlas.size()).section(u'.', 0, -2);
        if (const QString key = path + name + u".png"_s; !sprites.contains(key))
            sprites.insert(key, QUrl(u"qrc"_s + Assets::ResourceName(file)));
    }
}

void AssetBundleLoader::unloadAtlas(const QString& atlas, const QString& path)
{
    Log::Info(Format(u"Unloading sprite atlas {0} from {1}", atlas, path));
    // Goes by the path alone: each sprite stored under it is removed, whichever atlas brought it.
    sprites.removeIf([&](const QHash<QString, QUrl>::iterator sprite) { return sprite.key().startsWith(path); });
}

} // namespace wrenfall
