#pragma once

#include "engine/binding/Context.h"
#include "model/GameModel.h"

Q_MOC_INCLUDE("screens/workshop/offline/OfflineBoostReward.h")

namespace wrenfall {

class OfflineBoostReward;

/// The welcome back of one workshop: what it made while the game was closed, or during a time warp. After a real
/// absence of more than a minute a video doubles all of it.
class OfflinePopupContext : public wrenfall::Context {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    BOUND_CHILD(OfflineBoostReward, StartBoost)
    /// A phrase key.
    BOUND(QString, HeaderLocaKey, u"WelcomeBack"_s)
    BOUND(QString, TimeSinceLastSession, u""_s)
    BOUND(QString, ProducedItems, u""_s)
    BOUND(QString, SoldItemsByVendors, u""_s)
    BOUND(QString, VendorRevenue, u""_s)
    // The same, doubled.
    BOUND(QString, DoubleTime, u""_s)
    BOUND(QString, DoubleItems, u""_s)
    BOUND(QString, DoubleSold, u""_s)
    BOUND(QString, DoubleRevenue, u""_s)
    BOUND(bool, ShowDoubleBonusOffer, false)
    /// The video doubled what this summary tells; `TimeSinceLastSession` stays the time away, `DoubleTime` what it
    /// counted as.
    BOUND(bool, DoubleApplied, false)
    /// The vendors' money is added to the workshop's money by the catch-up itself, before the summary shows.
    BOUND(bool, RevenueAlreadyIn, false)
    /// Goods were made and none sold: they wait in storage, and a video doubles goods rather than money.
    BOUND(bool, MadeWithoutSales, false)
    /// Given for free since the inventory was last refreshed, which a time warp never brings.
    BOUND(int, EarnedFreeGems, 0)
    /// A friend of the dynasty can be invested in.
    BOUND(bool, ShowDynastyRewardsAvailable, false)

public:
    explicit OfflinePopupContext(GameModel& model);
    ~OfflinePopupContext() override;

    void Update(float elapsed);
    /// Also what the video grants.
    Q_INVOKABLE void ApplyDoubleOfflineBonus();
    Q_INVOKABLE void OpenDynasty();

    QString GameType() const { return model.GameType; }

private:
    void Describe(const GameModel::OfflineData& data);
    void FollowFriends();

    GameModel& model;
    bool hasCurrentData = false;
    /// Of the record that the texts tell; 0 without one, or once its bonus was applied.
    float currentDataElapsedTime = 0;
    /// As the server last told it; the summary of a time warp shows none of it.
    int earnedFreeGems = -1;
    bool isTimeWarp = false;
    bool startupBoostPossible = false;
};

} // namespace wrenfall
