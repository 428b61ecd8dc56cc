#pragma once

#include "engine/Singleton.h"
#include "engine/data/Dictionary.h"
#include "engine/time/Routine.h"

#include <QStringList>

namespace wrenfall {

/// The build constants, and the values that the remote configuration can change without an update.
/// The text asset "Consts" holds the defaults of both.
class Constants : public Singleton<Constants> {
public:
    enum class Type {
        Version,
        HiddenVersion,
        GamePrefix,
        IAPEnabled,
        AdsAppKey,
        SupportMail,
        EventBundleVersion,
        IOSAppId,
        UseCloudSave,
        TransactionsVersion,
    };

    /// Starts the first fetch.
    Constants();

    /// None when the constant is missing.
    QString Get(Type type) const;
    QString GetString(Type type) const { return Get(type); }
    /// Throws `Error` when the constant is missing or no bool.
    bool GetBool(Type type) const;
    QString GetFullVersion() const;

    /// A remote value is read in one of three ways:
    /// - (true, false): live, as the service has it now;
    /// - (true, true): live, and from now on fixed for this player, which is reported;
    /// - (false, any): as it was fixed for this player.
    /// The default stands in for what is not there, and without a default it is none, 0 or false.
    QString GetRemoteString(const QString& param, bool newUser, bool sendEvent);
    double GetRemoteDouble(const QString& param, bool newUser, bool sendEvent);
    qint64 GetRemoteLong(const QString& param, bool newUser, bool sendEvent);
    bool GetRemoteBool(const QString& param, bool newUser, bool sendEvent);
    /// The default, split at commas. The service has no say in it.
    QStringList GetRemoteList(const QString& param) const;

    void RefreshRemoteConfig();

    /// Moves whenever a live read may answer otherwise than before, and differs between two instances. A read of what
    /// was fixed for this player follows the preferences instead.
    quint64 Changes() const { return changes; }

    /// The first fetch has ended, well or not.
    bool Ready = false;
    /// Counts the successful refreshes.
    int Version = 0;
    /// Sends the analytics event of that name with its one parameter, "Variant".
    std::function<void(const QString& eventName, const QString& variant)> TrackVariant;

private:
    template <class T>
    T GetRemote(const QString& param, bool newUser, bool sendEvent);
    void Fix(const QString& param, const QString& stored, const QString& variant);

    Routine FetchFirst();
    Routine FetchAgain();
    Task<bool> FetchAndActivate();

    void Changed();

    Dictionary<QString> constDic;
    Dictionary<QString> remoteValues;
    quint64 changes = 0;
    /// Decided by the first fetch alone, so that a session never changes sides halfway.
    bool remoteConfigInitialized = false;
    Routines routines;
};

} // namespace wrenfall
