#pragma once

#include "engine/binding/Context.h"

#include <QStringList>

#include <memory>

namespace wrenfall {

class GameModel;

/// A player of the highest VIP rank asks for an event's booster pack once a week. The request travels as a promotion
/// in the core workshop's save, and the server grants the pack with the next meta data.
class BlueprintRequestContext : public wrenfall::Context {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    BOUND(bool, RequestAvailable, false)
    BOUND(bool, TimerExpired, false)
    BOUND(QString, TimeValue)
    /// Whole seconds.
    BOUND(int, TimeAmount, 0)
    BOUND(int, VipRank, 3)
    /// The rank is high enough for requests.
    BOUND(bool, HasRequestRank, false)
    /// Into `PackEvents`.
    BOUND_WITH_SETTER(int, ActiveSetIndex, 0)
    /// The misspelling is the wire's.
    BOUND(QString, ChoosenEvent)
    /// The events whose packs can be asked for, by name.
    BOUND(QStringList, PackEvents)

public:
    static constexpr int REQUEST_DAYS = 7;
    /// Ranks up to this one see the waiting state.
    static constexpr int HIGHEST_WAITING_RANK = 3;

    void Update(float elapsed);
    void SetActiveSetIndex(int index);
    Q_INVOKABLE void SetChosenPack();
    Q_INVOKABLE void RequestPack();
    Q_INVOKABLE void OpenVIPOverlay();
    /// Moves the core workshop's timer that many days from now, and returns it.
    double SetTimer(int days);

    /// "start-end-event_1_booster-8", with Unix seconds.
    static QString PromotionEntry(double start, double end, const QString& eventName);

private:
    void FollowPackEvents();
    void OnSaved(bool success);

    /// The core workshop whose list of pack events was last filled; a level-up brings a new one.
    std::weak_ptr<const GameModel> filledFor;
    /// Seconds to the next refresh of the timer's texts.
    float refreshCountdown = 0;
};

} // namespace wrenfall
