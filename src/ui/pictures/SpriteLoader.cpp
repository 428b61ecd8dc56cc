/*
 * Resolves a sprite name to a URL, first among the built-in resources and then in the asset
 * bundles. SetName makes the first search. Update repeats the bundle search on a timer while
 * nothing is found, or after the bundles' version has changed. A sprite from the resources is
 * final.
 */
#include "ui/pictures/SpriteLoader.h"

#include "engine/Log.h"
#include "engine/io/Assets.h"
#include "ui/assets/AssetBundleLoader.h"

namespace wrenfall {
namespace {

constexpr float RETRY_SECONDS = 0.5f;

} // namespace

void SpriteLoader::SetName(const QString& name)
{
    if (name == spriteName)
        return;
    spriteName = name;
    isReportedMissing = false;

    const QString resource = Assets::ResourceName(Format(u"sprites/{0}.svg", name));
    loadedFromResources = !resource.isEmpty();
    sprite = loadedFromResources ? QUrl(u"qrc"_s + resource) : QUrl();
    if (!loadedFromResources && !name.isEmpty())
        LookUp();
}

bool SpriteLoader::Update(float elapsed)
{
    if (loadedFromResources || spriteName.isEmpty())
        return false;
    if (!sprite.isEmpty() && assetsVersion == AssetBundleLoader::AssetsVersion)
        return false;
    if ((secondsToRetry -= elapsed) > 0)
        return false;

    const bool hasChanged = LookUp();
    // Reported once per name, as SetName clears the flag.
    if (sprite.isEmpty() && !std::exchange(isReportedMissing, true))
        Log::Defect(u"Missing sprite: "_s + spriteName);
    return hasChanged;
}

bool SpriteLoader::LookUp()
{
    const QUrl found = AssetBundleLoader::FindSprite(spriteName);
    // Zero after a find, so a new assets version is looked up at the next Update without a wait.
    secondsToRetry = found.isEmpty() ? RETRY_SECONDS : 0;
    // A failed search keeps the earlier sprite and its old version, so Update goes on trying.
    if (found.isEmpty())
        return false;
    assetsVersion = AssetBundleLoader::AssetsVersion;
    return std::exchange(sprite, found) != found;
}

} // namespace wrenfall
