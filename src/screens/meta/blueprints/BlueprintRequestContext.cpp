/*
 * Runs the weekly request for a booster pack. Each update reads the timer of the core workshop,
 * and once it has run out and the VIP rank suffices, the request opens. Asking writes a promotion
 * entry into the core model, moves the timer a week on and saves; the answer to the save either
 * refreshes the meta data or takes the request back. Timer and entry live in the core model, and
 * the properties here mirror them for the screen.
 */
#include "screens/meta/blueprints/BlueprintRequestContext.h"

#include "engine/Log.h"
#include "loca/LocaHelper.h"
#include "meta/MetaManager.h"
#include "model/GameModel.h"
#include "shell/DrelMain.h"
#include "shell/Ingame.h"
#include "shop/PremiumManager.h"

namespace wrenfall {
namespace {

/// Seconds between two refreshes of the timer's texts.
constexpr float REFRESH_SECONDS = 1;

GameModel* CoreModel() { return Ingame::Instance ? Ingame::Instance->CoreModel.get() : nullptr; }

} // namespace

void BlueprintRequestContext::Update(float elapsed)
{
    GameModel* core = CoreModel();
    if (!core)
        return;
    VipRank = PremiumManager::GetVIPRank();
    HasRequestRank = VipRank > HIGHEST_WAITING_RANK;
    FollowPackEvents();

    const double left = core->Score.GetTimeToTimer(core->TimeToNewBooster);
    refreshCountdown -= elapsed;
    if (refreshCountdown <= 0) {
        TimeValue = LocaHelper::AsTimeString(left);
        TimeAmount = static_cast<int>(left);
        refreshCountdown = REFRESH_SECONDS;
        // Moves with the texts, so it can trail the timer by up to a second.
        TimerExpired = left <= 0;
    }
    // Update raises this flag but does not lower it; RequestPack does.
    if (VipRank > HIGHEST_WAITING_RANK && TimerExpired)
        RequestAvailable = true;
}

/// The shop keeps the list of events whose packs a VIP may ask for; until it has one, the trophy room's events are it.
void BlueprintRequestContext::FollowPackEvents()
{
    GameModel* core = CoreModel();
    AchievementsValues& achievements = core->Score.Achievements;
    // A list that is emptied later is not filled again for the same core model. Comparing through
    // the weak pointer keeps a new model at a reused address from passing for the old one.
    if (achievements.AvailableBoosterPacks.empty() && filledFor.lock().get() != core) {
        filledFor = Ingame::Instance->CoreModel;
        achievements.ManageEventsList();
        achievements.AvailableBoosterPacks = achievements.ActiveEvents;
    }
    QStringList names;
    for (const DrelEvent& event : achievements.AvailableBoosterPacks)
        names << event.Name;
    if (names != PackEvents.value()) {
        PackEvents = names;
        SetChosenPack();
    }
}

void BlueprintRequestContext::SetActiveSetIndex(int index)
{
    ActiveSetIndex = index;
    SetChosenPack();
}

void BlueprintRequestContext::SetChosenPack()
{
    const GameModel* core = CoreModel();
    if (!core || core->Score.Achievements.AvailableBoosterPacks.empty())
        return;
    const std::vector<DrelEvent>& events = core->Score.Achievements.AvailableBoosterPacks;
    const int index = ActiveSetIndex;
    // An index outside the list leaves the former choice standing.
    if (index >= 0 && index < std::ssize(events))
        ChoosenEvent = events[static_cast<std::size_t>(index)].Name;
}

void BlueprintRequestContext::RequestPack()
{
    GameModel* core = CoreModel();
    if (!core || !RequestAvailable || ChoosenEvent.value().isEmpty())
        return;
    const double start = core->Score.GetCurrentTime();
    // SetTimer moves the timer and returns its new end, so the entry and the countdown share one
    // end time.
    core->PremiumBoosterPack = PromotionEntry(start, SetTimer(REQUEST_DAYS), ChoosenEvent);
    Log::Info(u"Request booster pack "_s + core->PremiumBoosterPack);
    RequestAvailable = false;
    // Forces the refresh inside Update. Otherwise TimerExpired would still be true from before,
    // and Update would open the request again at once.
    refreshCountdown = 0;
    Update(1);
    DrelMain::Instance->Save(true, Guarded([this](bool success) { OnSaved(success); }));
}

void BlueprintRequestContext::OnSaved(bool success)
{
    if (success) {
        MetaManager::Instance->Refresh();
        return;
    }
    // The timer goes back to now and the entry is cleared, so that a later save does not carry a
    // request the player was told had failed.
    RequestAvailable = true;
    SetTimer(0);
    if (GameModel* core = CoreModel())
        core->PremiumBoosterPack = QString();
    refreshCountdown = 0;
    Update(1);
}

void BlueprintRequestContext::OpenVIPOverlay()
{
    if (VipRank <= HIGHEST_WAITING_RANK)
        PremiumManager::OpenVIPOverlay();
}

double BlueprintRequestContext::SetTimer(int days)
{
    GameModel* core = CoreModel();
    if (!core)
        return 0;
    return core->TimeToNewBooster = core->Score.SetTimerInDays(days);
}

QString BlueprintRequestContext::PromotionEntry(double start, double end, const QString& eventName)
{
    // Start 1000, end 605800 and "Summer" give "1000-605800-summer_1_booster-8"; the 'f' format
    // with 0 digits keeps exponents and fractions out.
    return Format(u"{0}-{1}-{2}_1_booster-8", QString::number(start, 'f', 0), QString::number(end, 'f', 0),
                  eventName.toLower());
}

} // namespace wrenfall

#include "moc_BlueprintRequestContext.cpp"
