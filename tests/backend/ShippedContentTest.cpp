/*
 * Checks the data that the game ships with, without a server or a player: products, events,
 * booster packs, the catalogue, and the phrases and sprites they refer to. Content::Shipped and
 * Catalogue::Shipped supply the records, and Assets the files that have to fit them.
 * ExpectSoundList holds the rules common to the core list and the events' lists, while the tests
 * compare the records with one another. The tests only read, so they can run in any order, and
 * most checks carry on after a failure to report every broken entry at once.
 */
#include "backend/Content.h"
#include "engine/data/Json.h"
#include "engine/data/Packing.h"
#include "engine/io/Assets.h"
#include "model/records/DrelEvent.h"
#include "model/score/ScoreType.h"
#include "model/shop/Catalogue.h"

#include <gmock/gmock.h>

#include <QSet>

#include <cmath>

namespace wrenfall {
namespace {

using backend::Content;
using testing::AllOf;
using testing::Ge;
using testing::Le;

// Gathers the keys of all the English phrase files, without their texts. The set is built on the
// first call and shared by later ones. A file that is listed but cannot be read makes value()
// throw, so it does not pass as merely missing phrases.
const QSet<QString>& Phrases()
{
    static const QSet<QString> keys = [] {
        QSet<QString> found;
        for (const QString& file : Assets::List(u"phrases/en/"_s)) {
            const Json phrases = ParseJson(Assets::Read(file).value());
            for (const auto& item : phrases.items())
                found << QString::fromStdString(item.key());
        }
        return found;
    }();
    return keys;
}

// The name may hold a folder: Worldmap/Area1 becomes sprites/Worldmap/Area1.svg.
bool HasSprite(const QString& name) { return Assets::Exists(u"sprites/"_s + name + u".svg"_s); }

/// Each product's blueprint set, if it has one.
QString SetOf(const FactoryTemplate& product)
{
    // The first tag that is not one of these three general ones wins, so the order of the tags
    // matters only for a product with two set tags. With Ore and Iron the answer is Iron.
    for (const QString& tag : product.Tags) {
        if (tag != u"Ore" && tag != u"Jewelry" && tag != u"Modern")
            return tag;
    }
    // Products without a set are counted together under the empty string.
    return {};
}

// Walks the enum from WoodSet up to, but not including, Max. It relies on the values running
// without a gap and on every one in that span being a set, so a score type added there is expected
// to have products and phrases too.
QStringList SetTags()
{
    QStringList tags;
    for (int type = static_cast<int>(ScoreType::WoodSet); type < static_cast<int>(ScoreType::Max); ++type)
        tags << ScoreToTag(static_cast<ScoreType>(type));
    return tags;
}

// Keeps the order in which the catalogue lists its entries, so a comparison of two such lists also
// compares their order.
QStringList NamesOf(const Catalogue& catalogue)
{
    QStringList names;
    for (const auto& [name, entry] : catalogue.Entries)
        names << name;
    return names;
}

// Accepts 1 and 20, refuses 0, 0.5 and 2.5.
bool IsWhole(double price) { return price >= 1 && price == std::floor(price); }

/// The rules that every factory list keeps, the core one and those of the events.
void ExpectSoundList(const std::vector<FactoryTemplate>& products)
{
    EXPECT_LE(products.size(), 255u);
    // Holds the products already passed, as pointers into the list, which must not change
    // meanwhile. A product is entered at the end of its own turn, so it can count neither as its
    // own supplier nor as its own double.
    QHash<QString, const FactoryTemplate*> earlier;
    for (const FactoryTemplate& product : products) {
        SCOPED_TRACE(product.ProductType.toStdString());
        const QString& name = product.ProductType;
        EXPECT_FALSE(earlier.contains(name)) << "twice";
        EXPECT_FALSE(name.contains(u"Lore") || name.startsWith(u"Token") || name.startsWith(u"Event"));
        EXPECT_EQ(product.ProductAmount, 1) << "income comes from prices, not from volume";
        EXPECT_TRUE(IsWhole(product.ConstructionPrice)) << product.ConstructionPrice;
        EXPECT_TRUE(IsWhole(product.DiscoveryPrice)) << product.DiscoveryPrice;

        double inputsWorth = 0;
        // Both inputs go through the same checks. An empty type means that this side is not used,
        // and a product may have no input at all.
        for (const auto& [input, amount] : {std::pair{product.LeftResourceType, product.LeftResourceAmount},
                                            std::pair{product.RightResourceType, product.RightResourceAmount}}) {
            if (input.isEmpty())
                continue;
            const FactoryTemplate* supplier = earlier.value(input);
            // Leaves this function only: the rest of the list goes unchecked, but the calling test
            // carries on. It has to be fatal because the supplier is read below.
            ASSERT_NE(supplier, nullptr) << input.toStdString() << " does not stand before it";
            EXPECT_THAT(amount, AllOf(Ge(1), Le(4)));
            // A regular product may not depend on an optional one, which a player gets only from
            // packs and might never have. An optional product may use either kind.
            EXPECT_TRUE(product.Optional || !supplier->Optional) << "needs the optional " << input.toStdString();
            inputsWorth += amount * supplier->ProductPrice;
        }
        // Making something has to pay. With two inputs worth 5 and one worth 7 the product must
        // sell for more than 17; exactly 17 fails.
        EXPECT_GT(product.ProductAmount * product.ProductPrice, inputsWorth);
        if (!earlier.isEmpty()) {
            // Each product adds one entry, so size() - 1 is the index of the one just before.
            // Equal prices are allowed. The first product has no predecessor, hence the condition
            // above.
            EXPECT_GE(product.DiscoveryPrice, products[earlier.size() - 1].DiscoveryPrice) << "research must not fall";
        }
        earlier[name] = &product;
    }
}

TEST(ShippedContent, TheWorkshopHasItsSixtyProductsInTheirSetsAndAges)
{
    const std::vector<FactoryTemplate>& products = Content::Shipped().Products;
    ExpectSoundList(products);

    QHash<QString, int> regular, optional;
    // The condition picks the table and the set picks the counter, which starts at 0 when a set is
    // first met.
    for (const FactoryTemplate& product : products)
        ++(product.Optional ? optional : regular)[SetOf(product)];
    const QHash<QString, int> regularSets = {{u"Wood"_s, 6},  {u"Leather"_s, 6}, {u"Copper"_s, 6}, {u"Bronze"_s, 7},
                                             {u"Iron"_s, 12}, {u"Luxury"_s, 10}, {QString(), 13}};
    // The counts add up to the sixty of the test's name. Whole tables are compared, so a regular
    // product in an unexpected set fails as well as a wrong count.
    EXPECT_EQ(regular, regularSets);
    for (const QString& tag : SetTags()) {
        if (regularSets.contains(tag))
            continue;
        const bool isLarge = QStringList{u"ModernResources"_s, u"Mining"_s, u"Research"_s, u"Gems"_s}.contains(tag);
        EXPECT_EQ(optional.value(tag), isLarge ? 4 : 3) << tag.toStdString();
    }
    // This is the number of sets with optional products, not the number of products. It catches an
    // optional product whose set the loop above does not visit.
    EXPECT_EQ(optional.size(), 26);

    // The tutorial plays the first four.
    for (std::size_t index = 0; index < 4; ++index) {
        // ExpectSoundList already demands that an input comes earlier in the list; this adds that
        // the first four get by with each other's products.
        for (const QString& input : {products[index].LeftResourceType, products[index].RightResourceType}) {
            EXPECT_TRUE(input.isEmpty()
                        || std::ranges::any_of(products.begin(), products.begin() + 4,
                                               [&](const auto& first) { return first.ProductType == input; }))
                << products[index].ProductType.toStdString();
        }
    }
    EXPECT_LE(products.front().ConstructionPrice, 20);

    for (const char* named : {"Copper Ingots", "Bronze Ingots", "Iron Ingots", "Gold Ore", "Magnificent Armor"})
        EXPECT_FALSE(Content::Shipped().Product(ToText(named)).Optional) << named;
}

TEST(ShippedContent, EveryEventHasItsProductsTokenMedalsAndRareBlueprints)
{
    const Content& content = Content::Shipped();
    // The events are described twice, in this asset and in the content's rules. The two are read
    // separately so that they can be compared.
    const auto listed = FromJsonText<std::vector<DrelEvent>>(Assets::LoadText(u"EventsList"_s).value());
    ASSERT_EQ(content.EventRules.Events.Count(), 3);
    for (const auto& [id, event] : content.EventRules.Events) {
        SCOPED_TRACE(id.toStdString());
        const EventSettings& settings = event.Settings.value();
        const QString& token = settings.TokenName;
        EXPECT_TRUE(token.startsWith(u"Event"));
        // Fatal, since the next line reads the pack under this key.
        ASSERT_TRUE(content.Packs.Contains(token)) << "its pack's type id is its token";
        EXPECT_EQ(content.Packs.At(token).TokenIcon, token);
        EXPECT_TRUE(std::ranges::all_of(id, [](QChar letter) { return letter.isLetter(); }));
        // Exactly one entry must agree in name, description and token. A renamed event gives 0 and
        // a doubled one gives 2.
        EXPECT_EQ(std::ranges::count_if(listed,
                                        [&](const DrelEvent& entry) {
                                            return entry.Name == id && entry.Description == event.Name
                                                && entry.TokenIcon == token;
                                        }),
                  1);

        const std::vector<FactoryTemplate>& products = content.EventProducts.At(token);
        ExpectSoundList(products);
        EXPECT_THAT(products.size(), AllOf(Ge(12u), Le(20u)));
        // Each medal's goal names a product of this event's own list. A misspelt goal counts 0.
        for (const QString& goal : {settings.BronzeGoal, settings.SilverGoal, settings.GoldGoal})
            EXPECT_EQ(std::ranges::count(products, goal, &FactoryTemplate::ProductType), 1) << goal.toStdString();
        for (const QString& rare : {settings.RareBlueprint1, settings.RareBlueprint2, settings.RareBlueprint3})
            EXPECT_TRUE(content.Product(rare).Optional) << rare.toStdString();
        EXPECT_LE(settings.LevelSoftCap, 60);
    }
}

TEST(ShippedContent, EveryOptionalProductComesFromAPackAndAnEventsPackFromItsOwnSet)
{
    const Content& content = Content::Shipped();
    // Names all products that bear a tag; these are the candidates a pack's rule can draw from.
    const auto carrying = [&](const QString& tag) {
        return content.ProductNames([&](const FactoryTemplate& product) { return product.Tags.contains(tag); });
    };
    // Collects what any pack can bring, to be held against the optional products after the loop.
    QSet<QString> drawn;
    for (const auto& [typeId, pack] : content.Packs) {
        SCOPED_TRACE(typeId.toStdString());
        int ruleSlots = 0;
        double combinations = 1;
        QSet<QString> inPack;
        for (const BoosterPackRule& rule : pack.Rules) {
            const QStringList candidates = carrying(rule.Tag);
            // Has to stop the test: with no candidates the product below becomes 0 and would slip
            // under the limit.
            ASSERT_FALSE(candidates.isEmpty()) << rule.Tag.toStdString();
            for (const QString& candidate : candidates) {
                // If two rules of a pack shared a candidate, the same set of blueprints could come
                // about in more than one way.
                EXPECT_FALSE(inPack.contains(candidate)) << "two of its rules share " << candidate.toStdString();
                inPack << candidate;
            }
            ruleSlots += rule.Amount;
            // Every slot of a rule multiplies by the number of its candidates. Two slots with 6
            // candidates and one with 10 give 6 * 6 * 10 = 360.
            combinations *= std::pow(candidates.size(), rule.Amount);
        }
        EXPECT_LE(ruleSlots, 9);
        EXPECT_LT(combinations, 50'000) << "the odds screen walks every one";
        drawn += inPack;
    }
    for (const QString& optional :
         content.ProductNames([](const FactoryTemplate& product) { return product.Optional; }))
        EXPECT_TRUE(drawn.contains(optional)) << "no pack brings " << optional.toStdString();

    // An event's pack brings the event's rare blueprints and nothing else, and no other pack brings them.
    for (const auto& [id, event] : content.EventRules.Events) {
        const EventSettings& settings = event.Settings.value();
        const QSet<QString> rare = {settings.RareBlueprint1, settings.RareBlueprint2, settings.RareBlueprint3};
        for (const auto& [typeId, pack] : content.Packs) {
            QSet<QString> inPack;
            for (const BoosterPackRule& rule : pack.Rules) {
                const QStringList candidates = carrying(rule.Tag);
                inPack += QSet<QString>(candidates.begin(), candidates.end());
            }
            // Equal sets mean that the event's pack misses none of the three and adds nothing. For
            // any other pack a single shared blueprint is a failure.
            if (typeId == settings.TokenName)
                EXPECT_EQ(inPack, rare) << id.toStdString();
            else
                EXPECT_FALSE(inPack.intersects(rare)) << typeId.toStdString() << " brings " << id.toStdString() << "'s";
        }
    }
}

TEST(ShippedContent, TheCatalogueSellsWhatTheShopsAndRewardsName)
{
    const Catalogue& catalogue = Catalogue::Shipped();
    QStringList names = {u"ResetBonus"_s,         u"SkipReset"_s,          u"SkipResetEvent"_s,
                         u"RerollReset"_s,        u"RerollResetEvent"_s,   u"PremiumMetaReset"_s,
                         u"PremiumMetaNoReset"_s, u"SplitBlueprint"_s,     u"FriendInvestWithGems"_s,
                         u"WelcomeGift"_s,        u"VideoGift"_s,          u"CaravanOffer"_s,
                         u"StarterPackage"_s,     u"StarterBundle"_s,      u"RatingReward"_s,
                         u"SmallBoost"_s,         u"MediumBoost"_s,        u"LargeBoost"_s,
                         u"FriendRewards"_s,      u"BlueprintCapacity0"_s, u"Offerwall"_s};
    for (int number = 1; number <= 5; ++number)
        names << Format(u"GemPackageTier{0}", number) << Format(u"ConversionPromoTier{0}", number);
    for (int number = 1; number <= 3; ++number) {
        names << Format(u"EventPass{0}", number) << Format(u"EventReward{0}", number)
              << Format(u"VIPEventReward{0}", number);
    }
    for (const QString& pack : Content::Shipped().Packs.Keys()) {
        // The empty ending stands for the pack itself, so each pack needs four entries in the
        // catalogue.
        for (const char* bundle : {"", "SmallBundle", "Large1Bundle", "VIPBundle"})
            names << pack + ToText(bundle);
    }
    for (const QString& name : names)
        EXPECT_TRUE(catalogue.Entries.Contains(name)) << name.toStdString();

    // A player who never pays earns some ten gems a day, and can still have everything within a season.
    constexpr int SEASON_OF_FREE_GEMS = 90 * 10;
    for (const auto& [name, entry] : catalogue.Entries) {
        // Store and promotion entries are left out of the limit. The others may be free, and may
        // cost up to 90 * 10 = 900.
        if (entry.Kind != ProductKind::Store && entry.Kind != ProductKind::Promotion) {
            EXPECT_THAT(entry.Price, AllOf(Ge(0), Le(SEASON_OF_FREE_GEMS))) << name.toStdString();
        }
    }

    // The game starts a new player on the packed copy.
    const auto packed = Assets::LoadText(u"DefaultInventory"_s);
    // Fatal, because the next line reads through the optional.
    ASSERT_TRUE(packed);
    const auto start = FromJson<PremiumInventory>(ParseJson(UnpackText(QString::fromUtf8(*packed))));
    QStringList startNames;
    for (const auto& [name, product] : start.Products)
        startNames << name;
    // The packed copy has to list the same products in the same order. After a change to the
    // catalogue's names it must be packed anew; prices are not compared here.
    EXPECT_EQ(startNames, NamesOf(catalogue));
}

TEST(ShippedContent, EverythingThatTheDataNamesHasASpriteAndAnEnglishPhrase)
{
    const Content& content = Content::Shipped();
    const auto expectPhrase = [](const QString& key) {
        EXPECT_TRUE(Phrases().contains(key)) << "phrase " << key.toStdString();
    };
    const auto expectSprite = [](const QString& name) {
        EXPECT_TRUE(HasSprite(name)) << "sprite " << name.toStdString();
    };

    for (const FactoryTemplate& product : content.Products) {
        expectPhrase(product.ProductType);
        expectSprite(product.Icon);
    }
    for (const QString& tag : SetTags()) {
        // For a tag Mining these are TagMining, MiningSetAchievementBonus, MiningSetCategory and
        // MiningSet.
        for (const QString& key :
             {u"Tag"_s + tag, tag + u"SetAchievementBonus"_s, tag + u"SetCategory"_s, tag + u"Set"_s})
            expectPhrase(key);
    }
    for (const auto& [id, event] : content.EventRules.Events) {
        const QString& token = event.Settings->TokenName;
        for (const QString& key : {id, event.Name, event.Name + u" Description"_s, token})
            expectPhrase(key);
        // The empty ending is the plain token, so each event needs three sprites.
        for (const char* medal : {"", "_Bronze", "_Silver"})
            expectSprite(u"Sprites/"_s + token + ToText(medal));
        for (const FactoryTemplate& product : content.EventProducts.At(token)) {
            expectPhrase(product.ProductType);
            // Only the last part of the icon's path counts here, as an event's pictures lie in a
            // folder named after its token: a/b/Club is looked up as Club.svg there.
            const QString file = product.Icon.section(u'/', -1);
            EXPECT_TRUE(Assets::Exists(Format(u"events/{0}/{1}.svg", token, file))) << product.Icon.toStdString();
        }
    }
    for (const BoosterPackTemplate& pack : content.Packs.Values()) {
        expectPhrase(pack.TokenIcon);
        expectSprite(u"Sprites/"_s + pack.TokenIcon);
    }
    // Lore is the one drop whose sprite has a name other than its own.
    for (const QString& token : FromJsonText<QStringList>(Assets::LoadText(u"tokendrops"_s).value()))
        expectSprite(u"Sprites/"_s + (token == u"Lore" ? u"MapLore"_s : token));
    for (const RewardScale& scale : content.LevelRewards.CoreGame) {
        for (const QString& reward : std::views::values(scale))
            expectPhrase(reward);
    }
    for (const auto& [name, entry] : Catalogue::Shipped().Entries) {
        // Only entries of these kinds need a phrase under their own name; those of other kinds,
        // such as promotions, are passed over.
        const std::array named = {ProductKind::Item, ProductKind::Service, ProductKind::Slot,
                                  ProductKind::Pass, ProductKind::Store,   ProductKind::HubOffer};
        if (std::ranges::find(named, entry.Kind) != named.end())
            expectPhrase(name);
    }
    // The hub's offers are shown in the player's language: their titles and badges are phrases.
    std::vector<KynPopup> offers = content.Campaigns.Offers;
    // The welcome offer is kept apart from the rest. It is added to a copy, so the shared content
    // stays as it was.
    offers.push_back(content.Campaigns.Welcome);
    for (const KynPopup& offer : offers) {
        for (const QString& key : {offer.title, offer.saleBadgeText}) {
            // An offer may leave out its title or its badge; then there is nothing to translate.
            if (!key.isEmpty())
                expectPhrase(key);
        }
    }
    for (int area = 1; area <= 12; ++area) {
        expectPhrase(Format(u"WorldmapArea{0}", area));
        expectSprite(Format(u"Worldmap/Area{0}", area));
    }
    // Portrait numbers are padded to two digits, so 1 asks for Character/01.
    for (int portrait = 1; portrait <= 54; ++portrait)
        expectSprite(Format(u"Character/{0}", QString::number(portrait).rightJustified(2, u'0')));
    for (int background = 0; background <= 5; ++background)
        expectSprite(Format(u"Board/r_bg{0}", background));
    EXPECT_TRUE(Assets::Exists(u"icon/wrenfall.svg"_s));
}

} // namespace
} // namespace wrenfall
