#include "backend/game/ExpeditionPlanning.h"

#include "engine/Random.h"
#include "model/GameModel.h"

#include <QSet>

#include <cmath>

namespace wrenfall::backend {
namespace {

constexpr int PRODUCTS_PER_EXPEDITION = 2;
/// Units of each product for the first rank at the first level with expeditions. Later levels ask for less: money
/// stops growing at the top of the list, and the ranks make up the points that a level needs.
constexpr double FIRST_NEEDS = 30;
constexpr double NEEDS_PER_LEVEL = 0.96;
/// Only products far below the money of the level, which a run surely builds in numbers: orders of magnitude under it.
constexpr int REACH_BELOW_FIRST_POINT = 6;

double NeedsAt(int level)
{
    return std::round(FIRST_NEEDS * std::pow(NEEDS_PER_LEVEL, level - FIRST_EXPEDITION_LEVEL));
}

/// The regular products that no regular product takes as an input, so that an expedition collects what the workshop
/// makes to sell and never starves its own chain, and that cost less than a millionth of the money at which this
/// level earns its first point; at least the six cheapest of them.
QStringList ProductsInReach(const GameModel& workshop)
{
    const double money = std::pow(10.0, workshop.Score.FameLevel() - REACH_BELOW_FIRST_POINT);
    QSet<QString> inputs;
    for (const FactoryModel& factory : workshop.Factories) {
        if (!factory.Template.Optional)
            inputs << factory.Template.LeftResourceType << factory.Template.RightResourceType;
    }
    QStringList products;
    for (const FactoryModel& factory : workshop.Factories) {
        if (factory.Template.Optional || inputs.contains(factory.Template.Name))
            continue;
        const bool tooFew = products.size() < GameModel::MAX_EXPEDITIONS * PRODUCTS_PER_EXPEDITION;
        if (tooFew || factory.Template.ConstructionPrice <= money)
            products << factory.Template.Name;
    }
    return products;
}

Dictionary<double> DrawNeeds(QStringList candidates, double amount, Random& random)
{
    while (candidates.size() > PRODUCTS_PER_EXPEDITION)
        candidates.removeAt(random.Range(0, static_cast<int>(candidates.size())));

    Dictionary<double> needs;
    for (const QString& product : candidates)
        needs[product] = amount;
    return needs;
}

} // namespace

void PlanExpeditions(GameModel& workshop, Random& random)
{
    if (workshop.Score.Level() < FIRST_EXPEDITION_LEVEL)
        return workshop.ReplaceExpeditionRecords({});

    const QStringList products = ProductsInReach(workshop);
    const double needs = NeedsAt(workshop.Score.FameLevel());
    const auto startOfShare = [&](int index) { return products.size() * index / GameModel::MAX_EXPEDITIONS; };

    std::vector<ExpeditionData> expeditions = workshop.ExpeditionRecords();
    expeditions.resize(GameModel::MAX_EXPEDITIONS);
    for (int index = 0; ExpeditionData & expedition : expeditions) {
        const QStringList share = products.mid(startOfShare(index), startOfShare(index + 1) - startOfShare(index));
        expedition.CurrentRank = 0;
        expedition.OriginalNeeds = expedition.RemainingNeeds = DrawNeeds(share, needs, random);
        ++index;
    }
    workshop.ReplaceExpeditionRecords(std::move(expeditions));
}

} // namespace wrenfall::backend
