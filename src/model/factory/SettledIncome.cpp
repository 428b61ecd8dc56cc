#include "model/factory/SettledIncome.h"

#include "engine/Numbers.h"
#include "model/factory/FactoryModel.h"

#include <algorithm>
#include <vector>

namespace wrenfall {
namespace {

bool Produces(const FactoryModel& factory) { return factory.IsBuilt() && !factory.ProductionDisabled(); }

/// Units per second that `consumer` takes from `supplier` at full speed.
double FullNeedPerSecond(const FactoryModel& consumer, const FactoryModel& supplier)
{
    if (!Produces(consumer))
        return 0;
    const int perLevel = consumer.LeftResource == &supplier ? consumer.Template.LeftResourceAmount
                                                            : consumer.Template.RightResourceAmount;
    return static_cast<double>(perLevel) * consumer.PositiveLevel() / consumer.Duration();
}

/// The share of its full speed at which each factory keeps running, by the factory's address. It is asked for in every
/// frame, so it keeps its room from one call to the next.
class Speeds {
public:
    explicit Speeds(const std::deque<FactoryModel>& factories)
    {
        shares.clear();
        for (const FactoryModel& factory : factories)
            shares.emplace_back(&factory, 0.0);
        std::ranges::sort(shares, {}, &Share::first);
    }

    /// 0 for a factory that is not among them.
    double Of(const FactoryModel* factory) const
    {
        const auto found = std::ranges::lower_bound(shares, factory, {}, &Share::first);
        return found != shares.end() && found->first == factory ? found->second : 0.0;
    }

    void Set(const FactoryModel& factory, double share)
    {
        std::ranges::lower_bound(shares, &factory, {}, &Share::first)->second = share;
    }

private:
    using Share = std::pair<const FactoryModel*, double>;
    static inline thread_local std::vector<Share> shares;
};

} // namespace

double SettledVendorRevenuePerMinute(const std::deque<FactoryModel>& factories)
{
    // The share of its full speed at which each factory keeps running. A supplier that cannot feed all its consumers
    // splits its output among them by what they ask for.
    Speeds speed(factories);
    const auto outputPerSecond = [&](const FactoryModel& factory) {
        return speed.Of(&factory) * factory.FullProductionAmount() / factory.Duration();
    };
    for (const FactoryModel& factory : factories) {
        double share = Produces(factory) ? 1 : 0;
        for (const FactoryModel* supplier : {factory.LeftResource, factory.RightResource}) {
            if (!supplier || share == 0)
                continue;
            double asked = 0;
            for (const FactoryModel* consumer : supplier->Consumers)
                asked += FullNeedPerSecond(*consumer, *supplier);
            if (asked > 0)
                share = std::min(share, outputPerSecond(*supplier) / asked);
        }
        speed.Set(factory, std::clamp(share, 0.0, 1.0));
    }

    double revenue = 0;
    for (const FactoryModel& factory : factories) {
        if (factory.PlacedVendors() <= 0 || !Produces(factory))
            continue;
        double taken = 0;
        bool isFed = speed.Of(&factory) == 1;
        for (const FactoryModel* consumer : factory.Consumers) {
            taken += speed.Of(consumer) * FullNeedPerSecond(*consumer, factory);
            isFed = isFed && (!Produces(*consumer) || speed.Of(consumer) == 1);
        }
        // Where nothing runs short, what the vendors sell of each cycle is the workshop's own figure.
        if (isFed) {
            revenue += RoundHalfEven(factory.VendorProductPrice() * factory.ProductsSoldByVendors) / factory.Duration();
            continue;
        }
        // The vendors sell at the end of each cycle that the factory finishes, so a factory held back by its
        // suppliers also holds its vendors back.
        const double capacity =
            speed.Of(&factory) * factory.PlacedVendors() * factory.VendorCapacity() / factory.Duration();
        revenue += std::clamp(outputPerSecond(factory) - taken, 0.0, capacity) * factory.VendorProductPrice();
    }
    return 60 * revenue;
}

} // namespace wrenfall
