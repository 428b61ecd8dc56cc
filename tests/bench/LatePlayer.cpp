#include "bench/LatePlayer.h"

#include "backend/Backend.h"
#include "model/GameModel.h"
#include "shell/Ingame.h"
#include "support/TestGame.h"

#include <QDateTime>
#include <QDirIterator>

#include <functional>

namespace wrenfall {
namespace {

constexpr qint64 HOUR_MS = 3600 * 1000;

/// Played in this process against a backend of its own, which is then stopped so that its database can be copied.
QTemporaryDir MakeDataFolder(const PlayerSetup& player, const std::function<void(GameModel&)>& arrange)
{
    QTemporaryDir made = NewTestFolder();
    TestGame game;
    // The program starts on the system's clock, which must find the save in its past.
    game.Clock.SetNowMs(QDateTime::currentMSecsSinceEpoch() - HOUR_MS);
    game.PlayAs(player);
    arrange(*Ingame::Instance->CoreModel);
    game.Pass(60);
    game.Quit();
    game.Server.Down();

    CopyFolder(game.Folder.path(), made.path());
    const QString database = game.Server.DatabasePath();
    for (const QString& suffix : {u""_s, u"-wal"_s, u"-shm"_s}) {
        if (QFileInfo::exists(database + suffix))
            QFile::copy(database + suffix, made.filePath(backend::Backend::DATABASE_FILE + suffix));
    }
    return made;
}

QTemporaryDir CopyOf(const QTemporaryDir& folder)
{
    QTemporaryDir copy = NewTestFolder();
    CopyFolder(folder.path(), copy.path());
    return copy;
}

/// The chain ends in bows: every vendor there sells what the whole chain makes.
void SellEveryBow(GameModel& workshop)
{
    int placed = 0;
    for (const FactoryModel& factory : workshop.Factories)
        placed += factory.PlacedVendors();
    workshop.AvailableVendors = workshop.VendorCount.Value() - placed;
    workshop.GetFactory(u"Bow"_s)->IncreaseVendors(workshop.AvailableVendors);
}

} // namespace

PlayerSetup LatePlayer()
{
    return {.Level = 30,
            .Money = 1e12,
            .Vendors = 200,
            .Gems = 5000,
            .Blueprints = {{u"Wood"_s, 3, 5, 4},
                           {u"Bow"_s, 2, 3, 3},
                           {u"Copper Ingots"_s, 1, 2, 5},
                           {u"Plastic"_s, 1, 4, 2},
                           {u"Field Radio"_s, 1, 1, 2}}};
}

void BuildEveryFactory(GameModel& workshop)
{
    for (FactoryModel& factory : workshop.Factories) {
        workshop.ResearchManager.FactoryResearched(factory);
        if (!factory.IsBuilt())
            factory.Upgrade(50, 0);
        factory.IncreaseVendors(1);
    }
}

QTemporaryDir CopyOfLateDataFolder()
{
    static const QTemporaryDir late = MakeDataFolder(LatePlayer(), BuildEveryFactory);
    return CopyOf(late);
}

QTemporaryDir CopyOfPlayedDataFolder()
{
    static const QTemporaryDir played =
        MakeDataFolder({.Level = 8,
                        .Money = 5e4,
                        .Factories = {{u"Wood"_s, 60}, {u"Club"_s, 45}, {u"Arrows"_s, 40}, {u"Bow"_s, 30}},
                        .Vendors = 20,
                        // Enough to invest in a friend again each round, and a second wood blueprint to merge with.
                        .Gems = 5000,
                        .Blueprints = {{u"Wood"_s}}},
                       [](GameModel& workshop) { SellEveryBow(workshop); });
    return CopyOf(played);
}

} // namespace wrenfall
