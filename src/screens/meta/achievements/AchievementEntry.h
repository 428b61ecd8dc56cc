#pragma once

#include "engine/binding/Context.h"

#include <QColor>

namespace wrenfall {

class AchievementCategoryEntry;
class AchievementsContext;
class AchievementTemplate;

/// One rank of an achievement: what it needs and what it grants.
class AchievementEntry : public wrenfall::Context {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    BOUND(bool, Locked, true)
    /// Shown in its category's list.
    BOUND(bool, Visible, true)
    BOUND(bool, Selected, false)
    BOUND(QString, AchievementName)
    /// From the rank below to this one, with markup.
    BOUND(QString, AchievementNameToNext)
    BOUND(int, AchievementRank, 0)
    BOUND(QString, AchievementIcon)
    BOUND(QColor, IconBackgroundColor)
    BOUND(QString, Requirement)
    /// With markup.
    BOUND(QString, Advantage)
    BOUND(QString, EffectString)
    /// The effect of the rank below and of this one, with markup.
    BOUND(QString, PrevEffectString)

public:
    AchievementEntry(AchievementsContext& parent, AchievementCategoryEntry& category,
                     const AchievementTemplate& achievement, int rank, AchievementEntry* previousEntry);

    const AchievementTemplate& Achievement;
    /// The first is 1.
    const int Idx;
    /// Which of the six colours the rank has.
    const int RankCategory;
    AchievementEntry* const PreviousEntry;

    /// Once it has been announced.
    Q_INVOKABLE void OnRemoveFromNew();
    Q_INVOKABLE void OnMouseEnter();
    Q_INVOKABLE void OnMouseLeave();
    Q_INVOKABLE void OnOpenPopup();

private:
    void DescribeEffect();

    AchievementsContext& parent;
    AchievementCategoryEntry& category;
};

} // namespace wrenfall
