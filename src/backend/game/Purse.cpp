/*
 * Works out prices, moves gems and books what a player receives. Prices and sales are read from
 * the catalogue and from the promotion in the player's record. A grant ends up in the tokens, the
 * upgrade levels or the item stock, depending on what the name stands for.
 */
#include "backend/game/Purse.h"

#include "backend/game/PackOpening.h"
#include "engine/Numbers.h"
#include "engine/Random.h"
#include "model/LoreConversion.h"
#include "model/shop/ItemRules.h"

namespace wrenfall::backend {
namespace {

/// A purchase made in the last moment of a sale may wait in the game's queue for this long.
constexpr qint64 SALE_GRACE_MS = 60 * SECOND_MS;

// Sums in 64 bits and then limits the result to an int, so a huge grant stops at the limit instead
// of wrapping round to a negative count.
void Add(int& count, qint64 more) { count = Saturate(static_cast<double>(count + more)); }

} // namespace

const CatalogueEntry& ProductNamed(const QString& name)
{
    const CatalogueEntry* product = Catalogue::Shipped().Entries.Find(name);
    Require(product != nullptr, "There is no such product");
    return *product;
}

const CatalogueEntry* SaleOf(const Visit& visit, const QString& identifier)
{
    // The third field: "A|B|C" names the sale C, while "A" and "A|B" name none.
    const QString name = identifier.section(u'|', 2, 2);
    if (name.isEmpty())
        return nullptr;

    const PremiumInventory& inventory = visit.Player.Inventory;
    // The grace holds only as long as the record still names this sale. SettlePromotion clears it
    // in the first report after the end.
    Require(inventory.PromotionType == u"Sale" && inventory.PromotedProducts.value(0) == name
                && visit.NowMs <= visit.Player.PromotionEndMs + SALE_GRACE_MS,
            "The sale is not running");
    const CatalogueEntry& sale = ProductNamed(name);
    Require(sale.ItemList().contains(PremiumInventory::ProductNameOf(identifier)), "The product is not on sale");
    return &sale;
}

int PriceOf(const Visit& visit, const QString& identifier)
{
    const CatalogueEntry* sale = SaleOf(visit, identifier);
    return CalcSalePrice(ProductNamed(PremiumInventory::ProductNameOf(identifier)).Price, sale ? sale->Price : 0);
}

int BonusLore(const Player& player)
{
    // Goes by the recorded promotion, not by its end time. One that the catalogue does not know
    // counts with a factor of 0.
    const QString promoted = player.Inventory.PromotedProducts.value(0);
    const CatalogueEntry* promotion = Catalogue::Shipped().Entries.Find(promoted);
    return LoreConversion::BonusLore(player.Inventory.PersistentBonuses.ValueOr(LoreConversion::BONUS_UPGRADE),
                                     promoted, promotion ? promotion->Multi : 0);
}

void ChargeGems(Player& player, qint64 gems)
{
    // Checked before anything is taken, so a charge cannot push the balance below 0.
    Require(gems <= player.Inventory.PremiumCurrency, "There are not enough gems");
    AddGems(player, -gems);
}

void ChargeService(const Visit& visit, const QString& identifier)
{
    ChargeGems(visit.Player, PriceOf(visit, identifier));
}

void AddGems(Player& player, qint64 gems) { Add(player.Inventory.PremiumCurrency, gems); }

// Returns a reference, through which GrantItem writes the new level. Only for products of the kind
// Upgrade, since a name that does not split throws. For the daily gems the level is the number of
// gems paid per day.
int& LevelRaisedBy(PremiumInventory& inventory, const QString& upgrade)
{
    const QString line = UpgradeName::Split(upgrade).value().BaseName;
    return line.endsWith(u"DailyGems") ? inventory.DailyPremiumCurrency : inventory.PersistentBonuses[line];
}

void GrantItem(const Visit& visit, const QString& item, int count)
{
    Player& player = visit.Player;
    // Tokens are sorted out before the catalogue is asked, which would refuse a name that it does
    // not list.
    if (const QString pack = PackOfToken(visit, item); !pack.isNull())
        return Add(player.Tokens[pack], count);

    const CatalogueEntry& product = ProductNamed(item);
    if (product.Kind == ProductKind::Upgrade) {
        int& level = LevelRaisedBy(player.Inventory, item);
        // Never lowers a level, and ignores the count.
        level = std::max(level, product.Reward);
    } else if (product.Kind == ProductKind::Reward && product.Items) {
        // One draw serves the whole count, so a count of 3 gives three of the same item.
        GrantItem(visit, product.Items->at(visit.Random.Range(0, static_cast<int>(product.Items->size()))), count);
    } else {
        Add(player.Inventory.ItemInventory[item], count);
    }
}

} // namespace wrenfall::backend
