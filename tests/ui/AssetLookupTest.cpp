#include "support/TestEngine.h"
#include "ui/assets/DrelAssetBundlesLoader.h"

#include <gmock/gmock.h>

namespace wrenfall {
namespace {

class AssetLookupTest : public testing::Test, public TestEngine {
protected:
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
    Announce({{"Sky Regatta", "EventSky"}});
    EXPECT_TRUE(Finds("Items/EventProducts/Kite"));
    EXPECT_TRUE(loader.LoadEventFactories());

    Announce({{"Frost Festival", "EventFrost"}});
    EXPECT_EQ(loader.FindSprite("Items/EventProducts/Kite").fileName(), "Kite.svg");
    EXPECT_EQ(loader.FindSprite("Items/EventProducts/Sled").fileName(), "Sled.svg");
    EXPECT_FALSE(Finds("Items/EventProducts/NoSuchProduct"));

    Announce(std::nullopt);
    EXPECT_TRUE(Finds("Items/EventProducts/Sled"));
    EXPECT_FALSE(loader.LoadEventFactories());

    Announce({{"Escape", "../Factories"}});
    EXPECT_FALSE(loader.LoadEventFactories());
}

} // namespace
} // namespace wrenfall
