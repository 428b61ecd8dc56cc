/*
 * Sends amounts as flying icons and checks what arrives, when, and where the icons end up.
 * CreateItem splits a move into shares, each icon carries one, and the overrides in Flights set
 * the flight times and note the arrivals. Afterwards the icons have to be back in the pool, parked
 * off screen, whether they landed or were reset.
 */
#include "ui/flights/ResourceTransportItemsSetter.h"

#include "engine/time/FrameLoop.h"
#include "support/TestEngine.h"
#include "ui/flights/FlyingIcons.h"

#include <gmock/gmock.h>

namespace wrenfall {
namespace {

using testing::ElementsAre;

struct Move {
    double Amount;
    bool HasIcons = true;
};

/// Each icon lands 0.1 s sooner than the one before, so the last of a move comes first.
class Flights : public ResourceTransportItemsSetter<Move> {
public:
    using ResourceTransportItemsSetter::ResourceTransportItemsSetter;

    std::vector<double> Arrivals;
    std::vector<double> LastArrivals;

private:
    int SpawnedItemCount(const Move& move) override
    {
        // With a count of 0 the move takes the path without icons and arrives through
        // DoHandleChangeWithoutAnim.
        return move.HasIcons ? ResourceTransportItemsSetter::SpawnedItemCount(move) : 0;
    }
    float DoHandleChangeWithoutAnim(const Move&) override { return 0.5f; }
    float DoPopulateSequence(Sequence& sequence, FlyingIcon& icon, const Move&) override
    {
        // OnSendCallback puts the time back to 1 for a new move, so six icons fly for 0.9 s down
        // to 0.4 s and land within the second that the test lets pass.
        flightTime -= 0.1f;
        sequence.Insert(0, Tweens::To(icon.Position, QPointF(5, 5), flightTime));
        return flightTime;
    }
    void OnSendCallback(const Move&, double) override { flightTime = 1; }
    void OnArrivalCallback(const Move&, double amount, bool isLast) override
    {
        Arrivals.push_back(amount);
        if (isLast)
            LastArrivals.push_back(amount);
    }

    float flightTime = 0;
};

class ResourceTransportItemsSetterTest : public testing::Test, public TestEngine {
protected:
    static bool AreAllParked(const Flights& flights)
    {
        return !flights.Icons.Instances.Find(
            [](const FlyingIcon& icon) { return icon.IsFlying || icon.Position.value() != FlyingIcon::OFFSCREEN; });
    }
};

TEST_F(ResourceTransportItemsSetterTest, TheSharesAddUpHoweverManyIconsThereAre)
{
    // The even split is rounded and the last icon takes the rest: 1000 over six icons gives 167
    // five times, then 1000 - 835 = 165. Halves round to the even number, so 5 goes as 2 and 3,
    // but 7 as 4 and 3.
    const std::pair<Move, std::vector<double>> cases[]{
        {{0}, {0}},
        {{5}, {2, 3}},
        {{7}, {4, 3}},
        {{8.5}, {3, 3, 2.5}},
        {{1000}, {167, 167, 167, 167, 167, 165}},
        {{1000, false}, {1000}},
    };
    // The shares must not depend on the pool, even when it starts with fewer icons than a move
    // needs.
    for (const int poolSize : {0, 2, 6}) {
        for (const auto& [move, shares] : cases) {
            Flights flights(poolSize);
            flights.CreateItem(move);
            Pass(1);
            EXPECT_THAT(flights.Arrivals, testing::UnorderedElementsAreArray(shares));
            EXPECT_THAT(flights.LastArrivals, ElementsAre(shares.back()));
            EXPECT_TRUE(AreAllParked(flights));
        }
    }
}

TEST_F(ResourceTransportItemsSetterTest, NothingArrivesAfterAResetInMidFlight)
{
    Flights flights(6);
    flights.CreateItem({8});
    // 8 travels as 3, 3 and 2. The last icon lands first, so 2 is in before the reset drops the
    // others.
    ASSERT_TRUE(PassUntil([&] { return !flights.Arrivals.empty(); }));
    flights.ResetInstances();
    Pass(2);
    EXPECT_THAT(flights.Arrivals, ElementsAre(2));
    EXPECT_TRUE(AreAllParked(flights));
}

TEST_F(ResourceTransportItemsSetterTest, TheLayoutShowsTheIconsThatFly)
{
    Flights flights(6);
    FlyingIcons layout;
    layout.setProperty("pool", QVariant::fromValue(&flights.Icons));

    flights.CreateItem({8});
    // The icons move on the beats: this frame holds one.
    Frame(1.0f / FrameLoop::BEATS_PER_SECOND);
    EXPECT_EQ(layout.Count(), 3);
    // So their flights need no frames between the beats: a board whose goods go back and forth is a board at rest.
    EXPECT_FALSE(Engine.Loop.IsTweening());
    Pass(1);
    EXPECT_EQ(layout.Count(), 0);
}

} // namespace
} // namespace wrenfall
