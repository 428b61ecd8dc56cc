#include "backend/game/ExpeditionPlanning.h"

#include "engine/Random.h"
#include "model/GameModel.h"

namespace wrenfall::backend {
namespace {

constexpr int PRODUCTS_PER_EXPEDITION = 2;
/// Units of each product for the first rank. Later expeditions ask for later products, of which there are fewer.
constexpr std::array<double, GameModel::MAX_EXPEDITIONS> NEEDS = {3000, 2000, 1000};

/// The regular products that cost less than the money at which this level earns its first point.
QStringList ProductsInReach(const GameModel& workshop)
{
    const double money = std::pow(10.0, workshop.Score.FameLevel());
    QStringList products;
    for (const FactoryModel& factory : workshop.Factories) {
        const bool tooFew = products.size() < GameModel::MAX_EXPEDITIONS * PRODUCTS_PER_EXPEDITION;
        if (!factory.Template.Optional && (tooFew || factory.Template.ConstructionPrice <= money))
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
    const auto startOfShare = [&](int index) { return products.size() * index / GameModel::MAX_EXPEDITIONS; };

    std::vector<ExpeditionData> expeditions = workshop.ExpeditionRecords();
    expeditions.resize(GameModel::MAX_EXPEDITIONS);
    for (int index = 0; ExpeditionData & expedition : expeditions) {
        const QStringList share = products.mid(startOfShare(index), startOfShare(index + 1) - startOfShare(index));
        expedition.CurrentRank = 0;
        expedition.OriginalNeeds = expedition.RemainingNeeds = DrawNeeds(share, NEEDS[index++], random);
    }
    workshop.ReplaceExpeditionRecords(std::move(expeditions));
}

} // namespace wrenfall::backend
