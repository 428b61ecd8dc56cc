#pragma once

#include "engine/Text.h"

#include <array>
#include <optional>

/// The board of rewards for investing in a friend. A friendship reaches the 3 by 3 cells that start at the column of
/// its level and at the tier of the player's dynasty rank.
namespace wrenfall::FriendBoard {

inline constexpr int COLUMNS = 9;
inline constexpr int WINDOW_SIDE = 3;
inline constexpr int WINDOW_SLOTS = WINDOW_SIDE * WINDOW_SIDE;
inline constexpr int MAX_FRIENDSHIP_LEVEL = COLUMNS - WINDOW_SIDE;
/// Beside the three built-in entries.
inline constexpr int MAX_REAL_FRIENDS = 18;

/// Its items are the cells, tier by tier.
inline const QString BOARD_PRODUCT = u"FriendRewards"_s;
inline const QString INVEST_PRODUCT = u"FriendInvestWithGems"_s;

/// Every window holds each type once, and each type has a cool-down of its own.
inline const std::array<QString, WINDOW_SLOTS> REWARD_TYPES = {u"Income"_s,    u"Boost"_s,  u"TimeWarp"_s,
                                                               u"Vendor"_s,    u"Token1"_s, u"Gems"_s,
                                                               u"OreOutput"_s, u"Token2"_s, u"LorePack"_s};

struct Cell {
    int Column = 0;
    int Tier = 0;

    static Cell AtIndex(int index) { return {index % COLUMNS, index / COLUMNS}; }
    /// Slots run from 0 to 8, tier by tier.
    static Cell InWindow(int friendshipLevel, int dynastyRank, int slot)
    {
        return {friendshipLevel + slot % WINDOW_SIDE, dynastyRank + slot / WINDOW_SIDE};
    }

    int Index() const { return Tier * COLUMNS + Column; }
    /// Into `REWARD_TYPES`.
    int TypeIndex() const { return Column % WINDOW_SIDE + WINDOW_SIDE * (Tier % WINDOW_SIDE); }
};

/// What the game tells the server of a roll.
struct Investment {
    /// None when every type was cooling down.
    std::optional<Cell> Reward;
    bool WithGems = false;

    /// "column;tier" or "None", then ";Gems" when paid for.
    QString ToString() const;
    static std::optional<Investment> Parse(const QString& text);
};

/// A cell that holds no item but an amount: "Gems6" is 6 gems, and "Income3" triples the income.
struct PlainReward {
    /// "Gems", "Income", "Vendor" or "OreOutput".
    QString Type;
    int Amount = 0;

    /// None for an item or a token.
    static std::optional<PlainReward> Parse(const QString& cellItem);
};

} // namespace wrenfall::FriendBoard
