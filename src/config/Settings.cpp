/*
 * Reads a JSON settings file into `Settings` and puts the file's path in front of whatever error
 * stops it.
 */
#include "config/Settings.h"

#include "engine/data/Json.h"

#include <QFile>

namespace wrenfall {

Settings ReadSettingsFile(const QString& path)
{
    try {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            throw Error(file.errorString());
        const Json given = ParseJson(file.readAll());
        const auto settings = FromJson<Settings>(given);

        // Written back, the settings show which keys exist, so a misspelt "Ofline" is refused
        // instead of being ignored.
        const Json known = ToJson(settings);
        for (const auto& member : given.items()) {
            if (!known.contains(member.key()))
                throw Error(Format(u"unknown setting \"{0}\"", member.key().c_str()));
        }
        return settings;
    } catch (const Error& error) {
        throw Error(Format(u"Settings file {0}: {1}", path, error.Message()));
    }
}

} // namespace wrenfall
