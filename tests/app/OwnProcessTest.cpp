#include "app/OwnProcess.h"

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

#include <gmock/gmock.h>

namespace wrenfall {
namespace {

using namespace std::chrono_literals;

TEST(OwnProcessTest, OnlyAQuestionThatEndsWellWithinItsTimeIsAnswered)
{
    struct Case {
        const char* Name;
        std::function<QByteArray()> Question;
        std::optional<QByteArray> Answer;
    };
    const Case cases[]{
        {"an answer", [] { return QByteArray("llvmpipe (LLVM 15.0.6, 256 bits)"); },
         "llvmpipe (LLVM 15.0.6, 256 bits)"},
        {"an empty answer", [] { return QByteArray(); }, QByteArray()},
        {"an answer longer than a pipe holds", [] { return QByteArray(200'000, 'x'); }, QByteArray(200'000, 'x')},
        {"a failure", []() -> QByteArray { _exit(3); }, std::nullopt},
        {"a crash",
         []() -> QByteArray {
             raise(SIGKILL);
             return "never";
         },
         std::nullopt},
    };
    for (const Case& item : cases)
        EXPECT_EQ(AskInOwnProcess(item.Question, 10s), item.Answer) << item.Name;
}

TEST(OwnProcessTest, AQuestionThatHangsIsEndedAtItsLimit)
{
    // The answering process says who it is through a pipe of this test's, then hangs, as a driver can.
    int ends[2];
    ASSERT_EQ(pipe2(ends, O_CLOEXEC), 0);
    const auto hang = [&]() -> QByteArray {
        const pid_t self = getpid();
        if (write(ends[1], &self, sizeof self) != sizeof self)
            _exit(1);
        for (;;)
            pause();
    };
    EXPECT_EQ(AskInOwnProcess(hang, 200ms), std::nullopt);
    close(ends[1]);

    // On a machine so busy that it was ended before it said who it was, that it ended is all there is to see.
    pid_t answering = 0;
    if (read(ends[0], &answering, sizeof answering) == static_cast<ssize_t>(sizeof answering)) {
        EXPECT_EQ(kill(answering, 0), -1) << "the hanging process was ended and reaped";
        EXPECT_EQ(errno, ESRCH);
    }
    close(ends[0]);
}

} // namespace
} // namespace wrenfall
