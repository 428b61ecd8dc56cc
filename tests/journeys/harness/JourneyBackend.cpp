/*
 * Gives a journey's script its hold on the backend, the player's record and the device. Calls that
 * can throw an `Error` run inside one guard, which hands it to the script. Changing the player or
 * the device quits the running game first.
 */
#include "backend/Backend.h"
#include "backend/game/Player.h"
#include "engine/data/Json.h"
#include "journeys/harness/JourneyDriver.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QQmlEngine>

namespace wrenfall {
namespace {

QString OrScriptError(const QObject& driver, const std::function<QString()>& action)
{
    try {
        return action();
    } catch (const Error& error) {
        // A C++ exception must not unwind through the QML engine that made the call, so it becomes
        // a script error here.
        qmlEngine(&driver)->throwError(error.Message());
        return {};
    }
}

PlayerSetup ReadSetup(const QString& text)
{
    const Json given = ParseJson(text);
    const Json known = ToJson(PlayerSetup());
    for (const auto& member : given.items()) {
        // The default setup, written as JSON, is the list of allowed names: a misspelt member is
        // refused by name.
        if (!known.contains(member.key()))
            throw Error(Format(u"A player's setup has no \"{0}\"", member.key().c_str()));
    }
    return FromJson<PlayerSetup>(given);
}

} // namespace

QString JourneyDriver::prepare(const QString& setup)
{
    quit();
    return OrScriptError(*this, [&] { return game->Prepare(ReadSetup(setup)); });
}

QString JourneyDriver::playerRecord(const QString& playerId)
{
    return OrScriptError(*this, [&] { return ToJsonText(game->Server.PlayerRecord(playerId)); });
}

QString JourneyDriver::mailOutbox() const
{
    QFile outbox(QFileInfo(game->Server.DatabasePath()).dir().filePath(backend::Backend::OUTBOX_FILE));
    // An outbox that cannot be opened, as before the first letter, reads as empty.
    return outbox.open(QIODevice::ReadOnly) ? QString::fromUtf8(outbox.readAll()) : u""_s;
}

void JourneyDriver::useDevice(const QString& name)
{
    quit();
    game->UseDevice(name);
}

void JourneyDriver::shiftDeviceDate(double seconds) { game->ShiftDeviceDate(seconds); }

void JourneyDriver::setBackendUp(bool isUp) { isUp ? game->Server.Up() : game->Server.Down(); }

} // namespace wrenfall
