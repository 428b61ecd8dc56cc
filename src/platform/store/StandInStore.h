#pragma once

#include "platform/store/StoreService.h"

namespace wrenfall {

/// The desktop stand-in for the app store: a table of prices in US dollars, delivered at once. It sells nothing.
class StandInStore final : public StoreService {
public:
    explicit StandInStore(Dictionary<int> centsByProductId) : centsByProductId(std::move(centsByProductId)) {}

    void RequestProducts(std::function<void(Products)> onDelivered) override;

private:
    Dictionary<int> centsByProductId;
};

} // namespace wrenfall
