#include "hub/GameIdentity.h"

#include "analytics/Tracking.h"
#include "config/Settings.h"
#include "engine/Engine.h"
#include "engine/Log.h"

namespace wrenfall {
namespace {

const QString FILE_NAME = u"authdata.dat"_s;
const QString USER_ID = u"USER_ID"_s;
const QString AUTH_TOKEN = u"AUTH_TOKEN"_s;
const QString KNOWN_USER_IDS = u"KNOWN_USER_IDS"_s;

std::optional<GameIdentity> ReadFile()
{
    try {
        const auto content = Engine::Instance->Files.Read(FILE_NAME);
        if (!content)
            return std::nullopt;
        const QStringList pieces = QString::fromUtf8(*content).split(u';');
        if (pieces.size() < 2 || pieces[0].isEmpty())
            throw Error(FILE_NAME + u" is damaged"_s);
        return GameIdentity{pieces[0], pieces[1]};
    } catch (const Error& error) {
        const QString text = u"LoadAuthData: "_s + error.Message();
        Log::Warning(text);
        Tracking::Manager().TrackException(text, false, &error);
        return std::nullopt;
    }
}

std::optional<GameIdentity> ReadPreferences()
{
    // A developer who deletes the file wants a fresh user.
    const Preferences& preferences = *Preferences::Instance;
    if (GameSettings::Instance->Development || !preferences.HasKey(USER_ID) || !preferences.HasKey(AUTH_TOKEN))
        return std::nullopt;
    return GameIdentity{preferences.GetString(USER_ID), preferences.GetString(AUTH_TOKEN)};
}

void WritePreferences(const GameIdentity& identity)
{
    Preferences::Instance->SetString(USER_ID, identity.UserId);
    Preferences::Instance->SetString(AUTH_TOKEN, identity.AuthToken);
    Preferences::Instance->Save();
}

} // namespace

std::optional<GameIdentity> GameIdentity::Load()
{
    const auto identity = ReadFile();
    if (!identity)
        return ReadPreferences();
    WritePreferences(*identity);
    return identity;
}

void GameIdentity::Save() const
{
    WritePreferences(*this);
    try {
        Engine::Instance->Files.Write(FILE_NAME, Format(u"{0};{1}", UserId, AuthToken).toUtf8());
    } catch (const FileError& error) {
        Log::Warning(u"PlatformManager::saveAuthData Failed to Save authdata: "_s + error.Message());
    }
}

void GameIdentity::Delete()
{
    try {
        Engine::Instance->Files.Remove(FILE_NAME);
    } catch (const FileError& error) {
        Log::Warning(u"PlatformManager::deleteAuthData Failed to Delete authdata: "_s + error.Message());
    }
    Preferences::Instance->DeleteKey(USER_ID);
    Preferences::Instance->DeleteKey(AUTH_TOKEN);
    Preferences::Instance->Save();
}

void GameIdentity::RememberAsKnown() const
{
    QStringList known = Preferences::Instance->GetString(KNOWN_USER_IDS).split(u',', Qt::SkipEmptyParts);
    if (!known.contains(UserId))
        known.append(UserId);
    Preferences::Instance->SetString(KNOWN_USER_IDS, known.join(u','));
}

} // namespace wrenfall
