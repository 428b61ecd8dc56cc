#pragma once

#include <QColor>
#include <QString>

namespace wrenfall {

/// A notice that the device shows later, with the game's icon, while the player is away.
struct LocalNotification {
    enum class Icon { Clock, Star, Heart };

    int Id = 0;
    qint64 DelaySeconds = 0;
    QString Title;
    QString Text;
    Icon SmallIcon = Icon::Clock;
    QColor SmallIconColor = Qt::black;
};

class LocalNotifications {
public:
    virtual ~LocalNotifications() = default;

    /// Replaces a waiting notification with the same id.
    virtual void Schedule(const LocalNotification& notification) = 0;
    virtual void CancelAll() = 0;
};

} // namespace wrenfall
