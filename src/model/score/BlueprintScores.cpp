// How a score rates the player's blueprints and their sets.

#include "engine/Log.h"
#include "engine/Numbers.h"
#include "model/GameModel.h"
#include "model/economy/BlueprintRules.h"
#include "model/score/Score.h"
#include "model/surroundings/WorkshopSurroundings.h"

namespace wrenfall {
namespace {

/// The factories whose product belongs to the set.
auto MembersOf(ScoreType set, const std::deque<FactoryModel>& factories)
{
    // The view is lazy and refers to `factories`, so it must not outlive that container. The tag
    // is worked out once and kept inside the filter.
    return factories | std::views::filter([tag = ScoreToTag(set)](const FactoryModel& factory) {
               return factory.Template.Tags.contains(tag);
           });
}

const QStringList& SetTags()
{
    static const QStringList tags = [] {
        QStringList list;
        for (const ScoreType set : ScoreTypesFrom(ScoreType::WoodSet))
            list.append(ScoreToTag(set));
        return list;
    }();
    return tags;
}

} // namespace

void Score::OnBlueprintsUpdatedFromServer(const BlueprintMap* newBlueprints)
{
    if (!newBlueprints)
        return;
    // The sums are built up from gains, so old results have to go before the first blueprint is
    // applied. The three passes below depend on their order: the weakest blueprint of a set is
    // known only once all the best ones are chosen, and the submitted score needs that weakest
    // one.
    CurrentMaxScores.Clear();
    ++MaxScoresChanges;
    CurrentSetScores.Clear();
    SetMinScoreBlueprints.Clear();

    for (const auto& blueprint : newBlueprints->Values())
        ApplyBlueprint(blueprint);
    for (const ScoreType set : ScoreTypesFrom(ScoreType::WoodSet))
        FindWeakestBlueprint(set);
    for (const ScoreType type : ScoreTypesFrom(ScoreType::TotalBlueprintScore))
        SubmitSetScore(type);
}

void Score::ApplyBlueprint(const std::shared_ptr<BlueprintTemplate>& blueprint)
{
    // A blueprint without a factory in this workshop counts for nothing and keeps its fields as
    // they are.
    const FactoryModel* factory = workshop.GetFactory(blueprint->Name);
    if (!factory)
        return;
    blueprint->OriginalRevenue = factory->Template.ProductPrice;
    blueprint->ConstructionPrice = factory->Template.ConstructionPrice;
    blueprint->Icon = factory->Template.Icon;
    blueprint->ScoreValue = BlueprintTemplate::CalcScore(blueprint->CurrentRevenue(), blueprint->OriginalRevenue);

    const auto rival = GetBlueprintForWorkshop(blueprint->Name);
    const double rivalScore = rival ? rival->ScoreValue : 0;
    // Several blueprints may name the same product, and only the best one is in the workshop. On a
    // tie the earlier one stays, and a score of 0 or less never gets in.
    blueprint->InWorkshop = blueprint->ScoreValue > rivalScore;
    if (!blueprint->InWorkshop)
        return;
    if (rival)
        rival->InWorkshop = false;
    CurrentMaxScores[blueprint->Name] = blueprint;

    // The rival's score is already in the sums, so only the difference is added: scores of 30 and
    // then 50 add 30 and 20, which makes 50.
    const double gain = blueprint->ScoreValue - rivalScore;
    CurrentSetScores[ScoreToTag(ScoreType::TotalBlueprintScore)] += gain;
    for (const QString& tag : SetTags()) {
        if (factory->Template.Tags.contains(tag))
            CurrentSetScores[tag] += gain;
    }
}

void Score::FindWeakestBlueprint(ScoreType set)
{
    // An incomplete set gets no entry, and so `SubmitSetScore` leaves its plain sum as it is.
    if (IsIncompleteSet(set))
        return;
    const QString tag = ScoreToTag(set);
    for (const auto& [product, blueprint] : CurrentMaxScores) {
        // The factory needs no null check, since `ApplyBlueprint` stores a blueprint only after
        // finding its factory.
        if (!workshop.GetFactory(product)->Template.Tags.contains(tag))
            continue;
        auto& weakest = SetMinScoreBlueprints[tag];
        if (!weakest || blueprint->ScoreValue < weakest->ScoreValue)
            weakest = blueprint;
    }
}

// The factor is the base-10 logarithm of the weakest score and at least 1: a sum of 200 with a
// weakest score of 1000 becomes 600. The result overwrites the sum in place, so a second call
// without a rebuild would multiply again.
void Score::SubmitSetScore(ScoreType set)
{
    const QString tag = ScoreToTag(set);
    double* score = CurrentSetScores.Find(tag);
    if (!score)
        return;
    // A complete set is worth more, the stronger its weakest blueprint is.
    if (const auto weakest = SetMinScoreBlueprints.ValueOr(tag))
        *score = RoundHalfEven(*score * std::log10(std::max(10.0, weakest->ScoreValue)));
    workshop.BonusManager.OnAchievementUnlocked(set, Saturate(*score));
}

void Score::AutoUnlockBlueprint(const QString& productName)
{
    WorkshopMeta& meta = workshop.Surroundings().Meta;
    const BlueprintMap* blueprints = meta.GetBlueprints();
    const BlueprintMap::Entry* locked = blueprints ? BlueprintRules::FindAutoUnlock(*blueprints, productName) : nullptr;
    if (!locked)
        return;

    Log::Info(u"Unlock blueprint "_s + productName);
    meta.UpgradeBlueprint(QString(locked->first), 1, 0);
    // All scores are computed anew from the current map, so that the unlocked blueprint counts at
    // once.
    OnBlueprintsUpdatedFromServer(meta.GetBlueprints());
}

std::shared_ptr<BlueprintTemplate> Score::GetBlueprintForWorkshop(const QString& name) const
{
    return CurrentMaxScores.ValueOr(name);
}

bool Score::ContentMissingForSet(ScoreType type) const
{
    // The total is never treated as a complete set, so it gets no weakest blueprint and no factor.
    if (type == ScoreType::TotalBlueprintScore)
        return true;
    // Other workshops ask the core workshop which factories are deactivated. Without a core
    // workshop, nothing counts as missing.
    const GameModel* core = workshop.IsCore() ? &workshop : workshop.Surroundings().Owner.CoreModel();
    return core && !MembersOf(type, core->DeactivatedFactories).empty();
}

bool Score::IsIncompleteSet(ScoreType type) const
{
    // A blueprint at upgrade level 0 is still locked for this purpose and leaves the set
    // incomplete, like a product that has none.
    const auto lacksBlueprint = [this](const FactoryModel& factory) {
        const auto blueprint = GetBlueprintForWorkshop(factory.Template.Name);
        return !blueprint || blueprint->UpgradeLevel <= 0;
    };
    return ContentMissingForSet(type) || std::ranges::any_of(MembersOf(type, workshop.Factories), lacksBlueprint);
}

} // namespace wrenfall
