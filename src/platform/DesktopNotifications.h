#pragma once

#include "platform/LocalNotifications.h"

#include <QTimer>

#include <functional>
#include <map>

class QDBusConnection;

namespace wrenfall {

class Clock;

/// Hands a notification to the desktop's notification service, where there is one. Only the program itself uses it.
void ShowOnDesktop(const LocalNotification& notification);
/// The same on the given bus. False when there is no bus, and so nobody to show it.
bool ShowOnBus(const LocalNotification& notification, const QDBusConnection& bus);

/// The desktop stand-in for a phone's local notifications. It keeps the schedule itself, so it calls back a player
/// who has left the game minimised, but not one who has closed it.
class DesktopNotifications final : public LocalNotifications {
public:
    using Presenter = std::function<void(const LocalNotification&)>;

    DesktopNotifications(const Clock& clock, Presenter show);

    void Schedule(const LocalNotification& notification) override;
    void CancelAll() override;

    /// A timer of its own calls this, because no frame runs while the game is minimised.
    void ShowDue();

private:
    struct Waiting {
        qint64 DueSeconds;
        LocalNotification Notification;
    };

    const Clock& clock;
    Presenter show;
    /// By id.
    std::map<int, Waiting> waiting;
    QTimer timer;
};

} // namespace wrenfall
