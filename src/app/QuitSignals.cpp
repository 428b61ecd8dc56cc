/*
 * Carries a signal into the event loop: the handler only writes to an eventfd, and the notifier
 * watching it makes the call.
 */
#include "app/QuitSignals.h"

#include <csignal>
#include <sys/eventfd.h>
#include <unistd.h>

namespace wrenfall {
namespace {

int wakeUp = -1;

void SetHandler(void (*handler)(int))
{
    struct sigaction action {};
    action.sa_handler = handler;
    action.sa_flags = static_cast<int>(SA_RESTART | SA_RESETHAND);
    for (const int signal : {SIGTERM, SIGINT})
        sigaction(signal, &action, nullptr);
}

} // namespace

QuitSignals::QuitSignals(std::function<void()> onSignal)
    : notifier(wakeUp = eventfd(0, EFD_CLOEXEC), QSocketNotifier::Read)
{
    QObject::connect(&notifier, &QSocketNotifier::activated, [this, onSignal = std::move(onSignal)] {
        // Nothing reads the eventfd, so it stays readable and the notifier would fire again on
        // every turn of the loop.
        notifier.setEnabled(false);
        onSignal();
    });
    SetHandler([](int) { eventfd_write(wakeUp, 1); });
}

QuitSignals::~QuitSignals()
{
    // Handlers go first, so that none writes to a closed descriptor.
    SetHandler(SIG_DFL);
    notifier.setEnabled(false);
    close(wakeUp);
}

} // namespace wrenfall
