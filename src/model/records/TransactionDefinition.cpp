/*
 * Turns the name of a premium product into a transaction record: the cost comes from the product's
 * price, the results from its item list and gem reward. Each half looks the product up by itself
 * and answers a missing one in its own way, the cost with an amount of -1 and the results with
 * none. Nothing here keeps state or changes the inventory.
 */
#include "model/records/TransactionDefinition.h"

#include "model/records/PremiumInventory.h"

namespace wrenfall {
namespace {

const PremiumProduct* FindProduct(const QString& name, const PremiumInventory* inventory)
{
    return inventory ? inventory->Products.Find(name) : nullptr;
}

} // namespace

TransactionCost TransactionCost::MakeFromProductName(const QString& productName, const PremiumInventory* inventory)
{
    const PremiumProduct* product = FindProduct(productName, inventory);
    TransactionCost cost;
    // -1 marks a missing product and 0 a free one. Only the amount tells them apart, since both
    // get the type "Free", unless a zero price goes with a "Video" name.
    cost.Amount = product ? product->Price : -1;
    if (cost.Amount > 0)
        cost.Type = u"Premium"_s;
    else
        cost.Type = cost.Amount == 0 && productName.startsWith(u"Video") ? u"Video"_s : u"Free"_s;
    return cost;
}

std::optional<std::vector<TransactionResult>>
TransactionResult::MakeResultListFromProduct(const QString& productName, const PremiumInventory* inventory)
{
    const PremiumProduct* product = FindProduct(productName, inventory);
    // An empty item list passes this test, so the result can be an empty list, which is not the
    // same as none.
    if (!product || !product->Items)
        return {};

    // Repeats in the item list become amounts: A, B, A gives A with 2 and B with 1.
    Dictionary<int> counts;
    for (const QString& item : *product->Items)
        ++counts[item];

    std::vector<TransactionResult> results;
    for (const auto& [item, count] : counts)
        results.push_back({{.Type = item, .Amount = count}});
    if (product->Reward > 0)
        results.push_back({{.Type = u"Premium"_s, .Amount = product->Reward}});
    return results;
}

TransactionDefinition TransactionDefinition::MakeFromProductName(const QString& productName,
                                                                 const PremiumInventory* inventory)
{
    TransactionDefinition definition;
    definition.TransactionId = productName;
    definition.Cost = TransactionCost::MakeFromProductName(productName, inventory);
    definition.Results = TransactionResult::MakeResultListFromProduct(productName, inventory);
    return definition;
}

} // namespace wrenfall
