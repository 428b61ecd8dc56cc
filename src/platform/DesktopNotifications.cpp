#include "platform/DesktopNotifications.h"

#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/time/Clock.h"

#include <QDBusConnection>
#include <QDBusMessage>

namespace wrenfall {
namespace {

// Looking at the date now and then, unlike one long timer, also counts the time in which the computer slept.
constexpr std::chrono::seconds CHECK_INTERVAL{10};

} // namespace

void ShowOnDesktop(const LocalNotification& notification)
{
    if (!ShowOnBus(notification, QDBusConnection::sessionBus()))
        Log::Info(u"There is no desktop bus to show a notification"_s);
}

bool ShowOnBus(const LocalNotification& notification, const QDBusConnection& bus)
{
    if (!bus.isConnected())
        return false;

    const QString service = u"org.freedesktop.Notifications"_s;
    const QString icon = u"applications-games"_s;
    constexpr uint REPLACES_NONE = 0;
    constexpr int DEFAULT_TIMEOUT = -1;
    // The body is markup, and may hold a name that a friend has chosen.
    const QString body = notification.Text.toHtmlEscaped();

    auto call = QDBusMessage::createMethodCall(service, u"/org/freedesktop/Notifications"_s, service, u"Notify"_s);
    call.setArguments(
        {u"Wrenfall"_s, REPLACES_NONE, icon, notification.Title, body, QStringList(), QVariantMap(), DEFAULT_TIMEOUT});
    // Without a notification service the bus answers with an error, which nobody needs to hear.
    return bus.send(call);
}

DesktopNotifications::DesktopNotifications(const Clock& clock, Presenter show) : clock(clock), show(std::move(show))
{
    timer.setInterval(CHECK_INTERVAL);
    timer.callOnTimeout([this] { ShowDue(); });
}

void DesktopNotifications::Schedule(const LocalNotification& notification)
{
    waiting.insert_or_assign(notification.Id, Waiting{clock.NowSeconds() + notification.DelaySeconds, notification});
    timer.start();
}

void DesktopNotifications::CancelAll()
{
    waiting.clear();
    timer.stop();
}

void DesktopNotifications::ShowDue()
{
    for (auto entry = waiting.begin(); entry != waiting.end();) {
        if (entry->second.DueSeconds <= clock.NowSeconds())
            show(waiting.extract(entry++).mapped().Notification);
        else
            ++entry;
    }
    if (waiting.empty())
        timer.stop();
}

} // namespace wrenfall
