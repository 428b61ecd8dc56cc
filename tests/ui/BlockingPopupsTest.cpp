#include "ui/popups/BlockingFlag.h"

#include <gtest/gtest.h>

namespace wrenfall {
namespace {

// Popups open over each other and close in any order; the board is held while any of them is open.
TEST(BlockingPopups, TheBoardIsHeldWhileAnyPopupIsOpenWhicheverClosedLast)
{
    QProperty<bool> blocked{false};
    BlockingPopups popups{blocked};
    BlockingFlag shop{popups}, gems{popups}, upsell{popups};
    bool packOpen = false;
    popups.AlsoBlocking([&] { return packOpen; });

    shop = true;
    gems = true;
    upsell = true;
    upsell = false;
    EXPECT_TRUE(blocked.value()) << "the gem shop and the shop are still open";
    shop = false;
    EXPECT_TRUE(blocked.value()) << "the gem shop is still open";
    gems = false;
    EXPECT_FALSE(blocked.value());

    packOpen = true;
    popups.Recount();
    gems = true;
    gems = false;
    EXPECT_TRUE(blocked.value()) << "the pack under the gem shop";
    packOpen = false;
    popups.Recount();
    EXPECT_FALSE(blocked.value());
}

} // namespace
} // namespace wrenfall
