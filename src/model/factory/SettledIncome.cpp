#include "model/factory/SettledIncome.h"

#include "engine/Numbers.h"
#include "model/factory/FactoryModel.h"

#include <unordered_map>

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

} // namespace

double SettledVendorRevenuePerMinute(const std::deque<FactoryModel>& factories)
{
    // The share of its full speed at which each factory keeps running. A supplier that cannot feed all its consumers
    // splits its output among them by what they ask for.
    std::unordered_map<const FactoryModel*, double> speed;
    const auto outputPerSecond = [&](const FactoryModel& factory) {
        const auto found = speed.find(&factory);
        return (found == speed.end() ? 0.0 : found->second) * factory.FullProductionAmount() / factory.Duration();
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
        speed[&factory] = std::clamp(share, 0.0, 1.0);
    }

    double revenue = 0;
    for (const FactoryModel& factory : factories) {
        if (factory.PlacedVendors() <= 0 || !Produces(factory))
            continue;
        double taken = 0;
        bool isFed = speed[&factory] == 1;
        for (const FactoryModel* consumer : factory.Consumers) {
            taken += speed[consumer] * FullNeedPerSecond(*consumer, factory);
            isFed = isFed && (!Produces(*consumer) || speed[consumer] == 1);
        }
        // Where nothing runs short, what the vendors sell of each cycle is the workshop's own figure.
        if (isFed) {
            revenue += RoundHalfEven(factory.VendorProductPrice() * factory.ProductsSoldByVendors) / factory.Duration();
            continue;
        }
        const double capacity =
            static_cast<double>(factory.PlacedVendors()) * factory.VendorCapacity() / factory.Duration();
        revenue += std::clamp(outputPerSecond(factory) - taken, 0.0, capacity) * factory.VendorProductPrice();
    }
    return 60 * revenue;
}

} // namespace wrenfall
