/*
 * Builds support mails and the address of the FAQ page, both carrying the same block of player and
 * device data. ConstructDeviceInfo escapes that block as a whole, so it goes into an address as it
 * is, while the callers escape the subject themselves. The FAQ route turns into the mail route
 * when its remote switch is off.
 */
#include "screens/meta/SupportMail.h"

#include "analytics/Tracking.h"
#include "config/Constants.h"
#include "config/Settings.h"
#include "engine/Engine.h"
#include "hub/KynManager.h"
#include "hub/PlatformManager.h"
#include "loca/LocaHelper.h"
#include "loca/LocaSetup.h"
#include "loca/Localization.h"
#include "meta/MetaManager.h"
#include "shop/PremiumManager.h"
#include "ui/canvas/DpCanvasScaler.h"

#include <QSysInfo>
#include <QUrl>

namespace wrenfall::SupportMail {
namespace {

constexpr int RULE_WIDTH = 48;
constexpr int FIRST_PAYING_PROMO_STATE = 10;

QString AppVersion()
{
    // One sign of payment is enough: with nothing spent, a promo state of 10 still gives the
    // ending 'p', while 9 gives 'f'.
    const bool isPaying = PremiumManager::SpentAmount() > 0 || PremiumManager::SpentCount() > 0
        || PremiumManager::PromoState() >= FIRST_PAYING_PROMO_STATE;
    const Constants& constants = *Constants::Instance;
    return constants.Get(Constants::Type::GamePrefix) + constants.GetFullVersion() + (isPaying ? u'p' : u'f');
}

QString Screen()
{
    const Display& display = Engine::Instance->Display;
    // Four arguments fill six places: width and height are used twice, so the safe area reported
    // is the whole display.
    return Format(u"{0}x{1}, dpi {2}, scaling {3}, safeArea (x:0, y:0, width:{0}, height:{1})", display.Size.width(),
                  display.Size.height(), display.Dpi, DpCanvasScaler::CurrentScaleFactor);
}

} // namespace

void SendEmailToSupport(const QString& subjectText, const QString& bodyText, const QString& email)
{
    // Only a null address, such as the default argument, selects the configured one; an empty
    // string that is not null is kept.
    QString address = email.isNull() ? Constants::Instance->Get(Constants::Type::SupportMail) : email;
    if (address.isNull())
        address = GameSettings::Instance->SupportAddress;
    // The body arrives already escaped. Escaping it again would turn each '%' into "%25" and the
    // mail would show the codes.
    Engine::Instance->OpenURL(
        Format(u"mailto:{0}?body={1}&subject={2}", address, ConstructDeviceInfo(bodyText), EscapeURL(subjectText)));
}

QString ConstructDeviceInfo(QString bodyText)
{
    const PlatformManager& platform = *PlatformManager::Instance;
    const KynUserPtr& hubUser = KynManager::Instance->KynUser;

    // The mail is plain text, so the phrase's line breaks become real ones. The row of dashes
    // separates the player's words from the data.
    QStringList lines{bodyText.replace(u"<br>"_s, u"\n"_s), QString(RULE_WIDTH, u'-')};
    lines << u"AppVer: "_s + AppVersion();
    lines << u"UserId: "_s + platform.UserId();
    // Without a hub user the label stays with nothing behind it, unlike the advertising line
    // below, which is left out when empty.
    lines << u"VessaHubID: "_s + (hubUser ? hubUser->id : QString());
    lines << u"AdditionalIDs: "_s + Preferences::Instance->GetString(u"KNOWN_USER_IDS"_s);
    lines << u"IdentIds: "_s + (hubUser ? hubUser->identities.join(u", "_s) : QString());
    if (!platform.AdvertisingId().isEmpty())
        lines << u"AdvertisingId: "_s + platform.AdvertisingId();
    lines << u"Screen: "_s + Screen();
    lines << u"Lang: "_s + LocaHelper::Get2LetterISOCodeFromSystemLanguage();
    lines << u"System: "_s + QSysInfo::prettyProductName();
    lines << u"Device: "_s + QSysInfo::currentCpuArchitecture();
    if (MetaManager::HasError())
        lines << u"Error: "_s + MetaManager::CurrentError();
    // Escaping comes last, over the joined text: line breaks become "%0A", and a '&' typed by the
    // player becomes "%26" instead of starting a new parameter.
    return EscapeURL(lines.join(u'\n') + u'\n');
}

// Percent-encoding yields plain ASCII, so the conversion from Latin-1 loses nothing, whatever the
// script of the text.
QString EscapeURL(const QString& text) { return QString::fromLatin1(QUrl::toPercentEncoding(text)); }

QString OpenFAQWithAppData(const QString& subject)
{
    Constants& constants = *Constants::Instance;
    if (!constants.GetRemoteBool(u"ShowFAQ"_s, true, false)) {
        SendEmailToSupport(subject, Phrase(u"SupportMailBody"_s));
        return {};
    }
    const QString language = Preferences::Instance->GetString(LocaSetup::LANGUAGE_PREFERENCE);
    const QString faqLanguages = constants.GetRemoteString(u"FAQLanguages"_s, true, false);
    // The empty language is ruled out first because each string contains the empty one, and the
    // page would then have no name.
    const QString page = !language.isEmpty() && faqLanguages.contains(language) ? language : u"English"_s;

    const QString info = ConstructDeviceInfo(Phrase(u"SupportMailBody"_s));
    // The subject joins the same parameter as the device block. The block ends with a line break
    // and the subject starts with one, which leaves a blank line between them.
    const QString address = Format(u"{0}faq/{1}.html?fromApp={2}{3}", GameSettings::Instance->WebsiteAddress(),
                                   page.toLower(), info, EscapeURL(u'\n' + subject));
    Tracking::Manager().TrackEvent("FAQClicked", "General");
    return address;
}

} // namespace wrenfall::SupportMail
