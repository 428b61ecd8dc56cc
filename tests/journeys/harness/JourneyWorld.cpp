// The driver's calls that arrange what lies around the game: its settings, its files and the network.

#include "journeys/harness/JourneyDriver.h"

#include "engine/data/Json.h"
#include "support/Tracked.h"

#include <QDir>
#include <QQmlEngine>

namespace wrenfall {

void JourneyDriver::changeSettings(const QString& json)
{
    try {
        ReadJson(ParseJson(json), game->Settings);
    } catch (const Error& error) {
        // Bad JSON reaches the script as an error of its own call instead of an exception inside
        // the QML engine.
        qmlEngine(this)->throwError(error.Message());
    }
}

void JourneyDriver::WithFiles(const std::function<void(DataFolder&, Preferences&)>& action)
{
    try {
        // While the game runs, the action gets the engine's own objects, so the game and the
        // script work on the same ones. Otherwise temporary ones are opened on the world's folder
        // and last only as long as the action.
        if (Engine::Instance)
            return action(Engine::Instance->Files, *Preferences::Instance);
        DataFolder files(game->Folder.path(), game->Clock);
        Preferences preferences(files);
        action(files, preferences);
    } catch (const Error& error) {
        // Covers errors thrown by the action too, such as the one for a folder without a save.
        qmlEngine(this)->throwError(error.Message());
    }
}

void JourneyDriver::copySaveFrom(const QUrl& folder)
{
    WithFiles([&](DataFolder& files, Preferences&) {
        const QFileInfoList entries = QDir(folder.toLocalFile()).entryInfoList(QDir::Files);
        // A mistyped folder lists no files, just as an empty one does. Without this the journey
        // would go on with whatever save was there.
        if (entries.isEmpty())
            throw Error(Format(u"There is no save in {0}", folder.toLocalFile()));
        for (const QFileInfo& entry : entries) {
            if (QFile file(entry.filePath()); file.open(QIODevice::ReadOnly))
                files.Write(entry.fileName(), file.readAll());
        }
    });
}

void JourneyDriver::copySaveTo(const QUrl& folder)
{
    WithFiles([&](DataFolder& files, Preferences&) {
        DataFolder copy(folder.toLocalFile(), game->Clock);
        for (const QString& name : QDir(files.Path()).entryList(QDir::Files))
            copy.Write(name, files.Read(name).value());
    });
}

QStringList JourneyDriver::tracked(const QString& service, const QString& call) const
{
    // The byte arrays live until the call has returned, so the pointers into them stay valid
    // throughout. Without an engine the list is empty.
    return Engine::Instance ? Tracked(service.toUtf8().constData(), call.toUtf8().constData()) : QStringList();
}

QVariant JourneyDriver::readFile(const QString& name)
{
    // Stays invalid, which the script sees as undefined, unless the file is read; an empty file
    // gives an empty string instead.
    QVariant text;
    WithFiles([&](DataFolder& files, Preferences&) {
        if (const auto content = files.Read(name))
            text = QString::fromUtf8(*content);
    });
    return text;
}

void JourneyDriver::writeFile(const QString& name, const QString& text)
{
    WithFiles([&](DataFolder& files, Preferences&) { files.Write(name, text.toUtf8()); });
}

QVariant JourneyDriver::preference(const QString& key)
{
    QVariant value;
    WithFiles([&](DataFolder&, Preferences& preferences) {
        // Asked first, so that a missing preference stays undefined and is not mistaken for one
        // that holds an empty text.
        if (preferences.HasKey(key))
            value = preferences.GetString(key);
    });
    return value;
}

void JourneyDriver::setPreference(const QString& key, const QString& value)
{
    WithFiles([&](DataFolder&, Preferences& preferences) { preferences.SetString(key, value); });
}

void JourneyDriver::answer(const QString& urlPiece, int code, const QString& body)
{
    game->Http.On(urlPiece, code, body.toUtf8());
}

void JourneyDriver::stall(const QString& urlPiece) { game->Http.Stall(urlPiece); }

void JourneyDriver::refuse(const QString& urlPiece) { game->Http.Refuse(urlPiece); }

void JourneyDriver::forget(const QString& urlPiece) { game->Http.Forget(urlPiece); }

QVariantList JourneyDriver::sent(const QString& urlPiece) const
{
    QVariantList requests;
    for (const HttpRequest& request : game->Http.Sent(urlPiece)) {
        // The script gets plain maps, so it can read `method`, `url` and `body` as properties.
        // Both byte fields are decoded as UTF-8, the encoding that `answer` uses for its bodies.
        requests << QVariantMap{{u"method"_s, QString::fromUtf8(request.Method)},
                                {u"url"_s, request.Url},
                                {u"body"_s, QString::fromUtf8(request.Body)}};
    }
    return requests;
}

} // namespace wrenfall
