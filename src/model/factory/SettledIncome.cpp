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
    return consumer.InputPerCycleFrom(supplier) / consumer.Duration();
}

/// Rounds in which what a consumer leaves of its supplier's output, held back by its other input, goes to the others.
constexpr int SHARING_ROUNDS = 3;

/// How each factory keeps running, by the factory's address. It is asked for in every frame, so it keeps its room from
/// one call to the next.
class Speeds {
public:
    struct Flow {
        /// The share of its full speed at which the factory keeps running.
        double Speed = 0;
        /// In a round: how much faster it could still run, as far as what its suppliers have left goes.
        double Want = 0;
        /// In a round: its output per second that its consumers leave, at the round's start.
        double Offered = 0;
    };

    explicit Speeds(const std::deque<FactoryModel>& factories)
    {
        flows.clear();
        for (const FactoryModel& factory : factories)
            flows.emplace_back(&factory, Flow{});
        std::ranges::sort(flows, {}, &Entry::first);
    }

    /// 0 for a factory that is not among them.
    double Of(const FactoryModel* factory) const
    {
        const auto found = std::ranges::lower_bound(flows, factory, {}, &Entry::first);
        return found != flows.end() && found->first == factory ? found->second.Speed : 0.0;
    }

    Flow& operator[](const FactoryModel& factory)
    {
        return std::ranges::lower_bound(flows, &factory, {}, &Entry::first)->second;
    }

private:
    using Entry = std::pair<const FactoryModel*, Flow>;
    static inline thread_local std::vector<Entry> flows;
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
        speed[factory].Speed = std::clamp(share, 0.0, 1.0);
    }

    // A consumer held back by its other input takes less than its share, and the others take what it leaves, as they
    // do in the workshop and in the catch-up: shared again by what each could still use.
    const auto left = [&](const FactoryModel& supplier) {
        double taken = 0;
        for (const FactoryModel* consumer : supplier.Consumers)
            taken += speed.Of(consumer) * FullNeedPerSecond(*consumer, supplier);
        return std::max(0.0, outputPerSecond(supplier) - taken);
    };
    for (int round = 0; round < SHARING_ROUNDS; ++round) {
        for (const FactoryModel& factory : factories)
            speed[factory].Offered = left(factory);
        for (const FactoryModel& factory : factories) {
            double want = Produces(factory) ? 1 - speed.Of(&factory) : 0;
            for (const FactoryModel* supplier : {factory.LeftResource, factory.RightResource}) {
                if (const double need = supplier ? FullNeedPerSecond(factory, *supplier) : 0; need > 0)
                    want = std::min(want, speed[*supplier].Offered / need);
            }
            speed[factory].Want = std::max(0.0, want);
        }
        bool grew = false;
        for (const FactoryModel& factory : factories) {
            double grant = speed[factory].Want;
            for (const FactoryModel* supplier : {factory.LeftResource, factory.RightResource}) {
                const double need = supplier && grant > 0 ? FullNeedPerSecond(factory, *supplier) : 0;
                if (need <= 0)
                    continue;
                double asked = 0;
                for (const FactoryModel* consumer : supplier->Consumers)
                    asked += speed[*consumer].Want * FullNeedPerSecond(*consumer, *supplier);
                const double offered = speed[*supplier].Offered;
                const double share = asked > offered ? offered * speed[factory].Want * need / asked : grant * need;
                grant = std::min(grant, std::min(share, left(*supplier)) / need);
            }
            if (grant > 1e-9) {
                speed[factory].Speed = std::min(1.0, speed.Of(&factory) + grant);
                grew = true;
            }
        }
        if (!grew)
            break;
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

double SettledIncomeCache::PerMinute(const std::deque<FactoryModel>& factories)
{
    now.clear();
    for (const FactoryModel& factory : factories) {
        Inputs& inputs = now.emplace_back(Inputs{.Factory = &factory,
                                                 .Left = factory.LeftResource,
                                                 .Right = factory.RightResource,
                                                 .Consumers = factory.Consumers.size(),
                                                 .Level = factory.Level(),
                                                 .IsDisabled = factory.ProductionDisabled()});
        // One that does not run adds nothing and takes nothing, whatever its figures say: most of a late board is not
        // built, and its bonuses need not be looked up in every frame.
        if (!Produces(factory))
            continue;
        inputs.PlacedVendors = factory.PlacedVendors();
        inputs.SoldByVendors = factory.ProductsSoldByVendors;
        inputs.Output = factory.FullProductionAmount();
        inputs.VendorCapacity = factory.VendorCapacity();
        inputs.Duration = factory.Duration();
        inputs.VendorPrice = factory.VendorProductPrice();
    }
    if (computations == 0 || now != last) {
        perMinute = SettledVendorRevenuePerMinute(factories);
        ++computations;
        std::swap(now, last);
    }
    return perMinute;
}

} // namespace wrenfall
