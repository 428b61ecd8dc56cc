#pragma once

#include "backend/game/Visit.h"
#include "model/shop/Catalogue.h"

/// Taking gems and handing out what the catalogue names. Whatever cannot be done throws a `Refusal`.
namespace wrenfall::backend {

const CatalogueEntry& ProductNamed(const QString& name);
/// The sale that a spend identifier ("product|bucket|sale") names; none when it names none. It must be the player's
/// promotion, and cover the product.
const CatalogueEntry* SaleOf(const Visit& visit, const QString& identifier);
/// The gems for one unit.
int PriceOf(const Visit& visit, const QString& identifier);
/// What an upgrade or a promotion adds to the lore rate of a level-up.
int BonusLore(const Player& player);

void ChargeGems(Player& player, qint64 gems);
void ChargeService(const Visit& visit, const QString& identifier);
void AddGems(Player& player, qint64 gems);

/// The level that an upgrade such as "ClickBonusEffect2" raises.
int& LevelRaisedBy(PremiumInventory& inventory, const QString& upgrade);
/// An item, a token, an upgrade, or one booster of a choice.
void GrantItem(const Visit& visit, const QString& item, int count = 1);

} // namespace wrenfall::backend
