/*
 * Runs a real D-Bus daemon in a temporary folder and checks a notification as it arrives. The test
 * connects twice, once as the desktop that owns the notification service and once as the game that
 * calls it, so the machine's own session bus is not involved. A second case covers a connection
 * that does not exist.
 */
#include "platform/DesktopNotifications.h"

#include "engine/Text.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <gmock/gmock.h>

namespace wrenfall {
namespace {

/// A message bus of the test's own, which starts no service by itself.
class PrivateBus {
public:
    // A failure at any step leaves address empty, which is what IsRunning() reports.
    PrivateBus()
    {
        const QString daemon = QStandardPaths::findExecutable(u"dbus-daemon"_s);
        if (daemon.isEmpty() || !folder.isValid())
            return;
        QFile config(folder.filePath(u"bus.conf"_s));
        if (!config.open(QIODevice::WriteOnly))
            return;
        config.write(u"<busconfig><type>session</type><listen>unix:dir=%1</listen><auth>EXTERNAL</auth>"
                     "<policy context=\"default\"><allow send_destination=\"*\"/><allow receive_sender=\"*\"/>"
                     "<allow own=\"*\"/></policy>"
                     "</busconfig>"_s.arg(folder.path())
                         .toUtf8());
        config.close();

        process.start(daemon, {u"--nofork"_s, u"--print-address"_s, u"--config-file="_s + config.fileName()});
        // The daemon prints its address once it listens, so this line is also the sign that
        // clients can connect.
        if (process.waitForReadyRead())
            address = QString::fromUtf8(process.readLine()).trimmed();
    }

    ~PrivateBus()
    {
        // Qt keeps connections by name for the whole process, so they are dropped by name, and
        // before the daemon goes away.
        for (const QString& name : connections)
            QDBusConnection::disconnectFromBus(name);
        process.kill();
        process.waitForFinished();
    }

    bool IsRunning() const { return !address.isEmpty(); }

    QDBusConnection Connect(const QString& name)
    {
        connections << name;
        return QDBusConnection::connectToBus(address, name);
    }

private:
    // Declared first and so destroyed last: the socket and the configuration lie in it while the
    // daemon runs.
    QTemporaryDir folder;
    QProcess process;
    QString address;
    QStringList connections;
};

/// What a desktop's notification service hears.
class NotificationService final : public QDBusVirtualObject {
public:
    std::vector<QVariantList> Calls;

    QString introspect(const QString&) const override { return {}; }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        // Returning false lets Qt answer any other call with an error.
        if (message.member() != u"Notify")
            return false;
        Calls.push_back(message.arguments());
        connection.send(message.createReply(QVariant::fromValue(static_cast<uint>(Calls.size()))));
        return true;
    }
};

TEST(DesktopNotifications, ReachTheDesktopsServiceAsPlainText)
{
    PrivateBus bus;
    ASSERT_TRUE(bus.IsRunning()) << "dbus-daemon, which ./dev installs, did not start";
    QDBusConnection desktop = bus.Connect(u"desktop"_s);
    NotificationService service;
    ASSERT_TRUE(desktop.registerVirtualObject(u"/org/freedesktop/Notifications"_s, &service));
    ASSERT_TRUE(desktop.registerService(u"org.freedesktop.Notifications"_s));

    const LocalNotification notice{.Id = 4, .Title = u"Friends"_s, .Text = u"Kit & <b>Kat</b> wait"_s};
    EXPECT_TRUE(ShowOnBus(notice, bus.Connect(u"game"_s)));
    // The service lives on this thread and hears the call only while events are processed, which
    // qWaitFor does.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !service.Calls.empty(); }));

    const QVariantList& call = service.Calls.front();
    ASSERT_EQ(call.size(), 8);
    EXPECT_EQ(call[0].toString(), "Wrenfall");
    EXPECT_EQ(call[3].toString(), "Friends");
    EXPECT_EQ(call[4].toString(), "Kit &amp; &lt;b&gt;Kat&lt;/b&gt; wait") << "a friend's name is no markup";
    // The service is destroyed before the bus closes its connections, so the connection must
    // forget it first.
    desktop.unregisterObject(u"/org/freedesktop/Notifications"_s);
}

TEST(DesktopNotifications, AreDroppedWithoutABus)
{
    // A name that was never connected gives a connection that is not open.
    EXPECT_FALSE(ShowOnBus({.Title = u"Friends"_s}, QDBusConnection(u"nowhere"_s)));
}

} // namespace
} // namespace wrenfall
