/*
 * Watches the remaining speed boost of a workshop and opens the video popup when it falls through
 * the threshold. Each update refreshes the entry, then compares the time left with the last one
 * recorded.
 */
#include "screens/shop/speed/BonusSelectionContext.h"

#include "engine/Engine.h"
#include "model/GameModel.h"
#include "screens/meta/MetaContext.h"
#include "screens/shop/speed/BonusEntry.h"
#include "screens/workshop/GameViewContext.h"
#include "screens/workshop/PopupContext.h"
#include "shell/Ingame.h"

namespace wrenfall {

BonusSelectionContext::BonusSelectionContext(GameModel& model) : model(model)
{
    // The entry must exist before the first Update, which dereferences it.
    BonusEntry& speed = SpeedEntry.Emplace(*this, model, *Ingame::Instance->MetaContext->IAPPopupContext, SPEED_BONUS);
    speed.setObjectName(u"SpeedEntry"_s);
    RemainingTimeEntries.Add(&speed);
    Update(0);
}

BonusSelectionContext::~BonusSelectionContext() = default;

void BonusSelectionContext::Update(float /*elapsed*/)
{
    SpeedEntry->Update();
    const auto seconds = static_cast<float>(model.BonusManager.GetRemainingBonusTime(SPEED_BONUS));
    const float previous = lastRemainingSpeedTime;
    const GameViewContext* shown = Ingame::Instance->GameViewContext;
    // Behind the world map the fall waits, and the popup opens once the map is closed.
    if (!shown || shown->PopupContext->Worldmap)
        return;
    // Recorded only past the map check: a fall from 721 to 719 behind the map still compares
    // against 721 once it closes.
    lastRemainingSpeedTime = seconds;
    // Only the crossing counts, so a boost that starts at 300 opens nothing. A crossing while
    // MayOpenByItself refuses is used up, as the new time is already recorded.
    if (previous >= SPEED_REMAINING_TIME_THRESHOLD && seconds < SPEED_REMAINING_TIME_THRESHOLD && MayOpenByItself())
        shown->PopupContext->OnVideoIconClicked();
}

bool BonusSelectionContext::MayOpenByItself() const
{
    const Ingame& ingame = *Ingame::Instance;
    return !ingame.ActiveView().PopupContext->BlockGameInput && !model.LastOfflineData
        && Engine::Instance->Clock.RunningSeconds() > QUIET_START && ingame.ActiveGameTab.value().endsWith(u"Game");
}

} // namespace wrenfall

#include "moc_BonusSelectionContext.cpp"
