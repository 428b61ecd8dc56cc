#include "screens/meta/PrivacyStatement.h"

#include "config/Settings.h"
#include "loca/Localization.h"

#include <array>

namespace wrenfall {
namespace {

/// Each is the key of a title. Its text, if it has one, is "<key>Description", and its address "<key>Link".
constexpr std::array PRIVACY_PARTS{
    "PrivacyPreamble", "PrivacyGeneral", "PrivacyPurpose", "PrivacySensitivity", "PrivacySecurity", "PrivacyRisk",
    "PrivacyChanges", "PrivacyDataTypes", "PrivacyGameDatabase", "PrivacyIAP", "PrivacyGameServerLogs", "PrivacyAdId",
    "PrivacyTailoredAds", "PrivacyAuthTokens", "PrivacyEmailAuth", "PrivacyIP", "PrivacyAndroidId", "PrivacyInstanceId",
    "PrivacyUsageData", "PrivacySupport", "PrivacyServices",
    // The services that handle a player's data
    "PrivacyBackend", "PrivacyHub", "PrivacyMessaging", "PrivacyAnalytics", "PrivacySignIn", "PrivacyAttribution",
    "PrivacyAds", "PrivacyMail",
    // The player's rights
    "PrivacyRights", "PrivacyAccessRight", "PrivacyErasureRight", "PrivacyComplaintRight", "PrivacyControllerHeader",
    "PrivacyControllerText", "PrivacyLastUpdate"};

/// A developer sees where the link leads; a player is sent to the web version.
QString LinkOf(const QString& key)
{
    const QString address = PhraseOr(key + u"Link"_s, {});
    if (address.isEmpty())
        return {};
    if (!GameSettings::Instance->Development)
        return Phrase(u"PrivacyRedirectToWebVersion"_s);
    return Format(u"{0} (http://{1})", Phrase(u"PrivacyOpenProcessorPolicy"_s), address);
}

QString EntryOf(const QString& key)
{
    const QString title = PhraseOr(key, key);
    const QString description = PhraseOr(key + u"Description"_s, {});
    if (description.isEmpty())
        return title + u"<br>"_s;
    return Format(u"{0}: <indent=22%>{1}{2}</indent><br>", title, description, LinkOf(key));
}

} // namespace

QString BuildPrivacyString()
{
    QString text;
    for (const char* key : PRIVACY_PARTS)
        text += EntryOf(ToText(key)) + u"<br>"_s;
    if (!GameSettings::Instance->Development)
        text += Phrase(u"PrivacyWebLinkHeader"_s) + u"<br>"_s;
    return text;
}

} // namespace wrenfall
