#include "app/OwnProcess.h"

#include <QDeadlineTimer>

#include <algorithm>

#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace wrenfall {
namespace {

bool WriteWhole(int out, const QByteArray& answer)
{
    for (qsizetype written = 0; written < answer.size();) {
        const ssize_t step =
            write(out, answer.constData() + written, static_cast<std::size_t>(answer.size() - written));
        if (step < 0 && errno == EINTR)
            continue;
        if (step <= 0)
            return false;
        written += step;
    }
    return true;
}

[[noreturn]] void AnswerAndEnd(const std::function<QByteArray()>& question, int out, pid_t asker)
{
    // An asker that is gone waits for no answer: a question that hangs must not outlive it.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != asker)
        _exit(EXIT_FAILURE);
    // _exit, so that nothing of the asker's (its buffered output, what it registered to run at exit) runs twice.
    _exit(WriteWhole(out, question()) ? EXIT_SUCCESS : EXIT_FAILURE);
}

/// Everything the answering process writes, until it closes its end or the deadline passes. False for the latter.
bool ReadUntilEnd(int in, const QDeadlineTimer& deadline, QByteArray& answer)
{
    for (;;) {
        pollfd end{.fd = in, .events = POLLIN, .revents = 0};
        const int ready = poll(&end, 1, static_cast<int>(std::min<qint64>(deadline.remainingTime(), INT32_MAX)));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            return false;
        char buffer[256];
        const ssize_t step = read(in, buffer, sizeof buffer);
        if (step == 0)
            return true;
        if (step > 0)
            answer.append(buffer, step);
        else if (errno != EINTR)
            return false;
    }
}

} // namespace

std::optional<QByteArray> AskInOwnProcess(const std::function<QByteArray()>& question, std::chrono::milliseconds limit)
{
    const QDeadlineTimer deadline(limit);
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0)
        return std::nullopt;
    const pid_t asker = getpid();
    const pid_t answering = fork();
    if (answering == 0) {
        close(ends[0]);
        AnswerAndEnd(question, ends[1], asker);
    }
    close(ends[1]);
    if (answering < 0) {
        close(ends[0]);
        return std::nullopt;
    }
    QByteArray answer;
    const bool isWhole = ReadUntilEnd(ends[0], deadline, answer);
    close(ends[0]);
    if (!isWhole)
        kill(answering, SIGKILL);
    int status = 0;
    while (waitpid(answering, &status, 0) < 0 && errno == EINTR) {
    }
    if (!isWhole || !WIFEXITED(status) || WEXITSTATUS(status) != EXIT_SUCCESS)
        return std::nullopt;
    return answer;
}

} // namespace wrenfall
