/*
 * Builds the catalogue by reading one JSON document twice: as the starting inventory with its
 * products, and as the seller's notes on those products. `Parse` joins both by product name, and
 * `Shipped` keeps one parsed result for the whole run.
 */
#include "model/shop/Catalogue.h"

#include "engine/data/Json.h"
#include "engine/io/Assets.h"

namespace wrenfall {
namespace {

struct SellerNotes {
    QString Kind;
    QString PromotionType;

    JSON_FIELDS(REQUIRED_FIELD(Kind), FIELD(PromotionType))
};

struct SellerView {
    Dictionary<SellerNotes> Products;

    JSON_FIELDS(REQUIRED_FIELD(Products))
};

ProductKind KindOf(const QString& productName, const QString& kindName)
{
    using enum ProductKind;
    static const Dictionary<ProductKind> kinds = {
        {u"Item"_s, Item},   {u"VideoItem"_s, VideoItem}, {u"Upgrade"_s, Upgrade}, {u"Service"_s, Service},
        {u"Slot"_s, Slot},   {u"Bundle"_s, Bundle},       {u"Pass"_s, Pass},       {u"HubOffer"_s, HubOffer},
        {u"Store"_s, Store}, {u"Promotion"_s, Promotion}, {u"Reward"_s, Reward}};

    // Checked before the lookup so that the error can carry the path of the product's entry.
    if (!kinds.Contains(kindName))
        throw JsonError(u"no such kind"_s, Format(u"Products.{0}.Kind", productName));
    return kinds.At(kindName);
}

} // namespace

Catalogue Catalogue::Parse(const QByteArray& json)
{
    const Json document = ParseJson(json);
    const auto seller = FromJson<SellerView>(document);

    Catalogue catalogue{FromJson<PremiumInventory>(document)};
    for (const auto& [name, notes] : seller.Products)
        catalogue.Entries[name] = {catalogue.StartInventory.Products.At(name), KindOf(name, notes.Kind),
                                   notes.PromotionType};
    return catalogue;
}

const Catalogue& Catalogue::Shipped()
{
    // C++ lets one thread initialise this while others wait; if `Parse` throws, the next call
    // tries again.
    static const Catalogue shipped = Parse(Assets::LoadText(u"Catalogue"_s).value_or(QByteArray()));
    return shipped;
}

} // namespace wrenfall
