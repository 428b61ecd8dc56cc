/*
 * Converts rolls and plain rewards between text and values, rejecting text that does not match in
 * full.
 */
#include "model/economy/FriendBoard.h"

#include <QRegularExpression>

namespace wrenfall::FriendBoard {

QString Investment::ToString() const
{
    const QString reward = Reward ? Format(u"{0};{1}", Reward->Column, Reward->Tier) : u"None"_s;
    return WithGems ? reward + u";Gems"_s : reward;
}

std::optional<Investment> Investment::Parse(const QString& text)
{
    // Three digits at most keep the conversion to int from overflowing. The board's bounds are not
    // checked here, so "999;999" parses.
    static const QRegularExpression form(uR"(\A(?:None|([0-9]{1,3});([0-9]{1,3}))(;Gems)?\z)"_s);
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch())
        return {};
    Investment investment{.WithGems = match.hasCaptured(3)};
    // The first group is captured only for a cell; "None;Gems" leaves Reward empty.
    if (match.hasCaptured(1))
        investment.Reward = Cell{match.captured(1).toInt(), match.captured(2).toInt()};
    return investment;
}

std::optional<PlainReward> PlainReward::Parse(const QString& cellItem)
{
    static const QRegularExpression form(uR"(\A(Gems|Income|Vendor|OreOutput)([0-9]+)\z)"_s);
    const QRegularExpressionMatch match = form.match(cellItem);
    if (!match.hasMatch())
        return {};
    // A number too large for an int becomes 0.
    return PlainReward{match.captured(1), match.captured(2).toInt()};
}

} // namespace wrenfall::FriendBoard
