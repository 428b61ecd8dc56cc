/*
 * Reads a factory list from JSON and, in a separate step, decides whether a workshop can run on
 * it. Parsing does not look for duplicates, missing inputs or excess factories; these surface as
 * an `Error` only once the parsed list goes through `CheckFactoryTemplates`. Cost factors,
 * backgrounds and type names all rest on one table of tiers.
 */
#include "model/factory/FactoryTemplate.h"

#include "engine/data/Json.h"

#include <QSet>

namespace wrenfall {
namespace {

struct Tier {
    const char* Name;
    double CostIncreaseFactor;
};

// Indexed by `ItemType`, so the order must match the enum: `Ingot` is 1 and gets 1.08.
constexpr std::array TIERS{Tier{"Ore", 1.07}, Tier{"Ingot", 1.08}, Tier{"SemiProduct", 1.09},
                           Tier{"EarlyProduct", 1.10}, Tier{"LateProduct", 1.11}};

// The index is a `quint8` that ends at 255, so 256 factories fit, counted from 0.
constexpr int MAX_FACTORIES = std::numeric_limits<decltype(FactoryTemplate::FactoryIndex)>::max() + 1;

// The cast makes a negative number huge, so one comparison covers both ends.
bool IsKnown(FactoryTemplate::ItemType type) { return static_cast<std::size_t>(type) < TIERS.size(); }

void Require(bool condition, const QString& problem)
{
    if (!condition)
        throw Error(u"The factory list cannot be used: "_s + problem);
}

void CheckPlayable(const FactoryTemplate& factory, const QSet<QString>& activeProducts)
{
    Require(factory.Duration > 0, Format(u"\"{0}\" has no duration", factory.ProductType));
    for (const QString& input : {factory.LeftResourceType, factory.RightResourceType}) {
        Require(input.isEmpty() || activeProducts.contains(input),
                Format(u"\"{0}\" needs \"{1}\", which no active factory makes", factory.ProductType, input));
    }
}

} // namespace

double FactoryTemplate::CostIncreaseFactor() const
{
    return TIERS[IsKnown(Type) ? static_cast<std::size_t>(Type) : 0].CostIncreaseFactor;
}

QString FactoryTemplate::Background() const
{
    // `Ingot` gives "Board/r_bg2"; a number outside the table gives "Board/r_bg0".
    return Format(u"Board/r_bg{0}", IsKnown(Type) ? static_cast<int>(Type) + 1 : 0);
}

void ReadJson(const Json& json, FactoryTemplate::ItemType& type)
{
    const auto named = std::ranges::find_if(TIERS, [&](const Tier& tier) { return json == tier.Name; });
    // A number is not checked against the table here, which is why the getters above ask
    // `IsKnown`.
    type = static_cast<FactoryTemplate::ItemType>(named != TIERS.end() ? named - TIERS.begin() : FromJson<int>(json));
}

std::vector<FactoryTemplate> ParseFactoryTemplates(const QByteArray& json)
{
    auto templates = FromJsonText<std::vector<FactoryTemplate>>(json);
    for (FactoryTemplate& factory : templates)
        factory.Name = factory.ProductType;
    return templates;
}

void CheckFactoryTemplates(const std::vector<FactoryTemplate>& templates, const QStringList& deactivated)
{
    QSet<QString> products;
    for (const FactoryTemplate& factory : templates) {
        Require(!factory.ProductType.isEmpty(), u"a factory has no product"_s);
        Require(!products.contains(factory.ProductType), Format(u"\"{0}\" stands twice", factory.ProductType));
        products.insert(factory.ProductType);
    }

    // From here on the set holds active products only, so an active factory fails if its input is
    // deactivated.
    products.subtract(QSet(deactivated.begin(), deactivated.end()));
    Require(!products.isEmpty(), u"it has no active factory"_s);
    Require(products.size() <= MAX_FACTORIES, Format(u"it has more than {0} factories", MAX_FACTORIES));
    for (const FactoryTemplate& factory : templates) {
        if (products.contains(factory.ProductType))
            CheckPlayable(factory, products);
    }
}

} // namespace wrenfall
