#pragma once

#include "engine/Event.h"
#include "engine/binding/Context.h"

#include <QColor>

Q_MOC_INCLUDE("screens/meta/friends/RewardTimerContext.h")

namespace wrenfall {

class FriendsContext;
class RewardTimerContext;

/// One cell of the reward board.
class FriendRewardContext : public wrenfall::Context {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

    BOUND(QString, Icon)
    /// An amount, for the cells that hold no item.
    BOUND(QString, Name)
    /// Markup.
    BOUND(QString, Tooltip)
    BOUND(bool, ShowTooltip, false)
    BOUND(QColor, IconColor, Qt::white)
    BOUND(QColor, TextColor, Qt::white)
    BOUND(QColor, BackgroundColor, Qt::black)
    BOUND(wrenfall::RewardTimerContext*, TimerContext, nullptr)
    /// In the selected friend's window, where a roll can land; the colours above say the same to the eye.
    BOUND(bool, IsInWindow, true)

public:
    FriendRewardContext(FriendsContext& parent, const QString& itemName, RewardTimerContext& timer);

    Q_INVOKABLE void OnTooltip();
    const QString& ItemName() const { return itemName; }
    RewardTimerContext& Timer() const { return *TimerContext.value(); }
    /// A multiplier, which works for as long as its type cools down; the other rewards are had at once.
    bool LastsWhileCoolingDown() const { return lastsWhileCoolingDown; }

private:
    /// Its name and tooltip, in the language of the moment: the board is built once and outlives a change of it.
    void Describe();
    void DescribePlainReward();
    void DescribeItem();

    QString itemName;
    bool lastsWhileCoolingDown = false;
    Subscription languageChanges;
    FriendsContext& parent;
};

} // namespace wrenfall
