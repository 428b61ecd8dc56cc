// OptionsContext's doors out of the game: its pages, its support and its maker.

#include "analytics/Tracking.h"
#include "config/Settings.h"
#include "engine/Engine.h"
#include "loca/Localization.h"
#include "screens/hub/web/WebViewContext.h"
#include "screens/meta/MetaContext.h"
#include "screens/meta/SupportMail.h"
#include "screens/meta/options/OptionsContext.h"

namespace wrenfall {

void OptionsContext::OpenSocialLink(const char* eventName, QStringView method) const
{
    Tracking::Manager().TrackEvent(eventName, "Social");
    const auto link = std::ranges::find(SoLinks, method, &SocialLink::Method);
    if (link != SoLinks.end())
        Engine::Instance->OpenURL(link->Url);
}

void OptionsContext::OnFacebook() const { OpenSocialLink("FacebookClicked", u"Facebook"); }

void OptionsContext::OnTwitter() const { OpenSocialLink("TwitterClicked", u"Twitter"); }

void OptionsContext::OnReddit() const { OpenSocialLink("RedditClicked", u"Reddit"); }

void OptionsContext::OnDiscord() const { OpenSocialLink("DiscordClicked", u"Discord"); }

void OptionsContext::OnInstagram() const { OpenSocialLink("InstagramClicked", u"Instagram"); }

void OptionsContext::OnSablecrest() const { Engine::Instance->OpenURL(GameSettings::Instance->WebsiteAddress()); }

/// Without the help page, the support mail has been opened instead.
void OptionsContext::OnSupportClicked()
{
    // Without a server, there is no site whose help page could be shown; the letter still can be written.
    const bool hasSite = !GameSettings::Instance->WebsiteAddress().isEmpty();
    const QString address = hasSite ? SupportMail::OpenFAQWithAppData(u""_s) : QString();
    if (!hasSite)
        SupportMail::SendEmailToSupport(u""_s, Phrase(u"SupportMailBody"_s));
    WebViewContext->TargetURL = address.isNull() ? u""_s : address;
    WebViewContext->IsMobile = !address.isNull();
}

void OptionsContext::OnPrivacyClicked()
{
    const QString site = GameSettings::Instance->WebsiteAddress();
    if (site.isEmpty()) {
        meta.ShowTransactionMessage(u"NoInternetError"_s);
        return;
    }
    WebViewContext->TargetURL = site + u"privacy.html"_s;
    WebViewContext->IsMobile = true;
}

void OptionsContext::OnFeedbackClicked() const
{
    SupportMail::SendEmailToSupport(Phrase(u"FeedbackSubject"_s), u""_s, GameSettings::Instance->FeedbackAddress);
}

} // namespace wrenfall
