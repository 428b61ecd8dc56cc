/*
 * Turns whole cents into a price text and micros: 499 becomes "$4.99" and 4,990,000, as a cent is
 * 10,000 millionths.
 */
#include "platform/store/StandInStore.h"

namespace wrenfall {

void StandInStore::RequestProducts(std::function<void(Products)> onDelivered)
{
    Products products;
    for (const auto& [productId, cents] : centsByProductId)
        products[productId] = {u'$' + QString::number(cents / 100.0, 'f', 2), u"USD"_s, cents * qint64{10'000}};
    onDelivered(std::move(products));
}

} // namespace wrenfall
