#pragma once

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Numbers.h"
#include "engine/time/Sequence.h"
#include "ui/flights/FlyingIconPool.h"

#include <list>

namespace wrenfall {

/// What one move carries.
template <class T>
concept IViewData = std::convertible_to<decltype(T::Amount), double>;

/// Shows a move of goods or money as a few flying icons, and reports each arrival with its share of the amount.
/// The shares add up to the amount whether or not there are icons left, or anything is drawn.
/// A subclass decides where the icons fly and what an arrival does.
template <IViewData TData>
class ResourceTransportItemsSetter {
public:
    explicit ResourceTransportItemsSetter(int numInstances) : Icons(numInstances) {}
    virtual ~ResourceTransportItemsSetter() = default;

    /// The move keeps its own copy of the data until all its icons have landed.
    void CreateItem(TData resourceData)
    {
        const auto data = std::make_shared<const TData>(std::move(resourceData));
        OnSendCallback(*data, data->Amount);

        const int count = SpawnedItemCount(*data);
        // Its icons move on the beats only (`FlyingIcons`), and a move without icons shows nothing until it lands: it
        // keeps the window at the pace it has.
        const auto sequence = sequences.emplace(sequences.end(), Sequence::Pace::Beats);
        if (count > 0) {
            AddIcons(*sequence, data, count);
        } else {
            const float delay = DoHandleChangeWithoutAnim(*data) + Engine::Instance->Random.Range(-0.1f, 0.1f);
            AddArrival(*sequence, delay, data, data->Amount, true);
        }
        sequence->AppendCallback([this, sequence] { sequences.erase(sequence); });
    }

    /// Ends every move at once. None of them reports another arrival.
    void ResetInstances()
    {
        sequences.clear();
        Log::Info(u"Clean animation targets and tweens"_s);
        Icons.ParkAll();
    }

    bool IsIdle() const { return sequences.empty(); }

    /// For a `FlyingIcons` layout.
    FlyingIconPool Icons;

protected:
    /// From 1 to 6, one more each time the amount doubles. A subclass answers 0 for a move without icons.
    virtual int SpawnedItemCount(const TData& data) { return std::clamp(Saturate(std::log2(data.Amount)), 1, 6); }
    /// The seconds after which a move without icons arrives.
    virtual float DoHandleChangeWithoutAnim(const TData& data) = 0;
    /// Inserts one icon's flight, and returns the time at which it arrives; none of its tweens may end later.
    virtual float DoPopulateSequence(Sequence& sequence, FlyingIcon& instance, const TData& data) = 0;
    virtual void OnSendCallback(const TData& data, double amount) = 0;
    /// `isLast` marks the icon with the remainder, which need not be the last to land.
    virtual void OnArrivalCallback(const TData& data, double amount, bool isLast) = 0;

private:
    using SharedData = std::shared_ptr<const TData>;

    void AddIcons(Sequence& sequence, const SharedData& data, int count)
    {
        const double amountEachItem = RoundHalfEven(data->Amount / count);
        const double remainder = data->Amount - (count - 1) * amountEachItem;
        for (int index = 0; index < count; ++index) {
            FlyingIcon* icon = Icons.Take();
            const float arrival = icon ? DoPopulateSequence(sequence, *icon, *data) : sequence.Duration();
            const bool isLast = index == count - 1;
            AddArrival(sequence, arrival, data, isLast ? remainder : amountEachItem, isLast);
            if (icon)
                sequence.InsertCallback(arrival, [this, icon] { Icons.Park(*icon); });
        }
    }

    void AddArrival(Sequence& sequence, float time, SharedData data, double amount, bool isLast)
    {
        sequence.InsertCallback(time, [=, this] { OnArrivalCallback(*data, amount, isLast); });
    }

    /// Those of the moves still under way.
    std::list<Sequence> sequences;
};

} // namespace wrenfall
