#include "hub/GameIdentity.h"

#include "analytics/Tracking.h"
#include "config/Settings.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "save/SaveFiles.h"

namespace wrenfall {
namespace {

const QString FILE_NAME = u"authdata.dat"_s;
const QString USER_ID = u"USER_ID"_s;
const QString AUTH_TOKEN = u"AUTH_TOKEN"_s;
const QString KNOWN_USER_IDS = u"KNOWN_USER_IDS"_s;
/// Set when the server refused the device's user, until the player has been told.
const QString REFUSAL_NOTICE = u"USER_REFUSED_NOTICE"_s;

/// What the server issues is plain text: a flipped byte shows as a control, a space or a broken character.
bool IsPlainPiece(const QString& piece)
{
    return !piece.isEmpty() && std::ranges::all_of(piece, [](QChar letter) {
        return letter.isPrint() && !letter.isSpace() && letter != QChar::ReplacementCharacter;
    });
}

std::optional<GameIdentity> Parse(const QByteArray& content)
{
    // Pieces after the second are of no use, and do no harm.
    const QStringList pieces = QString::fromUtf8(content).split(u';');
    if (pieces.size() < 2 || !IsPlainPiece(pieces[0]) || !IsPlainPiece(pieces[1]))
        return std::nullopt;
    return GameIdentity{pieces[0], pieces[1]};
}

struct StoredFile {
    bool Exists = false;
    /// None when the file is missing or damaged.
    std::optional<GameIdentity> Identity;
};

StoredFile ReadFile(const QString& name)
{
    try {
        const auto content = Engine::Instance->Files.Read(name);
        return content ? StoredFile{true, Parse(*content)} : StoredFile{};
    } catch (const FileError& error) {
        Log::Warning(u"LoadAuthData: "_s + error.Message());
        return {true, std::nullopt};
    }
}

std::optional<GameIdentity> ReadPreferences()
{
    const Preferences& preferences = *Preferences::Instance;
    if (!preferences.HasKey(USER_ID) || !preferences.HasKey(AUTH_TOKEN))
        return std::nullopt;
    GameIdentity identity{preferences.GetString(USER_ID), preferences.GetString(AUTH_TOKEN)};
    return identity.HasUser() ? std::optional(identity) : std::nullopt;
}

void WritePreferences(const GameIdentity& identity)
{
    Preferences::Instance->SetString(USER_ID, identity.UserId);
    Preferences::Instance->SetString(AUTH_TOKEN, identity.AuthToken);
    Preferences::Instance->Save();
}

void ForgetPreferences()
{
    Preferences::Instance->DeleteKey(USER_ID);
    Preferences::Instance->DeleteKey(AUTH_TOKEN);
    Preferences::Instance->Save();
}

void MoveDamagedFileAside(const QString& why)
{
    const QString text = u"LoadAuthData: "_s + FILE_NAME + u" is damaged: "_s + why;
    Log::Warning(text);
    Tracking::Manager().TrackException(text, false);
    SaveFiles::MoveAside(FILE_NAME);
}

} // namespace

std::optional<GameIdentity> GameIdentity::Load(std::optional<GameIdentity>* passedOver)
{
    if (passedOver)
        passedOver->reset();
    const StoredFile file = ReadFile(FILE_NAME);
    const auto copy = ReadPreferences();
    if (file.Identity && (!copy || *copy == *file.Identity)) {
        WritePreferences(*file.Identity);
        return file.Identity;
    }
    if (!file.Exists) {
        // A developer who deletes the file wants a fresh user.
        return GameSettings::Instance->Development ? std::nullopt : copy;
    }

    // The copy is written before the file, so where the two differ the file is the one that did not reach the disk.
    MoveDamagedFileAside(file.Identity ? u"it differs from its copy"_s : u"it does not read"_s);
    if (copy)
        copy->Save();
    if (passedOver && copy)
        *passedOver = file.Identity;
    return copy;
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
    ForgetPreferences();
}

void GameIdentity::RememberAsKnown() const
{
    QStringList known = Preferences::Instance->GetString(KNOWN_USER_IDS).split(u',', Qt::SkipEmptyParts);
    if (!known.contains(UserId))
        known.append(UserId);
    Preferences::Instance->SetString(KNOWN_USER_IDS, known.join(u','));
}

void GameIdentity::SetAsideRefused()
{
    // The file is set aside before its copy goes, so that the refused user stays known at every step.
    if (const auto refused = ReadPreferences(); refused && !Engine::Instance->Files.Exists(FILE_NAME))
        refused->Save();
    SaveFiles::SetAside(FILE_NAME);
    ForgetPreferences();
}

std::optional<GameIdentity> GameIdentity::Refused() { return ReadFile(SaveFiles::SetAsideName(FILE_NAME)).Identity; }

void GameIdentity::DropRefused() { SaveFiles::Remove(SaveFiles::SetAsideName(FILE_NAME)); }

void GameIdentity::NoteRefusal()
{
    Preferences::Instance->SetInt(REFUSAL_NOTICE, 1);
    Preferences::Instance->Save();
}

bool GameIdentity::TakeRefusalNotice()
{
    if (!Preferences::Instance->HasKey(REFUSAL_NOTICE))
        return false;
    Preferences::Instance->DeleteKey(REFUSAL_NOTICE);
    Preferences::Instance->Save();
    return true;
}

} // namespace wrenfall
