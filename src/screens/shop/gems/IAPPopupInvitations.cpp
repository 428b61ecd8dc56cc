/*
 * Asks the player, once enough time has been played, to follow one of two links. Both panels share
 * the Invitation struct and differ in its data alone. OfferInvitations checks them on each shop
 * update and raises the visible flag of one that is due; opening shows its popup, and an answer
 * stores the preference that keeps it from being offered again.
 */
#include "analytics/Tracking.h"
#include "config/RemoteSetting.h"
#include "config/Settings.h"
#include "engine/Engine.h"
#include "screens/meta/MetaContext.h"
#include "screens/shop/gems/IAPPopupContext.h"
#include "shell/Ingame.h"
#include "shop/PlayerProgress.h"

namespace wrenfall {
namespace {

/// A panel that asks the player, once, to follow a link.
struct Invitation {
    /// Begins the names of its events.
    QString Name;
    /// Exists once the player has answered: 1 for yes, 0 for no.
    QString Preference;
    /// The remote constant with the seconds of play after which it comes; 0 or less for never. Asked every frame.
    mutable RemoteSetting<double> Delay;
    QString Settings::*Link;
    QProperty<bool> IAPPopupContext::*Visible;
    // A plain function pointer, so the lambdas cannot capture; they look up MetaContext at each
    // call, as the constants themselves are built at static initialisation.
    void (*ShowPopup)(bool open);

    void OfferWhenDue(IAPPopupContext& shop) const
    {
        if (shop.*Visible || !PlayerProgress::IsTutorialCompleted() || Preferences::Instance->HasKey(Preference))
            return;
        const double delay = Delay.Value();
        // With a delay of 3600 it is due from just over an hour of play.
        if (delay > 0 && delay < PlayerProgress::PlayTime()) {
            shop.*Visible = true;
            Track("Visible");
        }
    }

    void Open() const
    {
        Track("Opened");
        ShowPopup(true);
    }

    void Answer(IAPPopupContext& shop, bool isFollowed) const
    {
        // Without this key OfferWhenDue would raise the flag again on the next frame.
        Preferences::Instance->SetInt(Preference, isFollowed ? 1 : 0);
        Track(isFollowed ? "Link" : "Decline");
        shop.*Visible = false;
        ShowPopup(false);
        if (isFollowed)
            Engine::Instance->OpenURL(GameSettings::Instance->*Link);
    }

    // Yields names such as CrossPromoVisible and DiscordPromoDecline.
    void Track(const char* step) const { Tracking::Manager().TrackEvent(Name + ToText(step)); }
};

// A changed Preference name would put the question again to players who have answered.
const Invitation CROSS_PROMO{
    .Name = u"CrossPromo"_s,
    .Preference = u"YUXPromoShown"_s,
    .Delay = {u"TimeToCrossPromo"_s, false},
    .Link = &Settings::CrossPromoLink,
    .Visible = &IAPPopupContext::CrossPromoVisible,
    .ShowPopup = [](bool open) { Ingame::Instance->MetaContext->CrossPromoPopup = open; },
};

const Invitation DISCORD_PROMO{
    .Name = u"DiscordPromo"_s,
    .Preference = u"DiscordPromoShown"_s,
    .Delay = {u"TimeToDiscordPromo"_s, false},
    .Link = &Settings::DiscordInviteLink,
    .Visible = &IAPPopupContext::DiscordPromoVisible,
    .ShowPopup = [](bool open) { Ingame::Instance->MetaContext->DiscordPromoPopup = open; },
};

} // namespace

void IAPPopupContext::OfferInvitations()
{
    CROSS_PROMO.OfferWhenDue(*this);
    DISCORD_PROMO.OfferWhenDue(*this);
}

void IAPPopupContext::OnOpenCrossPromo() { CROSS_PROMO.Open(); }
void IAPPopupContext::OnCrossPromoLink() { CROSS_PROMO.Answer(*this, true); }
void IAPPopupContext::OnCrossPromoDecline() { CROSS_PROMO.Answer(*this, false); }

void IAPPopupContext::OnOpenDiscordPromo() { DISCORD_PROMO.Open(); }
void IAPPopupContext::OnDiscordPromoLink() { DISCORD_PROMO.Answer(*this, true); }
void IAPPopupContext::OnDiscordPromoDecline() { DISCORD_PROMO.Answer(*this, false); }

} // namespace wrenfall
