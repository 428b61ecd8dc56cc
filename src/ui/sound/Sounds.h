#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace wrenfall {

/// Sound for layouts.
class Sounds : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    Q_INVOKABLE void play(const QString& name) const;
    /// Starts the background music unless it is playing.
    Q_INVOKABLE void keepMusicPlaying() const;
    Q_INVOKABLE void setOptions(bool sound, bool music) const;
};

} // namespace wrenfall
