/*
 * Passes a workshop's calls on to the in-game root and its views, which are looked up again on
 * each call. Where the root or the view is missing, a notification does nothing and a query gives
 * null, zero or an empty list, so callers need no check of their own beforehand.
 */
#include "shell/hosts/WorkshopScreenAdapter.h"

#include "model/GameModel.h"
#include "screens/meta/MetaContext.h"
#include "screens/meta/friends/FriendEntryContext.h"
#include "screens/meta/friends/FriendsContext.h"
#include "screens/workshop/GameViewContext.h"
#include "screens/workshop/money/MoneyContext.h"
#include "screens/workshop/side/ResearchContext.h"
#include "shell/Ingame.h"

namespace wrenfall {
namespace {

GameViewContext* CoreView() { return Ingame::Instance ? Ingame::Instance->CoreGameViewContext.Get() : nullptr; }

GameViewContext* EventView() { return Ingame::Instance ? Ingame::Instance->EventGameViewContext.Get() : nullptr; }

GameViewContext* ActiveView() { return Ingame::Instance ? Ingame::Instance->GameViewContext.value() : nullptr; }

} // namespace

// The raw pointer shares no ownership: the in-game root keeps the object alive, so fetch it again
// rather than store it.
Options* WorkshopScreenAdapter::Options() { return Ingame::Instance ? Ingame::Instance->Options.get() : nullptr; }

GameModel* WorkshopScreenAdapter::CoreModel() { return Ingame::Instance ? Ingame::Instance->CoreModel.get() : nullptr; }

GameModel* WorkshopScreenAdapter::EventModel()
{
    return Ingame::Instance ? Ingame::Instance->EventModel.get() : nullptr;
}

void WorkshopScreenAdapter::OnMoneyArrived(const GameModel& model, double amount)
{
    // Views are matched by the model's address, so money from the event workshop never shows in
    // the core view. If neither view holds this model, nothing is shown.
    for (GameViewContext* view : {CoreView(), EventView()}) {
        if (view && view->Model.get() == &model)
            view->VisibleMoney->ViewArrived(GameModel::MONEY, amount, true);
    }
}

void WorkshopScreenAdapter::OnPresetLoaded()
{
    if (GameViewContext* view = ActiveView()) {
        view->ReloadPositions();
        view->ResearchContext->RecreateResearchs();
        view->ResearchContext->ReinitAllProducts();
    }
}

void WorkshopScreenAdapter::CheckForNewResearchs()
{
    if (GameViewContext* view = ActiveView())
        view->ResearchContext->CheckForNewResearchs();
}

void WorkshopScreenAdapter::OnTutorialStarted()
{
    if (GameViewContext* view = CoreView())
        view->ShowSidePanel(u"Products"_s);
}

void WorkshopScreenAdapter::DisableCoreView()
{
    if (GameViewContext* view = CoreView())
        view->Disable();
}

double WorkshopScreenAdapter::TimeWarpIncomePerMinute() const
{
    const GameViewContext* view = CoreView();
    // The money view is checked too, as the core view can exist without it.
    return view && view->VisibleMoney ? view->VisibleMoney->TimeWarpIncomePerMinute.value() : 0;
}

std::vector<FriendOutlook> WorkshopScreenAdapter::RefreshFriends()
{
    if (!Ingame::Instance || !Ingame::Instance->MetaContext)
        return {};
    FriendsContext& friends = *Ingame::Instance->MetaContext->FriendsContext;
    // The update comes first because the rows below are copied from the contexts as they stand
    // afterwards.
    friends.Update(0);
    std::vector<FriendOutlook> rows;
    // Today takes the last entry of RecentDays: 3, 5, 8 gives 8, and an empty list gives 0.
    for (const FriendEntryContext* row : friends.Friends)
        rows.push_back({.Name = row->Name,
                        .TimeRemainingNumber = row->TimeRemainingNumber,
                        .CanInvest = row->CanInvest,
                        .CanChangeName = row->CanChangeName,
                        .IsVIPTeaser = row->IsVIPTeaser,
                        .Today = row->Data.RecentDays.empty() ? 0 : row->Data.RecentDays.back()});
    return rows;
}

} // namespace wrenfall
