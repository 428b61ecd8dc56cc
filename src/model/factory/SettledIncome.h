#pragma once

#include <deque>

namespace wrenfall {

class FactoryModel;

/// What the vendors of these factories earn in a minute once no stock is left to sell or to feed a consumer: each
/// factory runs as fast as its suppliers' output lets it, and its vendors sell what its consumers leave over. The
/// factories stand in the order of the ages, suppliers before their consumers.
double SettledVendorRevenuePerMinute(const std::deque<FactoryModel>& factories);

} // namespace wrenfall
