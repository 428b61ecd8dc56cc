#include "app/QuitSignals.h"

#include <QCoreApplication>

#include <csignal>

#include <gmock/gmock.h>

namespace wrenfall {
namespace {

/// The signal only wakes the event loop; the game quits from there, as when the window is closed.
TEST(QuitSignalsTest, EachStopSignalAsksOnceToQuit)
{
    for (const int signal : {SIGTERM, SIGINT}) {
        int asked = 0;
        const QuitSignals stopSignals([&] { ++asked; });
        std::raise(signal);
        EXPECT_EQ(asked, 0) << "nothing runs inside the handler";
        for (int round = 0; round < 10 && asked == 0; ++round)
            QCoreApplication::processEvents();
        EXPECT_EQ(asked, 1) << signal;
        std::raise(signal == SIGTERM ? SIGINT : SIGTERM);
        QCoreApplication::processEvents();
        EXPECT_LE(asked, 1) << "a second signal after the first is not asked again";
    }
}

} // namespace
} // namespace wrenfall
