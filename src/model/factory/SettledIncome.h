#pragma once

#include <deque>
#include <vector>

namespace wrenfall {

class FactoryModel;

/// What the vendors of these factories earn in a minute once no stock is left to sell or to feed a consumer: each
/// factory runs as fast as its suppliers' output lets it, and its vendors sell what its consumers leave over. The
/// factories stand in the order of the ages, suppliers before their consumers.
double SettledVendorRevenuePerMinute(const std::deque<FactoryModel>& factories);

/// The settled income of one workshop, asked for in every frame: it is worked out again only when a figure that it
/// depends on has changed since the last call (a level, a factory built, paused or switched on, vendors, a bonus that
/// changes a duration, an output, a capacity or a price, the links), so it follows such a change in the same frame.
class SettledIncomeCache {
public:
    double PerMinute(const std::deque<FactoryModel>& factories);
    /// How often it has been worked out since it was made.
    int Computations() const { return computations; }

private:
    /// Of one factory, all that the settled income reads.
    struct Inputs {
        const FactoryModel* Factory = nullptr;
        const FactoryModel* Left = nullptr;
        const FactoryModel* Right = nullptr;
        std::size_t Consumers = 0;
        int Level = 0;
        bool IsDisabled = false;
        int PlacedVendors = 0;
        int SoldByVendors = 0;
        int Output = 0;
        int VendorCapacity = 0;
        double Duration = 0;
        double VendorPrice = 0;

        bool operator==(const Inputs&) const = default;
    };

    std::vector<Inputs> last;
    std::vector<Inputs> now;
    double perMinute = 0;
    int computations = 0;
};

} // namespace wrenfall
