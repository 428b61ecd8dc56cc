#pragma once

#include "model/records/PremiumInventory.h"

namespace wrenfall {

/// How a product is got. docs/content.md has the rules of each kind.
enum class ProductKind { Item, VideoItem, Upgrade, Service, Slot, Bundle, Pass, HubOffer, Store, Promotion, Reward };

/// A product with what only the seller knows of it.
struct CatalogueEntry : PremiumProduct {
    ProductKind Kind = ProductKind::Item;
    /// For a deal: the type under which it is announced.
    QString PromotionType;
};

/// Everything that the shop sells, and what a new player starts with.
struct Catalogue {
    /// A new player's record, with every product in it.
    PremiumInventory StartInventory;
    Dictionary<CatalogueEntry> Entries;

    /// Throws `Error`, naming the product at fault.
    static Catalogue Parse(const QByteArray& json);
    /// The one that the game ships with, read on first use. Any thread may ask.
    static const Catalogue& Shipped();
};

} // namespace wrenfall
