/*
 * Keeps at most one rank of an achievement selected and falls back to a default rank, which the
 * owning context moves as ranks are reached.
 */
#include "screens/meta/achievements/AchievementCategoryEntry.h"

#include "screens/meta/achievements/AchievementEntry.h"
#include "screens/meta/achievements/AchievementsContext.h"

namespace wrenfall {

AchievementCategoryEntry::AchievementCategoryEntry(AchievementsContext& parent, ScoreType scoreType)
    : Type(scoreType), parent(parent)
{
    Category = ToText(scoreType) + u"Category"_s;
}

void AchievementCategoryEntry::OnOpenSubAchievements() { parent.OnOpenSubAchievements(this); }

void AchievementCategoryEntry::Select(AchievementEntry* entry)
{
    if (AchievementEntry* selected = SelectedEntry)
        selected->Selected = false;
    // With no ranks there is no default either, and nothing is selected.
    AchievementEntry* next = entry ? entry : defaultSelection;
    SelectedEntry = next;
    if (next)
        next->Selected = true;
}

void AchievementCategoryEntry::SetDefaultSelection(AchievementEntry* entry)
{
    // Compared before the default is replaced. At the start both are null, so the first default is
    // selected at once.
    if (SelectedEntry.value() == defaultSelection)
        Select(entry);
    defaultSelection = entry;
}

} // namespace wrenfall

#include "moc_AchievementCategoryEntry.cpp"
