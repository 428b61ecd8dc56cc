#pragma once

#include "engine/binding/Collection.h"
#include "engine/binding/Context.h"
#include "model/score/ScoreType.h"

#include <QColor>

#include <array>
#include <optional>
#include <vector>

Q_MOC_INCLUDE("screens/meta/achievements/AchievementCategoryEntry.h")
Q_MOC_INCLUDE("screens/meta/achievements/AchievementEntry.h")

namespace wrenfall {

class AchievementCategoryEntry;
class AchievementEntry;
class GameModel;

/// The achievements of one workshop: each with its ranks, how many are reached, and the news of those just reached.
/// The core workshop's also reach the platform's game services.
class AchievementsContext : public wrenfall::Context {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    /// By score type.
    BOUND_LIST(AchievementCategoryEntry, CategoryEntries)
    /// Ranks reached since the screen was built, until each has been announced.
    BOUND_LIST(AchievementEntry, NewAchievements)
    /// The achievement whose ranks are shown; none for the overview.
    BOUND(wrenfall::AchievementCategoryEntry*, SelectedAchievementType, nullptr)
    BOUND(int, UnlockedAchievements, 0)
    BOUND(int, MaxAchievements, 1)

public:
    /// Seconds after a rank that changes the server's view of the player, before the inventory is fetched again.
    static constexpr float PREMIUM_REFRESH_DELAY = 5;
    /// The entries are looked at in every so many updates.
    static constexpr int FRAMES_PER_PASS = 5;

    explicit AchievementsContext(GameModel& model);
    ~AchievementsContext() override;

    GameModel& Model;
    /// The background of a rank's icon, by its rank category.
    static const std::array<QColor, 6> UNLOCKED_COLORS;

    void Update(float elapsed);
    /// Takes over what has been reached, without news; after the workshop was replaced by the server's copy.
    void DismissAchievements() { UpdateAllAchievementEntries(false); }
    /// Takes over the news not yet announced and a pending inventory fetch from the screen that this one replaces,
    /// as after a switch of language.
    void TakeOverNews(const AchievementsContext& replaced);
    /// None for the overview.
    void OnOpenSubAchievements(AchievementCategoryEntry* category);
    Q_INVOKABLE void ClosePopup();
    /// Reports every rank reached again.
    Q_INVOKABLE void UnlockAllSocialAchievements();

    /// None when no icon fits.
    static QString LookupAchievementIcon(const QString& key);
    static int GetRankCategoryDividor(ScoreType type);
    /// None for a score without a leaderboard.
    static QString LeaderboardIdForScore(ScoreType type);
    /// None for a rank that the platform does not know.
    static QString SocialAchievementId(ScoreType type, int rank);

private:
    void BuildCategories();
    void UpdateAllAchievementEntries(bool announce);
    void UnlockSocialAchievement(ScoreType type, int rank) const;

    int frameCount = FRAMES_PER_PASS;
    float timeToUpdatePremiumInventory = 0;
    /// Each category's score at its last pass: a rank is reached only when the score moves.
    std::vector<std::optional<int>> scoresPassed;
};

} // namespace wrenfall
