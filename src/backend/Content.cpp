/*
 * Reads the shipped JSON assets into one constant object that the backend shares, and answers
 * lookups of products in it. The first call of Shipped() does all the reading, so a damaged asset
 * shows up there as an Error and not at a later lookup. Event product lists are read last, because
 * their asset names come from the event rules.
 */
#include "backend/Content.h"

#include "engine/data/Json.h"
#include "engine/io/Assets.h"

namespace wrenfall::backend {
namespace {

template <class T>
T Read(const QString& name)
{
    try {
        // An asset that yields no text is parsed as empty text instead of being handled apart.
        return FromJsonText<T>(Assets::LoadText(name).value_or(QByteArray()));
    } catch (const JsonError& error) {
        throw Error(Format(u"The game's data \"{0}\" is damaged: {1}", name, error.Message()));
    }
}

Content ReadContent()
{
    const auto constants = Read<Dictionary<QString>>(u"Consts"_s);
    const auto list = [&](const QString& key) { return constants.ValueOr(key).split(u',', Qt::SkipEmptyParts); };

    Content content{.Products = Read<std::vector<FactoryTemplate>>(u"Factories"_s),
                    .DeactivatedBlueprints = list(u"DeactivatedBlueprints"_s),
                    .DeactivatedTags = list(u"DeactivatedTags"_s),
                    .Packs = Read<Dictionary<BoosterPackTemplate>>(u"BoosterPacks"_s),
                    .LevelRewards = Read<LevelRewardTables>(u"LevelRewards"_s),
                    .EventRules = Read<EventCalendarRules>(u"EventRules"_s),
                    .Campaigns = Read<HubCampaigns>(u"Campaigns"_s),
                    .GameId = constants.At(u"GamePrefix"_s).toLower()};
    // The token name is both the asset's name and the key, so events that share a token share one
    // product list.
    for (const EventData& event : content.EventRules.Events.Values()) {
        const QString& token = event.Settings.value().TokenName;
        content.EventProducts[token] = Read<std::vector<FactoryTemplate>>(u"Events/"_s + token);
    }
    return content;
}

} // namespace

const Content& Content::Shipped()
{
    // A local static is built once even when threads race for it. If reading throws, it stays
    // unbuilt and the next call reads again.
    static const Content shipped = ReadContent();
    return shipped;
}

const FactoryTemplate& Content::Product(const QString& name) const
{
    const auto found = std::ranges::find(Products, name, &FactoryTemplate::ProductType);
    if (found == Products.end())
        throw Error(Format(u"There is no product \"{0}\"", name));
    return *found;
}

QStringList Content::ProductNames(const std::function<bool(const FactoryTemplate&)>& isWanted) const
{
    QStringList names;
    for (const FactoryTemplate& product : Products) {
        if (isWanted(product) && !DeactivatedBlueprints.contains(product.ProductType))
            names << product.ProductType;
    }
    return names;
}

} // namespace wrenfall::backend
