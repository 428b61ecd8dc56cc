/*
 * Prepares the texts, icon and colour of one rank at construction from its achievement template;
 * later changes concern the lock, the visibility and the selection and come from outside. Each
 * rank points to the one below and quotes its effect text, so ranks must be built in ascending
 * order. Hovering moves the selection of the category, while announcing takes the rank off the
 * context's list of news.
 */
#include "screens/meta/achievements/AchievementEntry.h"

#include "loca/LocaHelper.h"
#include "loca/Localization.h"
#include "model/GameModel.h"
#include "screens/meta/achievements/AchievementCategoryEntry.h"
#include "screens/meta/achievements/AchievementsContext.h"
#include "screens/workshop/GameViewContext.h"
#include "screens/workshop/PopupContext.h"
#include "shell/Ingame.h"

#include <cmath>

namespace wrenfall {
namespace {

const QString ARROW = u"<sprite=\"Arrow\" index=0>"_s;

/// Two groups of digits, one decimal.
constexpr NumberStyle PLAIN{};
constexpr NumberStyle MONEY{.IsMoney = true};
constexpr NumberStyle MULTIPLIER{.Digits = 0, .Round = false, .AsMultiplier = true};

QString Green(const QString& text) { return u"<color=green>"_s + text + u"</color>"_s; }

QString RequirementText(ScoreType type, int requirement)
{
    // This score counts powers of ten: a requirement of 18 stands for 10^18.
    if (type == ScoreType::MaxMoneyBase10)
        return LocaHelper::AsExponentialString(std::pow(10.0, requirement), MONEY);
    if (IsBlueprintScore(type))
        return LocaHelper::AsExponentialString(requirement, PLAIN);
    return QString::number(requirement);
}

/// A sum of money in the game's short notation, with its name beside it where it has one: "$1.0E18 (1 quintillion)".
QString RequirementPhrase(ScoreType type, int requirement)
{
    const QString text = RequirementText(type, requirement);
    if (type == ScoreType::MaxMoneyBase10) {
        const QString name = LocaHelper::AsTextNumberString(std::pow(10.0, requirement), {.Digits = 0, .Round = false});
        if (!name.isEmpty())
            return Phrase(u"MaxMoneyBase10Named"_s, text, name);
    }
    // Also reached by a sum of money that has no name, which then uses the phrase of the score
    // type itself.
    return Phrase(ToText(type), text);
}

} // namespace

// The rank category comes from an integer division that starts at rank 1: with a dividor of 10,
// ranks 1 to 10 give 0 and rank 11 gives 1.
AchievementEntry::AchievementEntry(AchievementsContext& parent, AchievementCategoryEntry& category,
                                   const AchievementTemplate& achievement, int rank, AchievementEntry* previousEntry)
    : Achievement(achievement), Idx(rank),
      RankCategory((rank - 1) / AchievementsContext::GetRankCategoryDividor(achievement.ScoreType)),
      PreviousEntry(previousEntry), parent(parent), category(category)
{
    const QString name = Phrase(category.Category);
    AchievementRank = rank;
    AchievementName = Format(u"{0} {1}", name, rank);
    AchievementNameToNext = Format(u"{0} {1} {2} {3}", name, rank - 1, ARROW, rank);
    // The key joins score type and effect, as in "LevelIncome", which is how the icon table is
    // keyed.
    AchievementIcon =
        AchievementsContext::LookupAchievementIcon(ToText(achievement.ScoreType) + ToText(achievement.EffectName()));
    const auto& colors = AchievementsContext::UNLOCKED_COLORS;
    // Ranks beyond the last colour keep it: with a dividor of 3, rank 19 gives category 6, which
    // is held at 5.
    IconBackgroundColor = colors.at(std::clamp(RankCategory, 0, static_cast<int>(colors.size()) - 1));
    Requirement = RequirementPhrase(achievement.ScoreType, achievement.GetRequirementForRank(rank));
    DescribeEffect();
}

void AchievementEntry::DescribeEffect()
{
    const double value = Achievement.GetEffectForRank(Idx);
    const BonusEffects effect = Achievement.EffectName();
    const QString bonusName = Achievement.BonusName();
    // For these the value is a factor in which 1 means no bonus, so 1.25 counts as an addition of
    // 0.25. For the others the bonus manager knows how the effect is reckoned.
    const bool addsOne = dynamic_cast<const BlueprintAchievementTemplate*>(&Achievement) != nullptr
        || bonusName == u"EventMedalsAchievementBonus";
    const double addition = addsOne ? value - 1 : parent.Model.BonusManager.GetBonusValueAsAddition(effect, value);
    // The effect texts stay empty here, so the next rank has nothing to show before its arrow.
    if (addition == 0) {
        Advantage = Phrase(u"None"_s);
        return;
    }

    // The bonus name is tested before the effect, so a level bonus shows its whole factor whatever
    // its effect is. The two branches after it show the addition, the last one the value.
    if (bonusName == u"LevelAchievementBonus")
        EffectString = u"x"_s + LocaHelper::AsExponentialString(value, PLAIN);
    else if (effect == BonusEffects::PointsToLore || effect == BonusEffects::BlueprintCap)
        EffectString = u"+"_s + LocaHelper::AsExponentialString(addition, PLAIN);
    else if (effect == BonusEffects::Vendor_Capacity || effect == BonusEffects::GemsOutput)
        EffectString = LocaHelper::AsExponentialString(addition, PLAIN);
    else
        EffectString = LocaHelper::AsExponentialString(value, MULTIPLIER);

    const QString effectName = Phrase(ToText(effect));
    Advantage = effectName + u"\n"_s + Green(EffectString);
    // Reads the finished text of the rank below. The first rank has none and starts with the
    // arrow.
    PrevEffectString = PreviousEntry
        ? Format(u"{0}\n{1} {2} {3}", effectName, PreviousEntry->EffectString.value(), ARROW, Green(EffectString))
        : Format(u"{0}\n{1} {2}", effectName, ARROW, EffectString.value());
}

// Takes the entry off the list only; its category goes on owning it.
void AchievementEntry::OnRemoveFromNew() { parent.NewAchievements.Remove(this); }

void AchievementEntry::OnMouseEnter() { category.Select(this); }

// Goes back to the default rank, not to the one selected before the pointer came.
void AchievementEntry::OnMouseLeave() { category.Select(category.DefaultSelection()); }

void AchievementEntry::OnOpenPopup() { Ingame::Instance->ActiveView().PopupContext->OnOpenAchievements(); }

} // namespace wrenfall

#include "moc_AchievementEntry.cpp"
