/*
 * Puts a player into a chosen state by writing the backend's database and settings and the
 * device's files directly. ApplySetup works in three stages: one transaction finds or makes the
 * player, the settings are then changed, and one Edit changes the player. The settings change
 * between the transactions because that replaces the running backend. Inside the Edit the helpers
 * share one Visit, whose Player is stored when the callback returns, and the workshop comes last
 * because it is loaded from that player.
 */
#include "support/PlayerSetup.h"

#include "backend/Content.h"
#include "backend/game/BlueprintTrade.h"
#include "backend/game/EventRuns.h"
#include "backend/game/ExpeditionPlanning.h"
#include "backend/game/FriendshipStore.h"
#include "backend/game/PlayerStore.h"
#include "backend/game/Purse.h"
#include "backend/game/Registration.h"
#include "backend/game/ServerWorkshop.h"
#include "backend/game/StoredSaves.h"
#include "backend/hub/CampaignCalendar.h"
#include "backend/hub/HubAccounts.h"
#include "backend/storage/Database.h"
#include "engine/data/Json.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Preferences.h"
#include "hub/signin/KynAuthProvider.h"
#include "model/SaveWrapping.h"
#include "model/economy/BlueprintRules.h"
#include "support/TestBackend.h"

namespace wrenfall {
namespace {

using namespace backend;

const QString IDENTITY_FILE = u"authdata.dat"_s;
const QString SAVE_FILE = u"save.dat"_s;

/// The second Harvest Fair, so that there has been an event before it.
constexpr qint64 EVENT_TURN = 3;

// An empty optional leaves the target alone, while a given 0 is written: Gems = 0 takes the gems
// away.
template <class T>
void SetIfGiven(auto& target, const std::optional<T>& value)
{
    if (value)
        target = *value;
}

NewPlayer CreateNewcomer(const Call& call)
{
    return CreatePlayer(call, ServerWorkshop({}, true, ServerWorkshop::From::Scratch).Model);
}

/// The device's player, who is made if there is none.
QString Enrol(const Call& call, DataFolder& device)
{
    // The id is the part before the first semicolon, so "p7;abc" gives "p7". It is not looked up
    // here; Edit throws later if the backend has no such player.
    if (const auto identity = device.Read(IDENTITY_FILE))
        return QString::fromUtf8(*identity).section(u';', 0, 0);

    const auto [player, token] = CreateNewcomer(call);
    device.Write(IDENTITY_FILE, Format(u"{0};{1}", player.Id, token).toUtf8());

    const QString account = CreateAccount(call);
    StoreSave(call.Database, account, {player.Id, token, ToText(call.NowSeconds())});
    Preferences preferences(device);
    preferences.SetString(KynAuthProvider::VESSAHUB_USER_ID, account);
    preferences.SetString(KynAuthProvider::VESSAHUB_AUTH_TOKEN, IssueAccountToken(call.Database, account));
    preferences.Save();
    return player.Id;
}

// Merges two equal blueprints of the stage below and keeps both as parts. Stage 3 is made of two
// of stage 2 and so of four plain ones, though each stage is worked out just once and copied. A
// stage of 1 or less gives the plain one back.
OwnedBlueprint AtStage(const OwnedBlueprint& plain, int stage)
{
    if (stage <= 1)
        return plain;
    const OwnedBlueprint part = AtStage(plain, stage - 1);
    return {BlueprintRules::Merge(part, part), {part, part}};
}

void SetBelongings(const Visit& visit, const PlayerSetup& setup)
{
    Player& player = visit.Player;
    SetIfGiven(player.Inventory.PremiumCurrency, setup.Gems);
    SetIfGiven(player.CurrentLore, setup.Lore);
    SetIfGiven(player.AlltimeLore, setup.AlltimeLore);
    for (const auto& [item, count] : setup.Items)
        GrantItem(visit, item, count);
    for (const auto& [type, seconds] : setup.RestingRewards)
        player.CoolDownEndsMs[type] = visit.NowMs + seconds * SECOND_MS;

    // Unlocks the blueprints of products that get a factory. This runs before the wanted ones are
    // granted, so a BlueprintSetup with UpgradeLevel 0 stays at 0.
    for (OwnedBlueprint& blueprint : player.Blueprints.Values()) {
        if (blueprint.UpgradeLevel == 0 && setup.Factories.ValueOr(blueprint.Name) > 0)
            blueprint.UpgradeLevel = 1;
    }
    for (const BlueprintSetup& wanted : setup.Blueprints) {
        for (int made = 0; made < wanted.Count; ++made) {
            OwnedBlueprint& blueprint = GrantBlueprint(player, wanted.Name);
            blueprint = AtStage(blueprint, wanted.Stage);
            blueprint.UpgradeLevel = wanted.UpgradeLevel;
        }
    }
    // VIP points belong to the hub account and not to the player, so they are reached through the
    // account's save.
    if (setup.VipPoints)
        visit.Database.Run("UPDATE accounts SET vip_points = ? WHERE id IN (SELECT account FROM account_saves "
                           "WHERE player = ?)",
                           {ToText(*setup.VipPoints), player.Id});
}

void AddFriend(const Visit& visit, int number, int level)
{
    Player other = CreateNewcomer(visit).Player;
    other.Name = Format(u"Friend {0}", number);
    ChoosePortrait(other, number);
    StorePlayer(visit.Database, other);

    Friendship friendship{
        FriendData::FriendsIdOf(visit.Player.Id, other.Id), visit.NowMs, {visit.Player.Id}, {other.Id}};
    // Each turn adds one day of investment on both sides and moves the start back a day, so three
    // turns give days 0, 1 and 2 and a start three days ago. The cap of 6 keeps a higher
    // FriendshipLevel from prolonging the loop.
    for (int day = 0; friendship.Level() < std::min(level, 6); ++day) {
        friendship.Mine.InvestedDays.push_back(day);
        friendship.Theirs.InvestedDays.push_back(day);
        friendship.StartMs -= DAY_MS;
    }
    StoreFriendship(visit.Database, friendship);
}

EventRun RunOfTurn(const Call& call, qint64 turn)
{
    const ScheduledEvent event = EventOfTurn(call.Settings, turn);
    return {event.Id, event.Number, event.Start * SECOND_MS, event.End * SECOND_MS};
}

// Brings the player's own event in line with the calendar that MoveCalendar has set. An empty list
// of events stands for "None": the event, its workshop and the packs kept under the keys of the
// event products are removed.
void MovePlayersEvent(const Visit& visit)
{
    Player& player = visit.Player;
    if (visit.Settings.Events.isEmpty()) {
        player.Event.reset();
        player.EventGame = {};
        for (const QString& token : Content::Shipped().EventProducts.Keys())
            player.Packs.Remove(token);
        return;
    }

    const EventRun run = RunOfTurn(visit, EVENT_TURN);
    // A run that the player is already in is not begun again; only its times follow the moved
    // calendar, as when the phase goes from "Preview" to "Running".
    if (!player.Event || player.Event->Id != run.Id || player.Event->Number != run.Number)
        BeginEvent(visit, run);
    player.Event->StartMs = run.StartMs;
    player.Event->EndMs = run.EndMs;
}

// The medals are unclaimed because the claimed number is set to 0 beside them. The score belongs
// to the workshop, so this must come before SetWorkshop stores it.
void WinMedals(const Visit& visit, Score& score, int medals)
{
    const EventSettings last = RulesOf({.Id = u"Sky"_s, .Number = 1}).Settings.value();
    visit.Player.ClaimedMedals[last.MedalsName] = 0;
    score.SetEventMedals(last.MedalsName, medals, last.TokenName);
}

void Build(GameModel& workshop, const PlayerSetup& setup)
{
    // The tutorial's guided part ends at level 1, and each further level passes one step.
    using Step = FTUEManager::Step;
    // The level is read from the workshop, so the tutorial's step is set even when the setup names
    // no level. Level 2 gives the second step after LevelUp, and high levels stop at Completed.
    const int level = workshop.Score.Level();
    workshop.FTUEManager.CurrentStep = std::min(Step(static_cast<int>(Step::LevelUp) + level), Step::Completed);
    if (level > 1)
        workshop.ResearchManager.EnsureOneResearchPoint();

    SetIfGiven(workshop.Money, setup.Money);
    SetIfGiven(workshop.VendorCount, setup.Vendors);
    SetIfGiven(workshop.ResearchManager.ResearchPoints, setup.Scientists);
    SetIfGiven(workshop.Score.Favors, setup.Favors);
    for (const auto& [product, factoryLevel] : setup.Factories) {
        const double research = Content::Shipped().Product(product).DiscoveryPrice;
        workshop.GetFactory(product)->SetResearchPointsInvested(research);
        workshop.GetFactory(product)->SetLevel(factoryLevel);
    }
}

/// Carries on from the device's save, and leaves the same workshop there and on the server.
void SetWorkshop(const Visit& visit, const PlayerSetup& setup, DataFolder& device)
{
    const QString& seed = visit.Settings.HashSeed;
    WorkshopRecord& record = visit.Player.CoreGame;
    const auto file = device.Read(SAVE_FILE);
    const UnwrappedSave local =
        UnwrapSave(file ? FromJsonText<SaveWrapper>(*file) : SaveWrapper(), HashForm::Local, seed);
    // The device's save wins over what the server holds. Without a file, or without a workshop in
    // it, the server's record is the starting point.
    if (local.CoreGame)
        StoreWorkshop(record, *local.CoreGame, visit.NowMs);

    SetIfGiven(record.Level, setup.Level);
    SetIfGiven(record.Points, setup.Points);
    ServerWorkshop workshop(visit.Player, true);
    Build(workshop.Model, setup);
    workshop.Reload();
    if (setup.Level)
        PlanExpeditions(workshop.Model, visit.Random);
    if (setup.Medals > 0)
        WinMedals(visit, workshop.Model.Score, setup.Medals);

    StoreWorkshop(record, workshop.Model, visit.NowMs);

    // Declared out here because eventGame may point into it until the save is written.
    std::optional<ServerWorkshop> event;
    if (!setup.EventFactories.IsEmpty()) {
        event.emplace(visit.Player, false, ServerWorkshop::From::Scratch);
        for (const auto& [product, factoryLevel] : setup.EventFactories) {
            FactoryModel& factory = *event->Model.GetFactory(product);
            factory.SetResearchPointsInvested(factory.Template.DiscoveryPrice);
            factory.SetLevel(factoryLevel);
        }
        StoreWorkshop(visit.Player.EventGame, event->Model, visit.NowMs);
    }
    const GameModel* eventGame = event ? &event->Model : local.EventGame.get();
    device.Write(SAVE_FILE, ToJsonText(WrapSave(&workshop.Model, eventGame, seed)).toUtf8());
}

} // namespace

QString ApplySetup(const PlayerSetup& setup, TestBackend& server, DataFolder& device)
{
    QString playerId;
    qint64 now = 0;
    server.Run([&](const Call& call) {
        playerId = Enrol(call, device);
        now = call.NowSeconds();
    });

    if (!setup.Event.isNull())
        server.Configure([&](BackendSettings& settings) { MoveCalendar(settings, setup.Event, now); });
    // "A,B" makes two deals, and a text that is empty but not null clears them.
    if (!setup.Deal.isNull())
        server.Configure(
            [&](BackendSettings& settings) { settings.Deals = setup.Deal.split(u',', Qt::SkipEmptyParts); });

    server.Edit(playerId, [&](const Visit& visit) {
        // The event goes first: for "None" it removes packs, which could otherwise include some
        // that SetBelongings has just granted.
        if (!setup.Event.isNull())
            MovePlayersEvent(visit);
        if (!setup.Deal.isNull())
            visit.Player.PromotionEndMs = 0;
        SetBelongings(visit, setup);
        for (int number = 1; number <= setup.Friends; ++number)
            AddFriend(visit, number, setup.FriendshipLevel);
        SetWorkshop(visit, setup, device);
    });

    // Without its own copies the game waits for the server's before it builds a screen.
    device.Remove(u"meta.dat"_s);
    device.Remove(u"inventory.dat"_s);
    return playerId;
}

void MoveCalendar(BackendSettings& settings, const QString& phase, qint64 nowSeconds)
{
    const EventCalendarRules& rules = Content::Shipped().EventRules;
    settings.Events.clear();
    if (phase == u"None")
        return;

    const Dictionary<int> hoursIntoTurn = {
        {u"Preview"_s, 0}, {u"Running"_s, rules.PreviewHours}, {u"Review"_s, rules.PreviewHours + rules.RunningHours}};
    // Places the start so that the phase began 60 seconds ago. With a preview of 24 hours,
    // "Running" puts the start of turn 3 at 86460 seconds ago, and the calendar's start three
    // whole turns before that.
    settings.CalendarStart = nowSeconds - EVENT_TURN * EventTurnSeconds() - hoursIntoTurn.At(phase) * 3600 - 60;
    for (const QString& id : rules.Events.Keys())
        settings.Events << id;
}

} // namespace wrenfall
