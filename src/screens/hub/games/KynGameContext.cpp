/*
 * Fills the card of one promoted game at construction, in the language current at that moment.
 * Each opening method first tracks its event with the game's id, then opens the store address or
 * the promotion page.
 */
#include "screens/hub/games/KynGameContext.h"

#include "analytics/Tracking.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "loca/Localization.h"
#include "screens/hub/web/CrossPromoContext.h"
#include "shell/MarlMain.h"
#include "ui/popups/PopupManager.h"

namespace wrenfall {

KynGameContext::KynGameContext(KynCrossPromoGameDefinition definition) : game(std::move(definition))
{
    // From here on only the member game may be read, since the parameter has been moved from.
    const QString& language = Localization::Instance->CurrentLanguage();
    ImageUrl = game.imageUrl;
    Title = InLanguage(game.title, language);
    Description = InLanguage(game.description, language);
    // Takes the "android" entry; without one the video counts as unavailable.
    VideoUrl = game.videoUrl.ValueOr(u"android"_s, u""_s);
    PlayableUrl = game.playableUrl.isNull() ? u""_s : game.playableUrl;
    StoreUrl = game.storeUrl.isNull() ? u""_s : game.storeUrl;
    // The flags follow from the addresses, so these must be set first.
    VideoAvailable = !VideoUrl.value().isEmpty();
    PlayableAvailable = !PlayableUrl.value().isEmpty();
    StoreAvailable = !StoreUrl.value().isEmpty();
}

QString KynGameContext::InLanguage(const Dictionary<QString>& texts, const QString& language)
{
    // An entry that exists but is empty is returned as it is, without falling back to English.
    if (const QString* text = texts.Find(language))
        return *text;
    return texts.ValueOr(u"English"_s, u""_s);
}

void KynGameContext::Track(const char* eventName) const
{
    Tracking::TrackEvent(eventName, {{u"crosspromo"_s, game.id}});
}

void KynGameContext::OpenPage(bool video, bool playable) const
{
    PopupManager& popups = MarlMain::Instance->PopupManager;
    // The page gets a pointer to this context's game, so the context must outlive its use there.
    popups.OpenPopup(CrossPromoContext::POPUP, MakeOwned<CrossPromoContext>(popups, &game, video, playable));
}

void KynGameContext::OpenStorePage()
{
    Track("KynOpenStore");
    Engine::Instance->OpenURL(StoreUrl);
}

void KynGameContext::OpenPlayable()
{
    Log::Info(u"KynGameContext::OpenPlayable"_s);
    Track("KynOpenPlayable");
    OpenPage(false, true);
}

void KynGameContext::OpenVideo()
{
    Log::Info(u"KynGameContext::OpenVideo"_s);
    Track("KynOpenVideo");
    OpenPage(true, false);
}

} // namespace wrenfall

#include "moc_KynGameContext.cpp"
