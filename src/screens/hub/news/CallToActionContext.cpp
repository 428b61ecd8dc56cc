/*
 * Fills the player's ids into a news link once, at construction. A click first reports the news,
 * then opens the link inside the game or through the device, depending on its scheme.
 */
#include "screens/hub/news/CallToActionContext.h"

#include "config/Constants.h"
#include "engine/Engine.h"
#include "hub/KynManager.h"
#include "hub/PlatformManager.h"
#include "model/hub/KynCampaign.h"
#include "screens/hub/web/CrossPromoContext.h"
#include "shell/MarlMain.h"
#include "ui/popups/PopupManager.h"

namespace wrenfall {

CallToActionContext::CallToActionContext(const KynCta& action, QString newsId, KynContext& parent)
    : parent(parent), newsId(std::move(newsId))
{
    Text = action.text;
    Url = FillIn(action.link);
}

QString CallToActionContext::FillIn(QString link)
{
    const QString offerWall = Constants::Instance->GetRemoteString(u"RevUOfferwallId"_s, true, false);
    // Without a platform manager the id is empty, so "[USER_ID]" simply vanishes from the link.
    const QString userId = PlatformManager::Instance ? PlatformManager::Instance->UserId() : u""_s;
    return link.replace(u"[OW_ID]"_s, offerWall).replace(u"[USER_ID]"_s, userId);
}

void CallToActionContext::OnClick()
{
    // A link without a news id still opens, but is not tracked.
    if (!newsId.isEmpty() && KynManager::Instance)
        KynManager::Instance->TrackEngagementEvent(EngagementTrackingTypes::news_clicked, {newsId});
    const QString url = Url.value();
    // The prefix is tested on the filled-in link, not on the raw one.
    if (url.startsWith(NewsWebviewContext::SCHEME)) {
        PopupManager& popups = MarlMain::Instance->PopupManager;
        popups.OpenPopup(CrossPromoContext::POPUP, MakeOwned<NewsWebviewContext>(popups, url));
    } else {
        Engine::Instance->OpenURL(url);
    }
}

} // namespace wrenfall

#include "moc_CallToActionContext.cpp"
