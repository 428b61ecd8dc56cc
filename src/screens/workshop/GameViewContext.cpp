/*
 * Assembles one workshop's screen from its model and steps it frame by frame. The constructor
 * picks the colours for a core or an event workshop, then builds the board and after it the
 * panels. Update steps units, panels and money in that order, but rests while the meta tab is
 * active. Some panels are handed the view itself and reach their neighbours through it. A change
 * of language or a server copy leaves the view standing: the first replaces the achievements, the
 * second reloads score, money and positions.
 */
#include "screens/workshop/GameViewContext.h"

#include "config/Constants.h"
#include "model/GameModel.h"
#include "screens/meta/MetaContext.h"
#include "screens/meta/achievements/AchievementCategoryEntry.h"
#include "screens/meta/achievements/AchievementsContext.h"
#include "screens/meta/achievements/TrophiesContext.h"
#include "screens/shop/speed/BonusSelectionContext.h"
#include "screens/workshop/FTUEContext.h"
#include "screens/workshop/PopupContext.h"
#include "screens/workshop/levelup/MoveAlongContext.h"
#include "screens/workshop/money/MoneyContext.h"
#include "screens/workshop/offline/OfflinePopupContext.h"
#include "screens/workshop/side/AutoBuildContext.h"
#include "screens/workshop/side/MultiplierContext.h"
#include "screens/workshop/side/ResearchContext.h"
#include "screens/workshop/side/VendorContext.h"
#include "screens/workshop/worldmap/WorldmapContext.h"
#include "shell/Ingame.h"

#include <cmath>

namespace wrenfall {
namespace {

constexpr QColor CORE_PRIMARY_COLOR(141, 75, 78);
constexpr QColor EVENT_PRIMARY_COLOR(62, 39, 35);
// The secondary colours are the primary ones at alpha 227 of 255, so what lies behind shows
// through a little.
constexpr QColor CORE_SECONDARY_COLOR(141, 75, 78, 227);
constexpr QColor EVENT_SECONDARY_COLOR(62, 39, 35, 227);
constexpr QColor CORE_BOARD_COLOR(129, 212, 250);
constexpr QColor EVENT_BOARD_COLOR(204, 255, 144);
constexpr QColor UKRAINE_BOARD_COLOR1(0, 87, 183);
constexpr QColor UKRAINE_BOARD_COLOR2(255, 215, 0);

/// Each of the two colours has the board for this long, and fades into the other at the end.
constexpr float COLOR_SECONDS = 30;
constexpr float FADE_SECONDS = 0.3f;

// Weight 0 gives `from` and weight 1 gives `to`. Alpha is not blended: the result is opaque.
QColor Blend(const QColor& from, const QColor& to, float weight)
{
    return QColor::fromRgbF(std::lerp(from.redF(), to.redF(), weight), std::lerp(from.greenF(), to.greenF(), weight),
                            std::lerp(from.blueF(), to.blueF(), weight));
}

} // namespace

GameViewContext::GameViewContext(std::shared_ptr<GameModel> model) : Model(std::move(model))
{
    Version = Constants::Instance->GetString(Constants::Type::Version);
    ChooseLook();
    BuildBoard();
    BuildPanels();
}

void GameViewContext::ChooseLook()
{
    const bool isCore = Model->IsCore();
    HudPrimaryColor = isCore ? CORE_PRIMARY_COLOR : EVENT_PRIMARY_COLOR;
    HudSecondaryColor = isCore ? CORE_SECONDARY_COLOR : EVENT_SECONDARY_COLOR;
    BoardColor = isCore ? CORE_BOARD_COLOR : IsUkraineMode() ? UKRAINE_BOARD_COLOR1 : EVENT_BOARD_COLOR;
    BundleName = isCore ? u"BaseProducts"_s : u"EventProducts"_s;
}

void GameViewContext::BuildPanels()
{
    AutoBuildContext.Emplace(*Model, *this);
    VendorContext.Emplace(*Model);
    ResearchContext.Emplace(*Model, *this);
    AchievementsContext.Emplace(*Model);
    MultiplierContext.Emplace(Model->BonusManager, *this);
    OfflinePopupContext.Emplace(*Model);
    // The meta context must exist before any workshop's view is built, since its purchase popup is
    // dereferenced here.
    MoveAlongContext.Emplace(*Model, *Ingame::Instance->MetaContext->IAPPopupContext);
    PopupContext.Emplace(*Model, *this);
    BonusSelectionContext.Emplace(*Model);
    WorldmapContext.Emplace(*this);
    FTUEContext.Emplace(Model->FTUEManager);
    // The core workshop's view is built first.
    TrophiesContext =
        Model->IsCore() ? &ownTrophies.Emplace(*Model) : Ingame::Instance->CoreGameViewContext->TrophiesContext.value();
}

void GameViewContext::Update(float elapsed)
{
    if (Ingame::Instance->ActiveGameTab.value() == Ingame::META_TAB) {
        // Noted before leaving, because the factories miss this frame's step.
        boardRested = true;
        return;
    }
    UpdateUnits(elapsed);
    UpdatePanels(elapsed);
    UpdateMoney(elapsed);
    // Both kinds of workshop build a world map, but only the core one's is stepped.
    if (Model->IsCore())
        WorldmapContext->Update(elapsed);
    // Comes after the panels, so that it sees the tutorial's state of this frame. A deselection
    // during that stage lasts until the next Update at most.
    if (!HasSelection() && FTUEContext->HideEverythingButFactorySelection)
        Select(0);
    if (IsUkraineMode())
        CycleBoardColor(elapsed);
}

void GameViewContext::UpdatePanels(float elapsed)
{
    AutoBuildContext->Update(elapsed);
    VendorContext->Update(elapsed);
    ResearchContext->Update(elapsed);
    BonusSelectionContext->Update(elapsed);
    MultiplierContext->Update(elapsed);
    OfflinePopupContext->Update(elapsed);
    MoveAlongContext->Update(elapsed);
    AchievementsContext->Update(elapsed);
    // Steps after MoveAlongContext, whose EnoughXP decides whether the level-up screen opens by
    // itself.
    PopupContext->Update(elapsed);
    FTUEContext->Update(elapsed);
}

void GameViewContext::SetSidePanelTab(const QString& tab)
{
    SidePanelTab = tab;
    MultiplierContext->DeselectMultiplier();
    // The namespace is needed: inside the class the plain name means the child member, not the
    // type.
    if (wrenfall::ResearchContext::ListsProducts(tab))
        ResearchContext->RefreshEntries();
}

void GameViewContext::ShowSidePanel(const QString& tab)
{
    SetSidePanelTab(tab);
    // The tab is set first, so that the panel already has its new content when it unfolds.
    Pulse(RevealSidePanel);
}

bool GameViewContext::IsUkraineMode() const
{
    // The name match is case-sensitive, and the remote switch is asked only for an event that
    // passes it.
    return Model->GameType == EVENT_GAME && Model->EventName.contains(u"Freedom")
        && Constants::Instance->GetRemoteBool(u"UkraineFreedom"_s, true, false);
}

void GameViewContext::CycleBoardColor(float elapsed)
{
    boardColorTimer = std::fmod(boardColorTimer + elapsed, 2 * COLOR_SECONDS);
    const float secondsLeft = COLOR_SECONDS - std::fmod(boardColorTimer, COLOR_SECONDS);
    // Stays 0 until the last 0.3 seconds of a half, then rises to 1. With 29.9 on the timer 0.1
    // seconds are left, which gives about 0.67; with 10 on it the negative result is cut to 0. In
    // the second half the weight runs backwards, so both changes of colour join without a jump.
    const float faded = std::max(1 - secondsLeft / FADE_SECONDS, 0.0f);
    BoardColor = Blend(UKRAINE_BOARD_COLOR1, UKRAINE_BOARD_COLOR2, boardColorTimer < COLOR_SECONDS ? faded : 1 - faded);
}

void GameViewContext::RecreateAchievementsContext()
{
    // A category on show stays open in the new texts.
    const AchievementCategoryEntry* shown =
        AchievementsContext ? AchievementsContext->SelectedAchievementType.value() : nullptr;
    // Copied as text, since the entry belongs to the context that is about to be replaced.
    const QString category = shown ? shown->Category.value() : QString();
    // The ranks reached before the switch and not yet announced are announced in the new words.
    auto next = MakeOwned<wrenfall::AchievementsContext>(*Model);
    if (AchievementsContext)
        next->TakeOverNews(*AchievementsContext);
    wrenfall::AchievementsContext& made = *next;
    // Only now may the old context go: its news has been taken over. `made` still refers to the
    // new one after the move.
    AchievementsContext.Reset(std::move(next));
    for (AchievementCategoryEntry* entry : made.CategoryEntries) {
        if (!category.isNull() && entry->Category.value() == category)
            made.OnOpenSubAchievements(entry);
    }
}

void GameViewContext::OnModelReplaced()
{
    // The view outlives the replacement, so whatever it or the score derived from the old state is
    // refreshed here.
    Model->Score.InitScores();
    VisibleMoney->ReloadMoney();
    ReloadPositions();
    // What the server's copy had reached is no news; a level-up screen takes care of it by itself.
    if (!PopupContext->MoveAlongPopup)
        AchievementsContext->DismissAchievements();
}

} // namespace wrenfall

#include "moc_GameViewContext.cpp"
