/*
 * Starts the Qt Quick Test program for the QML journeys, with JourneySetup fixing the time zone,
 * registering the driver type and adding the import paths.
 */
#include "journeys/harness/JourneyDriver.h"

#include <QQmlEngine>
#include <QtQuickTest>

namespace wrenfall {

class JourneySetup : public QObject {
    Q_OBJECT

public:
    /// The game reads the hub's calendar on the local clock.
    JourneySetup() { qputenv("TZ", "UTC"); }

public slots:
    void applicationAvailable() { qmlRegisterType<JourneyDriver>("Journeys.Driver", 1, 0, "JourneyDriver"); }

    // Qt Quick Test finds this slot by its name.
    void qmlEngineAvailable(QQmlEngine* qml)
    {
        qml->addImportPath(u":/qml"_s);
        qml->addImportPath(QStringLiteral(WRENFALL_TESTS_DIR "/journeys/harness"));
    }
};

} // namespace wrenfall

QUICK_TEST_MAIN_WITH_SETUP(journey, wrenfall::JourneySetup)

#include "main.moc"
