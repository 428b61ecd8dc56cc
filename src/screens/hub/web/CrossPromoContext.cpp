#include "screens/hub/web/CrossPromoContext.h"

#include "model/hub/KynUser.h"
#include "ui/popups/PopupManager.h"

namespace wrenfall {
namespace {

/// The game's own platform, as the hub names it.
const QString PLATFORM = u"android"_s;

/// The video for this platform, as the game's card offers it; the others are not for this game.
QString VideoOf(const KynCrossPromoGameDefinition& game) { return game.videoUrl.ValueOr(PLATFORM, u""_s); }

} // namespace

CrossPromoContext::CrossPromoContext(PopupManager& popups, const KynCrossPromoGameDefinition* game, bool video,
                                     bool playable)
    : popups(popups)
{
    IsVideo = video;
    if (video && game)
        TargetURL = VideoOf(*game);
    IsPlayable = playable;
    if (playable && game)
        TargetURL = game->playableUrl;
}

void CrossPromoContext::ClosePromo() { popups.ClosePopup(POPUP); }

NewsWebviewContext::NewsWebviewContext(PopupManager& popups, const QString& link)
    : CrossPromoContext(popups, nullptr, false, true)
{
    TargetURL = link.startsWith(SCHEME) ? u"https://"_s + link.mid(SCHEME.size()) : link;
}

} // namespace wrenfall

#include "moc_CrossPromoContext.cpp"
