#pragma once

#include "engine/data/Dictionary.h"
#include "engine/data/Record.h"

#include <optional>
#include <vector>

namespace wrenfall {

class DataFolder;
class TestBackend;

namespace backend {
struct BackendSettings;
}

struct BlueprintSetup {
    QString Name;
    /// Above 1, it is merged from new ones and so can be split.
    int Stage = 1;
    int UpgradeLevel = 1;
    int Count = 1;

    JSON_FIELDS(REQUIRED_FIELD(Name), FIELD(Stage), FIELD(UpgradeLevel), FIELD(Count))
};

/// A later state for a registered player, without the play that leads there. What is left out stays as it is.
struct PlayerSetup {
    /// Also moves the tutorial on, and from level 6 brings expeditions.
    std::optional<int> Level = {};
    std::optional<int> Points = {};
    std::optional<double> Money = {};
    /// Levels by product. Each is researched, and its blueprint unlocked.
    Dictionary<int> Factories = {};
    std::optional<int> Vendors = {};
    std::optional<int> Scientists = {};
    std::optional<int> Favors = {};

    std::optional<int> Gems = {};
    std::optional<qint64> Lore = {};
    std::optional<qint64> AlltimeLore = {};
    /// Added: items, tokens and upgrades by their names in the catalogue.
    Dictionary<int> Items = {};
    /// Added to the one that each regular product starts with.
    std::vector<BlueprintSetup> Blueprints = {};
    /// Added: so many made-up players, whose friendships are at `FriendshipLevel`.
    int Friends = 0;
    int FriendshipLevel = 0;
    /// Seconds by reward type of a friend's board ("Income", "Gems", ...) until it can be rolled again.
    Dictionary<int> RestingRewards = {};
    std::optional<int> VipPoints = {};

    /// "None", or the phase in which the Harvest Fair has just arrived: "Preview", "Running" or "Review".
    QString Event = {};
    /// Won in the event before, and ready to be claimed.
    int Medals = 0;
    /// Levels by product in a workshop of the current event, which the player has joined.
    Dictionary<int> EventFactories = {};
    /// The promotion of every day, such as "TimeWarpSale"; empty for none.
    QString Deal = {};

    JSON_FIELDS(FIELD(Level), FIELD(Points), FIELD(Money), FIELD(Factories), FIELD(Vendors), FIELD(Scientists),
                FIELD(Favors), FIELD(Gems), FIELD(Lore), FIELD(AlltimeLore), FIELD(Items), FIELD(Blueprints),
                FIELD(Friends), FIELD(FriendshipLevel), FIELD(RestingRewards), FIELD(VipPoints), FIELD(Event),
                FIELD(Medals), FIELD(Deal), FIELD(EventFactories))
};

/// Brings the server and the device's files to that state, while the game is not running. A device without a player
/// gets one first, with a hub account and past the guided part of the tutorial. Returns the player's id.
QString ApplySetup(const PlayerSetup& setup, TestBackend& server, DataFolder& device);

/// Shifts the hub's calendar as `PlayerSetup::Event` says.
void MoveCalendar(backend::BackendSettings& settings, const QString& phase, qint64 nowSeconds);

} // namespace wrenfall
