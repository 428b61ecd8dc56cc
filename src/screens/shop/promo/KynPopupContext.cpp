/*
 * Prepares and runs the promotion popup of one campaign. The constructor picks a running campaign,
 * and Initialize turns it into either a web page or a popup built from pictures, texts and a
 * bundle. Whether the popup may be shown travels through OnKynPopupLoaded, to which this object
 * also listens itself. For the built popup that event waits until both the setup and the downloads
 * are through. Update then keeps the open popup fresh and can open it once by itself, while
 * Collect closes it, buys the bundle and uses up the offer after payment.
 */
#include "screens/shop/promo/KynPopupContext.h"

#include "config/Constants.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/io/Http.h"
#include "engine/io/WebAddress.h"
#include "hub/KynManager.h"
#include "hub/PlatformManager.h"
#include "loca/LocaHelper.h"
#include "loca/Localization.h"
#include "screens/shop/promo/KynPopupItemContext.h"
#include "shell/DataManager.h"
#include "shell/MarlMain.h"
#include "shop/PremiumManager.h"
#include "ui/assets/AssetBundleLoader.h"
#include "ui/popups/PopupManager.h"

#include <QFile>

namespace wrenfall {
namespace {

/// The cost type of a product that the store sells for money; its amount is the price times ten.
const QString REAL_MONEY = u"RealMoney"_s;
const QString LOCAL_PREFIX = u"local:"_s;

DataManager& Data() { return MarlMain::Instance->DataManager; }

qint64 LocalNow() { return KynCampaign::Now(Engine::Instance->Clock); }

bool IsBlank(const QString& text) { return text.trimmed().isEmpty(); }

/// A price in gems that the player cannot pay. The hub keeps no gems of this game, so the player's own are counted.
bool IsShortOfGems(const TransactionCost& cost)
{
    return cost.Type == u"Premium" && PremiumManager::CurrentPremiumCurrency() < cost.Amount;
}

// With an end at 1000, a campaign still counts at 1000 when the end is included, and no longer
// counts there when it is not.
bool IsRunning(const KynCampaign& campaign, qint64 now, bool endIncluded)
{
    return campaign.IsPopup() && campaign.startTime <= now
        && (endIncluded ? now <= campaign.endTime : now < campaign.endTime);
}

/// "local:Name:..." names a picture that ships with the game; nothing else is looked for.
QImage LoadShipped(const QString& url)
{
    // For local:Moon:2 this gives Moon. The prefix is cut off unchecked, so the caller must have
    // tested for it.
    const QString name = url.sliced(LOCAL_PREFIX.size()).section(u':', 0, 0);
    const QUrl found = name.contains(u"..") ? QUrl() : AssetBundleLoader::FindSprite(name);
    QImage image;
    // QFile knows resources as :/path and not by a qrc address, hence the two forms. When no
    // sprite was found the file is never opened and the image stays null.
    if (QFile file(found.scheme() == u"qrc" ? u':' + found.path() : found.toLocalFile());
        !found.isEmpty() && file.open(QIODevice::ReadOnly))
        image.loadFromData(file.readAll());
    return image;
}

/// Only this game's own code, and the maker's others, have button pictures.
bool HasButtonPicture(const QString& gameCode)
{
    static const QStringList CODES = {u"drel"_s, u"MUV"_s, u"ROZ"_s, u"YUX"_s, u"QEB"_s};
    return CODES.contains(gameCode);
}

} // namespace

KynPopupContext::KynPopupContext(GameContext game, std::vector<KynCampaign> campaigns, Hooks hooks)
    : gameContext(game), campaigns(std::move(campaigns)), hooks(std::move(hooks))
{
    Data().RegisterVideoReward(*this);
    // Both listeners must be in place before Initialize runs, as it can raise the event at once.
    if (this->hooks.KynPopupLoaded)
        subscriptions.push_back(OnKynPopupLoaded.Subscribe(this->hooks.KynPopupLoaded));
    subscriptions.push_back(OnKynPopupLoaded.Subscribe([this](bool loaded) { isReadyToPopup = loaded; }));

    // Of several running campaigns the last one in the list is shown, and only it is prepared.
    const qint64 now = LocalNow();
    for (const KynCampaign& campaign : this->campaigns) {
        if (IsRunning(campaign, now, false))
            activeCampaign = campaign;
    }
    if (activeCampaign) {
        popup = *activeCampaign->popupData;
        Initialize();
    }
}

// Pairs with the registration in the constructor, which hands this object to the DataManager by
// reference.
KynPopupContext::~KynPopupContext() { Data().UnregisterVideoReward(*this); }

bool KynPopupContext::IsPopupCampaignActive(const std::vector<KynCampaign>& campaigns)
{
    const qint64 now = LocalNow();
    return std::ranges::any_of(campaigns, [&](const KynCampaign& campaign) { return IsRunning(campaign, now, true); });
}

void KynPopupContext::Initialize()
{
    const KynPopupSettings settings = popup.settings.value_or(KynPopupSettings());
    // Collect records the same hash id after payment, so a one-time offer that was taken is turned
    // off here before anything is loaded.
    if (settings.justOneTimeAvailable && Data().HadPromo(activeCampaign->campaignHashId))
        return OnKynPopupLoaded.Raise(false);

    if (!IsBlank(popup.promoURL)) {
        SetUpWebsite();
    } else if (!IsBlank(popup.backgroundImage)) {
        SetUpComponents();
        IsSingleComponentsActive = true;
    }
    // The web page path raises the event itself and never joins a second time, so for a page this
    // call raises nothing.
    JoinCompletion();
}

void KynPopupContext::SetUpWebsite()
{
    const KynManager* hub = KynManager::Instance;
    const PlatformManager* platform = PlatformManager::Instance;
    const QString adId = platform ? platform->AdvertisingId() : QString();
    QString url = popup.promoURL;
    // What is not known leaves its placeholder empty, apart from the advertising id, which becomes
    // 0000. The address is tested only after everything is filled in.
    url.replace(u"[VESSAHUB_ID]"_s, hub && hub->KynUser ? hub->KynUser->id : QString());
    url.replace(u"[USER_ID]"_s, platform ? platform->UserId() : QString());
    url.replace(u"[AD_ID]"_s, adId.isEmpty() ? u"0000"_s : adId);
    url.replace(u"[OW_ID]"_s, Constants::Instance->GetRemoteString(u"RevUOfferwallId"_s, true, false));

    // A page that is no web page is not opened.
    if (!IsWebAddress(url)) {
        Log::Warning(u"The hub's popup names no web page"_s);
        isError = true;
        return;
    }
    WebViewUrl = url;
    IsWebsiteActive = true;
    OnKynPopupLoaded.Raise(true);
}

void KynPopupContext::SetUpComponents()
{
    // Started first so that the pictures can load while the rest is set up. JoinCompletion copes
    // with either side finishing first.
    routines.Start(DownloadImages());
    SetUpBundle();
    SetTexts();
    languageChanges = Localization::LanguageChanged.Subscribe([this] {
        SetTexts();
        SetButtonText();
    });
    TimeLeft = TimeLeftText();

    const bool hasBundle = bundleDefinition && bundleDefinition->Results;
    // These switches follow from the bundle and the texts, so they are set after them. A
    // definition without results shows neither bundle nor button.
    IsBundleActive = hasBundle;
    IsTitleActive = !Title.value().isEmpty();
    IsButtonActive = hasBundle && !ButtonText.value().isEmpty();
    IsSaleBadgeActive = !SaleBadgeText.value().isEmpty();
    IsVipPointsActive = hasBundle && !VipPoints.value().isEmpty();
    IsTimeLeftActive = !TimeLeft.value().isEmpty();
}

void KynPopupContext::SetUpBundle()
{
    if (popup.bundleReference.isEmpty())
        return;
    static const QStringList SOLD = {REAL_MONEY, u"Premium"_s, u"Free"_s, u"Video"_s};
    const TransactionDefinition definition = Data().GetTransactionDefinition(popup.bundleReference);
    const QString costType = definition.Cost ? definition.Cost->Type : QString();
    // A transaction without a cost has an empty cost type and is refused here too.
    // bundleDefinition then stays unset, which leaves the button without a text.
    if (!Data().ContainsTransactionDefinition(popup.bundleReference) || !SOLD.contains(costType)) {
        isError = true;
        return;
    }

    bundleDefinition = definition;
    if (definition.Results) {
        for (const TransactionResult& result : *definition.Results) {
            QString name = result.Type;
            if (name == DataManager::ACTIVE_EVENT_ANNOUNCEMENT_TOKEN)
                name = Data().GetActiveEventAnnouncementToken();
            if (name.isEmpty())
                continue;
            // The panel picture may still be loading, so the entry gets a function to ask for it,
            // which gives an empty image once this popup is gone.
            auto entry = MakeOwned<KynPopupItemContext>(
                Data().GetTransactionDefinition(name), result.Amount, hooks.GetResourceDefinition,
                [self = QPointer<KynPopupContext>(this)] { return self ? self->iconPanelSprite : QImage(); });
            if (!entry->Image.value().isEmpty())
                Bundle.Add(std::move(entry));
        }
        // Entries without a picture have been dropped by now. Of three results with one picture
        // missing, two remain; with none left the popup counts as failed.
        isError = isError || Bundle.IsEmpty();
    }
    SetButtonText();
    if (costType == REAL_MONEY)
        VipPoints = Format(u"+{0}<sprite name=\"VipPoints\">", std::max(definition.Cost->Amount / 10, 0));
    IsAdPromo = costType == u"Video";
}

// The hub names the title and the badge by their phrases; a text that is no phrase is shown as the hub wrote it.
void KynPopupContext::SetTexts()
{
    Title = PhraseOr(popup.title, popup.title);
    SaleBadgeText = PhraseOr(popup.saleBadgeText, popup.saleBadgeText);
}

void KynPopupContext::UpdateAffordable()
{
    Affordable = !bundleDefinition || !bundleDefinition->Cost || !IsShortOfGems(*bundleDefinition->Cost);
}

QString KynPopupContext::ContentsText() const
{
    QStringList entries;
    for (const KynPopupItemContext* entry : Bundle)
        entries.append(
            Phrase(u"HubPromoItemFormat"_s, LocaHelper::AsGroupedString(entry->Amount), entry->Title.value()));
    return entries.join(u", "_s);
}

// Called once by Initialize and once by DownloadImages, in whichever order they get there. The
// first call only sets the flag; the second raises the event, with false if an error was noted on
// the way.
void KynPopupContext::JoinCompletion()
{
    if (!std::exchange(isDoneLoading, true))
        return;
    OnKynPopupLoaded.Raise(!isError);
}

void KynPopupContext::SetButtonText()
{
    if (!bundleDefinition || !bundleDefinition->Cost)
        return ButtonText = QString(), void();
    const TransactionCost& cost = *bundleDefinition->Cost;
    if (cost.Type == REAL_MONEY) {
        const auto [price, isKnown] = PlatformManager::Instance->GetAsRealMoneyString(bundleDefinition->TransactionId);
        ButtonText = price;
        // While the store's price is unknown this is false, and Update calls SetButtonText again
        // until it is known.
        isInternetConnection = isKnown;
    } else if (cost.Type == u"Premium") {
        const ResourceDefinition gems =
            hooks.GetResourceDefinition ? hooks.GetResourceDefinition(u"Premium"_s) : ResourceDefinition();
        ButtonText =
            Format(u"<sprite name=\"{0}\">{1}", gems.FontIcon.isEmpty() ? gems.Icon : gems.FontIcon, cost.Amount);
    } else if (cost.Type == u"Video" || cost.Type == u"Free") {
        ButtonText = PhraseOr(cost.Type, cost.Type);
    } else {
        ButtonText = QString();
    }
}

QString KynPopupContext::TimeLeftText() const
{
    if (!activeCampaign)
        return {};
    const qint64 left = activeCampaign->endTime - LocalNow();
    return left > 0 ? LocaHelper::AsTimeString(static_cast<double>(left), true, false) : QString();
}

void KynPopupContext::Update(float /*elapsed*/)
{
    if (!activeCampaign)
        return;
    if (activeCampaign->endTime - Engine::Instance->Clock.NowSeconds() <= 0)
        OnKynPopupLoaded.Raise(false);

    PopupManager& popups = MarlMain::Instance->PopupManager;
    if (popups.IsTopPopup(POPUP_NAME)) {
        AdAvailable = PlatformManager::Instance->IsAdAvailableForPlacement(POPUP_NAME);
        UpdateAffordable();
        TimeLeft = TimeLeftText();
        if (TimeLeft.value().isEmpty())
            IsTimeLeftActive = false;
    }

    // Named only once the cheaper tests have passed: most frames end at the first of them.
    if (isReadyToPopup && popup.settings && popup.settings->openPopupAfterGameStarted && Data().ReadyForSave()
        && MarlMain::Instance->IsReadyForPromotion()) {
        // A key of its own, apart from the one Collect uses: that the popup opened by itself does
        // not use up the offer.
        const QString directPopup = activeCampaign->campaignHashId + u"DirectPopup"_s;
        if (!Data().HadPromo(directPopup)) {
            OpenKynPopup();
            Data().ConsumePromo(activeCampaign->campaignid, directPopup);
        }
    }

    if (!isInternetConnection)
        SetButtonText();
}

void KynPopupContext::OpenKynPopup()
{
    // Update refreshes the popup only while it is on top, so gems or the price may have changed
    // since it was last open.
    SetButtonText();
    UpdateAffordable();
    MarlMain::Instance->PopupManager.OpenPopup(POPUP_NAME);
}

void KynPopupContext::CloseKynPopup() { MarlMain::Instance->PopupManager.ClosePopup(POPUP_NAME); }

void KynPopupContext::Collect()
{
    CloseKynPopup();
    if (!activeCampaign)
        return;
    // The offer is used up only once it has been paid for.
    const auto onSpent = Guarded([this](bool succeeded) {
        if (!succeeded)
            return;
        Data().ConsumePromo(activeCampaign->campaignid, activeCampaign->campaignHashId);
        if (hooks.Collected)
            hooks.Collected(ContentsText());
        if (popup.settings && popup.settings->justOneTimeAvailable)
            OnKynPopupLoaded.Raise(false);
    });
    // A Buy hook takes the place of the method below, which refuses real money.
    if (hooks.Buy)
        hooks.Buy(popup.bundleReference, onSpent);
    else
        Buy(popup.bundleReference, onSpent);
}

// True means that the transaction was handed on, not that it was paid; the outcome goes to done.
// When this returns false, done has not been called.
bool KynPopupContext::Buy(const QString& transactionId, std::function<void(bool)> done)
{
    if (!Data().ContainsTransactionDefinition(transactionId))
        return false;
    const TransactionDefinition definition = Data().GetTransactionDefinition(transactionId);
    const TransactionCost cost = definition.Cost.value_or(TransactionCost());
    if (IsShortOfGems(cost)) {
        // The shop is told the full cost, not the missing part: with 30 gems and a cost of 100 it
        // gets 100.
        if (hooks.ShowShop)
            hooks.ShowShop(cost.Amount);
        return false;
    }
    if (cost.Type != u"Premium" && cost.Type != u"Free" && cost.Type != u"Video")
        return false;
    Data().ExecuteTransaction(transactionId, true, true, 1, std::move(done));
    if (hooks.Feedback)
        hooks.Feedback(definition);
    return true;
}

void KynPopupContext::PlayAd()
{
    AdAvailable = PlatformManager::Instance->IsAdAvailableForPlacement(POPUP_NAME);
    if (AdAvailable)
        Data().StartRewardedVideo(*this);
}

void KynPopupContext::OnAfterVideo(bool success)
{
    if (success)
        Collect();
}

Routine KynPopupContext::DownloadImages()
{
    const QString gameCode = Constants::Instance->GetRemoteString(u"GamePrefix"_s, true, false);
    // Addresses and targets are paired by index, so both arrays must keep the same order. The
    // first four targets are locals of this coroutine, which stays suspended until the downloads
    // are done; the panel picture is a member because the bundle's entries ask for it later.
    const QString* urls[] = {&popup.backgroundImage, &popup.frameImage, &popup.timeLeftImage, &popup.buttonImage,
                             &popup.iconPanelImage};
    QImage background, frame, timeLeft, button;
    QImage* targets[] = {&background, &frame, &timeLeft, &button, &iconPanelSprite};
    for (std::size_t index = 0; index < std::size(urls); ++index) {
        const QString url = *urls[index];
        const bool isButton = urls[index] == &popup.buttonImage;
        if (IsBlank(url) || (isButton && !HasButtonPicture(gameCode)))
            continue;
        // Counted before the start, because a picture that ships with the game needs no wait and
        // may be done by the time Start returns.
        ++pendingDownloads;
        routines.Start(DownloadTexture(url, targets[index]));
    }
    co_await Until([this] { return pendingDownloads == 0; });

    BackgroundSprite = QVariant::fromValue(background);
    FrameSprite = QVariant::fromValue(frame);
    TimeLeftSprite = QVariant::fromValue(timeLeft);
    ButtonSprite = QVariant::fromValue(button);
    IsFrameActive = !frame.isNull();
    // Background, time and button pictures are required, the frame only if the campaign names one.
    // A missing panel picture is no error.
    if (background.isNull() || timeLeft.isNull() || button.isNull() || (!IsBlank(popup.frameImage) && frame.isNull())) {
        isError = true;
        co_return;
    }
    JoinCompletion();
}

// The address is taken by value, since the coroutine can outlive the caller's loop variable.
Routine KynPopupContext::DownloadTexture(QString url, QImage* target)
{
    QImage image;
    if (url.startsWith(LOCAL_PREFIX)) {
        image = LoadShipped(url);
    } else if (IsWebAddress(url)) {
        const HttpRequest request{.Url = url};
        const HttpResponse response = co_await Send(request);
        if (response.IsSuccess())
            image.loadFromData(response.Body);
    }
    if (image.isNull())
        Log::Warning(u"Image for "_s + url + u" could't be loaded."_s);
    *target = image;
    // Reached after a failed load too, with a null image stored; otherwise the wait in
    // DownloadImages would never end.
    --pendingDownloads;
}

} // namespace wrenfall

#include "moc_KynPopupContext.cpp"
