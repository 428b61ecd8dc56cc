#pragma once

#include "config/Constants.h"
#include "host/StorageHost.h"
#include "meta/MetaManager.h"
#include "save/BaseStorage.h"
#include "save/UnbiasedTime.h"
#include "shop/PremiumManager.h"
#include "support/TestEngine.h"

namespace wrenfall {

/// The running game as the storage sees it, in plain fields.
struct FakeStorageHost : StorageHost {
    bool IsGameRunning() const override { return Running; }
    bool IsSuspended() const override { return Suspended; }
    std::shared_ptr<GameModel> CoreModel() const override { return Core; }
    std::shared_ptr<GameModel> EventModel() const override { return Event; }
    std::shared_ptr<Options> PlayerOptions() const override { return Settings; }
    bool ShowTransactionMessage(const QString& phrase) override
    {
        if (Running)
            Messages.append(phrase);
        return Running;
    }
    QString CurrentPromos() const override { return Promos; }
    QString Username() const override { return Name; }
    QString UsernameForFriends() const override { return u"Wren"_s; }
    QString DeviceId() const override { return u"device"_s; }
    QString HubUserId() const override { return HubUser; }
    void DeleteUser() override { UserDeleted = true; }

    bool Running = true;
    bool Suspended = false;
    bool UserDeleted = false;
    std::shared_ptr<GameModel> Core;
    std::shared_ptr<GameModel> Event;
    std::shared_ptr<Options> Settings = std::make_shared<Options>();
    QString Promos = u"?events="_s;
    QString Name;
    QString HubUser;
    QStringList Messages;
};

/// The storage and its two managers on a `TestEngine`, with a signed-in user and a working network clock.
/// The game server answers nothing until a test scripts it.
class TestStorage : public TestEngine {
public:
    static inline const QString TOKEN = u"secret-of-the-user"_s;

    TestStorage();

    /// Ends the services without a last word, and starts them on the same files. No frame has run yet.
    void Restart(double secondsAway = 0);

    /// A workshop that is known by its money.
    static std::shared_ptr<GameModel> Workshop(double money);
    /// A meta answer with 100 lore and these further members, each followed by a comma.
    static QByteArray MetaJson(const QByteArray& members = {});
    /// A wrapper's JSON as the server hands it out, the core workshop stored 6 s ago.
    QByteArray ServerSave(const GameModel* core, const GameModel* event = nullptr) const;

    BaseStorage& Storage() { return services->Storage; }
    MetaManager& Meta() { return services->Meta; }

    FakeStorageHost Host;

private:
    struct Services {
        explicit Services(StorageHost& host) : Storage(host), Meta(host) {}

        wrenfall::Constants Constants;
        UnbiasedTime Time;
        BaseStorage Storage;
        PremiumManager Premium;
        MetaManager Meta;
    };

    std::optional<Services> services;
};

} // namespace wrenfall
