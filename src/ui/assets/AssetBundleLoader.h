#pragma once

#include "engine/Singleton.h"

#include <QHash>
#include <QUrl>

namespace wrenfall {

/// Finds sprites by path. "Assets/Sprites/Video.png" is the shipped file sprites/Sprites/Video.svg.
/// A sprite is the address that a layout shows, and an empty address is none.
class AssetBundleLoader : public Singleton<AssetBundleLoader> {
public:
    /// Everything ships with the program, so no bundle is ever pending or replaced.
    static constexpr bool AreAllBundlesLoaded = true;
    static constexpr int AssetsVersion = 0;

    AssetBundleLoader();

    static QUrl LoadSprite(const QString& path);
    /// By the name that data gives a sprite, such as "Items/BaseProducts/Wood".
    static QUrl FindSprite(const QString& name);
    /// Whether an atlas that is loaded now holds the name itself, before any fallback answers for it.
    static bool HoldsSprite(const QString& name);

protected:
    /// An atlas is a folder of assets/, with its closing slash. A path that is taken keeps its sprite.
    void loadAtlas(const QString& atlas, const QString& path);
    void unloadAtlas(const QString& atlas, const QString& path);

private:
    /// The picture that some shipped event gives a product of that name, loaded or not.
    static QUrl ShippedEventSprite(const QString& name);

    QHash<QString, QUrl> sprites;
};

} // namespace wrenfall
