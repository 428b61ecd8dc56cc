#pragma once

#include "backend/game/Player.h"
#include "meta/MetaManager.h"
#include "model/GameModel.h"
#include "shop/PremiumManager.h"
#include "support/TestGame.h"

#include <gmock/gmock.h>

namespace wrenfall {

inline constexpr double HOUR = 3600;
inline constexpr double DAY = 24 * HOUR;

/// The real game, unseen, against the real backend.
class BackendTest : public testing::Test, public TestGame {
protected:
    using Operation = std::function<void(OnServerAnswerCallback)>;

    static MetaManager& Meta() { return *MetaManager::Instance; }
    static GameModel& Core();
    static int Gems() { return PremiumManager::CurrentPremiumCurrency(); }
    static qint64 Lore() { return Meta().GetCurrentLore(); }
    static QString UserId();
    static std::shared_ptr<BoosterPackTemplate> Pack(const QString& item);
    /// The ids of the game's blueprints of one product, oldest first.
    static QStringList BlueprintIds(const QString& product);
    /// An empty record when the game shows no such friend.
    static FriendData FriendNamed(QStringView name);
    /// Taps, sells what no factory needs, and buys the latest factory that the money allows.
    static void TendWorkshop();
    backend::Player Record() { return Server.PlayerRecord(UserId()); }

    void Replay(double secondsAway = 0);

    /// Runs a call that the game waits for, as a screen does, and tells whether it was granted.
    bool Call(const Operation& operation);
    bool Refresh();
    bool Buy(const QString& identifier);
    bool Roll(const QString& gameType, int minRewardIndex);
    bool Reset(const QString& gameType, QStringView bonus = u"None");
    bool Friend(const QString& action, const QString& friendsId, const QString& reward = {});

    /// Lets the queue drain. Then the game and the server must hold the same, and the game must not have complained.
    void ExpectAgreement();

    /// Past the game, but over HTTP. Without headers, it is sent as the device's player.
    HttpResponse Ask(const QByteArray& method, const QString& path, const QByteArray& body = {},
                     std::optional<Dictionary<QString>> headers = {});
    /// Every row of every table.
    QStringList DatabaseDump();

    int timesOutOfSync = 0;

private:
    void WatchSync();
};

} // namespace wrenfall
