#pragma once

#include <QString>

#include <optional>

/// What the shop's items do and cost. The game and the backend must agree on all of it.
namespace wrenfall {

struct PremiumInventory;

enum class ItemEffect {
    /// Skips `Reward` minutes.
    TimeWarp,
    /// Grants `CalcLoreForReward(Reward)`.
    Lore,
    /// Grants `Reward` gems.
    Gems,
    /// Adds `Reward` minutes to the booster that `BoosterOfItem` names.
    Booster,
};

ItemEffect EffectOfItem(const QString& itemName);
/// "ClickBonus", "OfflineBonus", "ResearchBonus", "VendorBonus" or else "SpeedBonus".
QString BoosterOfItem(const QString& itemName);
/// A video pays for it: it costs neither gems nor stock.
bool IsVideoItem(const QString& itemName);

/// The lore in a pack. `pointsToLore` includes the inventory's `BonusPointsToLore`.
int CalcLoreForReward(int reward, int pointsToLore, qint64 alltimeLore);

/// During a sale. The percentages are the sale product's `Price` and `Reward`, and apply only when above 0.
int CalcSalePrice(int price, int percentPaid);
double CalcSaleReward(double reward, int percentAdded);

/// A persistent upgrade, named by its line and the level that it starts from: "ClickBonusEffect2".
struct UpgradeName {
    QString BaseName;
    int Level = 0;

    /// Splits any name at its first number, so "TimeWarp6" gives a result too; see `IsUpgradeLine`.
    static std::optional<UpgradeName> Split(const QString& itemName);

    /// The daily gems, or the strength of one of the four boosters.
    bool IsUpgradeLine() const;
    int OwnedLevel(const PremiumInventory& inventory) const;
};

} // namespace wrenfall
