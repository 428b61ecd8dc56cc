#pragma once

#include "engine/Singleton.h"
#include "engine/Text.h"
#include "engine/data/Record.h"

namespace wrenfall {

/// What differs between installations: hosts, ids and keys. A settings file may replace any default.
struct Settings {
    /// Turns on what only a developer wants.
    bool Development = false;

    /// The server behind every host below that is left empty. `--backend` sets it, or else the built-in backend.
    QString BackendUrl;
    QString GameServerHost;
    QString TimeHost;
    QString RemoteConfigHost;
    QString HubHost;

    /// The base address for one of the hosts above; empty when playing offline.
    QString Address(const QString& host) const { return host.isEmpty() ? BackendUrl : host; }

    JSON_FIELDS(FIELD(Development), FIELD(BackendUrl), FIELD(GameServerHost), FIELD(TimeHost), FIELD(RemoteConfigHost),
                FIELD(HubHost))
};

/// Throws `Error`, naming the file and the fault; an unknown key is one.
Settings ReadSettingsFile(const QString& path);

/// The settings of the running game.
class GameSettings : public Settings, public Singleton<GameSettings> {
public:
    explicit GameSettings(Settings settings = {}) : Settings(std::move(settings)) {}
};

} // namespace wrenfall
