#pragma once

#include "engine/binding/Collection.h"
#include "engine/binding/Context.h"
#include "model/score/ScoreType.h"

Q_MOC_INCLUDE("screens/meta/achievements/AchievementEntry.h")

namespace wrenfall {

class AchievementEntry;
class AchievementsContext;

/// One achievement with all its ranks.
class AchievementCategoryEntry : public wrenfall::Context {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    /// A phrase key.
    BOUND(QString, Category)
    /// By rank.
    BOUND_LIST(AchievementEntry, AchievementEntries)
    /// The rank whose details are shown.
    BOUND(wrenfall::AchievementEntry*, SelectedEntry, nullptr)

public:
    AchievementCategoryEntry(AchievementsContext& parent, ScoreType scoreType);

    const ScoreType Type;

    Q_INVOKABLE void OnOpenSubAchievements();
    /// None selects the default.
    void Select(AchievementEntry* entry);
    AchievementEntry* DefaultSelection() const { return defaultSelection; }
    /// The selection follows, unless another rank than the default was selected.
    void SetDefaultSelection(AchievementEntry* entry);

private:
    AchievementsContext& parent;
    AchievementEntry* defaultSelection = nullptr;
};

} // namespace wrenfall
