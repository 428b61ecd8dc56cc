#pragma once

#include "engine/data/Dictionary.h"
#include "engine/data/Record.h"

#include <QStringList>

#include <limits>
#include <optional>
#include <vector>

namespace wrenfall {

struct PremiumInventory;

struct InventoryItem {
    QString Type;
    double LastUpdate = 0;
    int Amount = 0;

    JSON_FIELDS(FIELD(Type), FIELD(LastUpdate), FIELD(Amount))
};

/// `Type` is "Premium" (`Amount` gems), "Free" or "Video".
struct TransactionCost : InventoryItem {
    TransactionCost() { Amount = 1; }

    int StartAmount = 0;

    static TransactionCost MakeFromProductName(const QString& productName, const PremiumInventory* inventory);

    JSON_FIELDS(BASE_FIELDS(InventoryItem), FIELD(StartAmount))
};

/// `Amount` of the item `Type`; the type "Premium" gives gems.
struct TransactionResult : InventoryItem {
    /// None when the inventory lacks the product or the product has no item list.
    static std::optional<std::vector<TransactionResult>> MakeResultListFromProduct(const QString& productName,
                                                                                   const PremiumInventory* inventory);
};

struct TransactionRandomResultEntry : TransactionResult {
    float NormalizedChance = 0;
    float Chance = 0;

    JSON_FIELDS(BASE_FIELDS(TransactionResult), FIELD(NormalizedChance), FIELD(Chance))
};

struct TransactionRandomResult : TransactionResult {
    Dictionary<float> Tags;
    std::vector<TransactionRandomResultEntry> Chances;

    JSON_FIELDS(BASE_FIELDS(TransactionResult), FIELD(Tags), FIELD(Chances))
};

struct TransactionChangeOverTime {
    int Amount = 0;
    int Timer = 0;
    int Min = 0;
    int Max = std::numeric_limits<int>::max();

    JSON_FIELDS(FIELD(Amount), FIELD(Timer), FIELD(Min), FIELD(Max))
};

/// One thing that the player can get, as the hub describes it: what it costs and what it gives.
struct TransactionDefinition {
    /// For a premium product, its name.
    QString TransactionId;
    QString UserBucket = u"Default"_s;
    std::optional<TransactionCost> Cost;
    std::optional<TransactionResult> Result;
    std::optional<std::vector<TransactionResult>> Results;
    std::optional<std::vector<TransactionRandomResult>> RandomResults;
    std::optional<TransactionChangeOverTime> ChangeOverTime;
    /// The first picks the kind of item that the hub's popup shows.
    std::optional<QStringList> Tags;
    Dictionary<QString> Properties;

    /// `inventory` may be none.
    static TransactionDefinition MakeFromProductName(const QString& productName, const PremiumInventory* inventory);

    JSON_FIELDS(FIELD(TransactionId), FIELD(UserBucket), FIELD(Cost), FIELD(Result), FIELD(Results),
                FIELD(RandomResults), FIELD(ChangeOverTime), FIELD(Tags), FIELD(Properties))
};

} // namespace wrenfall
