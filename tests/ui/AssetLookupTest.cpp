/*
 * Checks which picture file a sprite path leads to, and which event's sprites are loaded at a
 * time. HoldsSprite asks about loaded sprites only, while FindSprite also finds shipped pictures
 * that are not loaded. The tests use both on the same path to tell the two apart.
 */
#include "support/TestEngine.h"
#include "ui/assets/DrelAssetBundlesLoader.h"

#include <gmock/gmock.h>

namespace wrenfall {
namespace {

class AssetLookupTest : public testing::Test, public TestEngine {
protected:
    // The event is captured by value, because the loader can ask for it long after this call has
    // returned. A frame runs before the checks, so that they see the loader after the change.
    void Announce(std::optional<DrelAssetBundlesLoader::EventNames> event)
    {
        loader.ActiveEventSource = [=] { return event; };
        Frame();
    }

    bool Finds(const QString& name) const { return !loader.FindSprite(name).isEmpty(); }

    DrelAssetBundlesLoader loader;
};

TEST_F(AssetLookupTest, FindsSpritesByEverySpellingOfTheirPath)
{
    // Slashes and dashes lead to the same file, and an unknown path gives an empty file name.
    const std::pair<const char*, const char*> cases[]{
        {"Assets/Items/BaseProducts/Wood.png", "Wood.svg"},
        {"Assets-Items-BaseProducts-Wood.png", "Wood.svg"},
        {"Assets/TokenTools.png", "TokenTools.svg"},
        {"Assets/Items/EventProducts/EventSky.png", "EventSky.svg"},
        {"Assets/TokenUnknown.png", ""},
    };
    for (const auto& [path, file] : cases)
        EXPECT_EQ(loader.LoadSprite(path).fileName(), file) << path;
}

TEST_F(AssetLookupTest, OnlyTheActiveEventIsLoadedThoughAPastEventsProductsStillShow)
{
    const QString kite = u"Items/EventProducts/Kite"_s, sled = u"Items/EventProducts/Sled"_s;
    Announce({{"Sky Regatta", "EventSky"}});
    EXPECT_TRUE(loader.HoldsSprite(kite));
    EXPECT_FALSE(loader.HoldsSprite(sled));
    EXPECT_TRUE(loader.LoadEventFactories());

    // The next event takes the place of the last; the last's products are still found among the shipped pictures.
    Announce({{"Frost Festival", "EventFrost"}});
    EXPECT_FALSE(loader.HoldsSprite(kite));
    EXPECT_TRUE(loader.HoldsSprite(sled));
    EXPECT_EQ(loader.FindSprite(kite).fileName(), "Kite.svg");
    EXPECT_EQ(loader.FindSprite(sled).fileName(), "Sled.svg");
    EXPECT_FALSE(Finds("Items/EventProducts/NoSuchProduct"));

    Announce(std::nullopt);
    // With no event on, the sled is no longer held but still found, and base products stay loaded.
    EXPECT_FALSE(loader.HoldsSprite(sled));
    EXPECT_TRUE(Finds(sled));
    EXPECT_TRUE(loader.HoldsSprite(u"Items/BaseProducts/Wood"_s));
    EXPECT_FALSE(loader.LoadEventFactories());

    // A folder name that climbs out with ".." must not load factories as an event.
    Announce({{"Escape", "../Factories"}});
    EXPECT_FALSE(loader.LoadEventFactories());
}

} // namespace
} // namespace wrenfall
