#pragma once

#include <QProcess>
#include <QString>

#include <functional>

namespace wrenfall {

/// An X server of its own that draws into memory, as a desktop without graphics hardware does. It takes a display
/// number that no other server holds, and ends with this object.
class VirtualScreen {
public:
    /// `inChild` runs in the server's process before it starts, such as to have it end with this program.
    explicit VirtualScreen(const std::function<void()>& inChild = {});
    VirtualScreen(const VirtualScreen&) = delete;
    VirtualScreen& operator=(const VirtualScreen&) = delete;
    ~VirtualScreen();

    /// The display's name (":5"), empty when the server could not be started.
    const QString& Name() const { return name; }
    /// Why it could not be started.
    const QString& Failure() const { return failure; }

private:
    QProcess server;
    QString name;
    QString failure;
};

} // namespace wrenfall
