/*
 * Decides which popups of a workshop are open, from taps and from conditions checked in every
 * Update. An offline summary goes first, then a level-up that has become possible, then a reward
 * still held. The level-up screen may bring the world map along, and mapCameWithLevelUp remembers
 * this, so that putting the level-up off also removes the map.
 */
#include "screens/workshop/PopupContext.h"

#include "config/Constants.h"
#include "meta/MetaManager.h"
#include "model/GameModel.h"
#include "screens/meta/MetaContext.h"
#include "screens/meta/achievements/AchievementsContext.h"
#include "screens/shop/items/ItemShopContext.h"
#include "screens/shop/items/PremiumTabContext.h"
#include "screens/workshop/GameViewContext.h"
#include "screens/workshop/levelup/MoveAlongContext.h"
#include "shell/Ingame.h"

#include <utility>

namespace wrenfall {
namespace {

constexpr float AUTO_LEVEL_UP_DELAY = 5;
/// Whoever has raised the lore rate knows where the level-up button is.
constexpr int BEGINNERS_POINTS_TO_LORE = 10;

} // namespace

PopupContext::PopupContext(GameModel& model, GameViewContext& view)
    : model(model), view(view), worldmapEnabled(Constants::Instance->GetRemoteBool(u"Worldmap"_s, false, false))
{
    // The subscription ends when the notifier is destroyed, hence the member that holds it.
    speedBoostOpens = SpeedBoostPopup.Property().addNotifier([] {
        const MetaContext* meta = Ingame::Instance ? Ingame::Instance->MetaContext.Get() : nullptr;
        if (meta && meta->ItemShopContext)
            meta->ItemShopContext->SpeedBoosterTab->ShowEntries();
    });
}

void PopupContext::Update(float elapsed)
{
    timeSinceStartOrReset += elapsed;

    // While the model holds offline data, a summary that is merely switched off opens again;
    // OnCloseAllPopups clears the data.
    if (model.LastOfflineData && !ShowOfflineSummary && IsPlayed()) {
        Worldmap = false;
        OpenOfflineSummary();
    }
    if (IsLevelUpDue()) {
        // Used up even if the screen is already open, so it comes up this way once per view.
        autoLevelUpShown = true;
        if (!MoveAlongPopup)
            OnLevelup(true);
    }
    // An event's held reward also blocks the board again in every frame.
    if (IsRewardHeld() && (!MoveAlongPopup || !model.IsCore()))
        MoveAlongPopup = true;

    // The offline data stays, so the summary comes back with the board.
    if (ShowOfflineSummary && Ingame::Instance->IsInMetaTab())
        ShowOfflineSummary = false;
}

/// The board is on screen, and not that of an event that has ended.
bool PopupContext::IsPlayed() const
{
    if (Ingame::Instance->IsInMetaTab())
        return false;
    // There may be no active event, which counts as not played, as does one with 0 time left.
    const auto event = MetaManager::Instance->GetActiveEvent();
    return model.IsCore() || (event && event->TimeToEnd > 0);
}

bool PopupContext::IsLevelUpDue() const
{
    if (autoLevelUpShown || BlockGameInput || timeSinceStartOrReset <= AUTO_LEVEL_UP_DELAY || !IsPlayed())
        return false;
    // The event can be dereferenced because IsPlayed has just confirmed that an event workshop has
    // one.
    const bool resetsEnabled = model.IsCore() || MetaManager::Instance->GetActiveEvent()->Rules().ResetsEnabled;
    return resetsEnabled && model.FTUEManager.FTUECompleted()
        && MetaManager::Instance->GetPointsToLore() <= BEGINNERS_POINTS_TO_LORE && view.MoveAlongContext->EnoughXP;
}

bool PopupContext::IsRewardHeld() const
{
    const MetaManager& meta = *MetaManager::Instance;
    // Index 0 is already a reward; a negative one means that none is held.
    return (model.IsCore() ? meta.GetCoreRewardIndex() : meta.GetEventRewardIndex()) >= 0;
}

void PopupContext::OnLevelup(bool wasAutoOpen)
{
    LevelUpOpenedByItself = wasAutoOpen;
    view.MoveAlongContext->ShowRewardPanel = true;
    view.MoveAlongContext->ShowHelpText = false;
    view.MoveAlongContext->ShowEmptyRollWarning = false;
    if (worldmapEnabled && model.IsCore()) {
        // Must be read before the map is opened. A map that was open already is not marked, and so
        // survives "Not now".
        mapCameWithLevelUp = !Worldmap;
        Worldmap = true;
    }
    MoveAlongPopup = true;
}

void PopupContext::OnPutOffLevelUp()
{
    MoveAlongPopup = false;
    // Reading the mark also clears it, so a map opened later by the player is not closed by a
    // stale one.
    if (std::exchange(mapCameWithLevelUp, false))
        Worldmap = false;
}

void PopupContext::OnLevelupFromMap()
{
    LevelUpOpenedByItself = false;
    mapCameWithLevelUp = false;
    // Unlike OnLevelup, this leaves the reward panel and the help text as they are.
    view.MoveAlongContext->ShowEmptyRollWarning = false;
    MoveAlongPopup = true;
}

void PopupContext::OnOpenAchievements()
{
    // It opens on the overview, whichever category was looked at last.
    Ingame::Instance->ActiveView().AchievementsContext->OnOpenSubAchievements(nullptr);
    AchievementsPopup = true;
}

void PopupContext::OnOpenBonusSelection() { Ingame::Instance->MetaContext->OnItemShopClicked(); }

void PopupContext::OnCloseAllPopups()
{
    if (ShowOfflineSummary)
        model.ClearOfflineData();
    // The first call takes away the level-up screen and leaves the map; a second one closes the
    // map.
    if (Worldmap && MoveAlongPopup) {
        MoveAlongPopup = false;
        mapCameWithLevelUp = false;
        return;
    }
    for (BlockingFlag* popup :
         {&ShowOfflineSummary, &SpeedBoostPopup, &GoalsPopup, &TrophiesPopup, &AchievementsPopup, &MoveAlongPopup})
        *popup = false;
    Worldmap = false;
    mapCameWithLevelUp = false;
}

bool PopupContext::HandleBackButton()
{
    // The map is asked for separately because it is a plain flag, not one of the blocking popups.
    if (!BlockGameInput && !Worldmap)
        return false;
    OnCloseAllPopups();
    return true;
}

} // namespace wrenfall

#include "moc_PopupContext.cpp"
