/*
 * Supplies the hub credentials for a login from the first of three places that has any: the id
 * file, the auth file, the preferences. The preferences are filled by Remember, which is
 * subscribed to the hub's OnKynUserAvailable. No service is asked, so each start, sign-in or
 * renewal reports success at once.
 */
#include "hub/signin/KynAuthProvider.h"

#include "config/Settings.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/data/SerializationHelper.h"
#include "hub/KynManager.h"

namespace wrenfall {
namespace {

// Older versions of the game left the account in these.
const QString ID_FILE = u"vessahub.dat"_s;
const QString AUTH_FILE = u"vessahubAuth.dat"_s;

using TwoPieces = std::pair<QString, QString>;

// Gives a pair only when the content splits at ';' into exactly two pieces: "a;b" does, "a;b;c"
// does not, and empty content is a single piece, hence none.
std::optional<TwoPieces> ReadTwoPieces(const QString& fileName)
{
    try {
        const QByteArray content = Engine::Instance->Files.Read(fileName).value_or(QByteArray());
        if (const QStringList pieces = QString::fromUtf8(content).split(u';'); pieces.size() == 2)
            return TwoPieces(pieces[0], pieces[1]);
    } catch (const FileError& error) {
        Log::Warning(error.Message());
    }
    return std::nullopt;
}

/// The id alone is honoured once: the file goes, whatever it held.
std::optional<QString> TakeIdFromFile()
{
    DataFolder& files = Engine::Instance->Files;
    if (!files.Exists(ID_FILE))
        return std::nullopt;
    const auto pieces = ReadTwoPieces(ID_FILE);
    try {
        files.Remove(ID_FILE);
    } catch (const FileError& error) {
        Log::Warning(error.Message());
    }
    // The second piece must equal the salted hash of the id, so a file in which only the id was
    // changed is ignored.
    if (pieces && pieces->second == SerializationHelper::Hash(pieces->first, GameSettings::Instance->HubSalt))
        return pieces->first;
    return std::nullopt;
}

void Remember(const KynUserPtr& user)
{
    Log::Info(u"KynAuthProvider saving kyn id and auth token in player prefs!"_s);
    Preferences& preferences = *Preferences::Instance;
    // A null user blanks both values, and a login that falls back to the preferences then goes out
    // with an empty id.
    preferences.SetString(KynAuthProvider::VESSAHUB_USER_ID, user ? user->id : u""_s);
    preferences.SetString(KynAuthProvider::VESSAHUB_AUTH_TOKEN, user ? user->authToken : u""_s);
    preferences.Save();
}

} // namespace

void KynAuthProvider::Start()
{
    // Subscribe before reporting: if this is the last report awaited, it starts the hub login,
    // whose user Remember has to catch.
    userAvailable = hub.OnKynUserAvailable.Subscribe(Remember);
    ReportFinished(true);
}

QString KynAuthProvider::Username() const { return Preferences::Instance->GetString(VESSAHUB_USER_ID); }

bool KynAuthProvider::IsSignedIn() const { return Preferences::Instance->HasKey(VESSAHUB_USER_ID); }

std::optional<AuthenticationLoginMethod> KynAuthProvider::GetAuthenticationLogin()
{
    if (const auto id = TakeIdFromFile()) {
        Log::Info(u"KynAuthProvider using local kyn data (vessahub.dat)!"_s);
        return AuthenticationLoginMethod{LoginMethod::KYN, *id, QString()};
    }
    if (const auto idAndToken = ReadTwoPieces(AUTH_FILE)) {
        Log::Info(u"KynAuthProvider using local kyn auth data (vessahubAuth.dat)!"_s);
        return AuthenticationLoginMethod{LoginMethod::KYN, idAndToken->first, idAndToken->second};
    }
    Log::Info(u"KynAuthProvider using kyn id and auth token from player prefs!"_s);
    const Preferences& preferences = *Preferences::Instance;
    return AuthenticationLoginMethod{LoginMethod::KYN, preferences.GetString(VESSAHUB_USER_ID),
                                     preferences.GetString(VESSAHUB_AUTH_TOKEN)};
}

} // namespace wrenfall
