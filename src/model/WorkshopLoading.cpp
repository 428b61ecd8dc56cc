// How a workshop's record and its factory list become a playable workshop.

#include "model/GameModel.h"
#include "model/surroundings/WorkshopSurroundings.h"

namespace wrenfall {
namespace {

/// What the player has arranged outlasts a level-up.
void KeepLayout(FactorySaveData& fresh, const FactorySaveData& previous)
{
    // `PlacedVendors` is not carried over, so after a reset no vendor is taken from the available
    // ones on account of the old layout.
    fresh.XPos = previous.XPos;
    fresh.YPos = previous.YPos;
    fresh.SetMinimized(previous.Minimized());
    fresh.StartVendors = previous.StartVendors;
    fresh.AutoBuild = previous.AutoBuild;
    fresh.FactoryPresets = previous.FactoryPresets;
}

} // namespace

void GameModel::LoadFactories(bool reset, const QString& gameType, std::vector<FactoryTemplate> templates)
{
    const QStringList deactivated =
        gameType == CORE_GAME ? surroundings->Constants.DeactivatedBlueprints() : QStringList();
    CheckFactoryTemplates(templates, deactivated);

    GameType = gameType;
    BonusManager.InitEffects();
    Score.InitScores();

    CreateFactories(reset, std::move(templates), deactivated);
    // The links have to stand before `RevealResearch`, which walks from suppliers to consumers.
    LinkFactories();
    AutoBuildManager.OnFactoriesLoaded();
    RevealResearch();
    InitExpeditions();
    if (reset)
        StartAfresh();
    ConnectScore();
    TrackProgress();
    // Comes after `StartAfresh`, so that a reset reports the starting money and not the old sum.
    Score.UpdateMoney(Money);
}

void GameModel::CreateFactories(bool reset, std::vector<FactoryTemplate> templates, const QStringList& deactivated)
{
    // The target points into the list that is emptied next.
    ResearchManager.ClearCurrentResearch();
    Factories.clear();
    DeactivatedFactories.clear();
    unsavedFactoryData.Clear();
    // On a reset the old records move out and `factorySaveData` is left empty, so the lookups
    // below create fresh ones. Otherwise `previous` is empty and no layout is copied.
    const auto previous = reset ? std::exchange(factorySaveData, {}) : Dictionary<FactorySaveData>();
    AvailableVendors = VendorCount;

    for (FactoryTemplate& definition : templates) {
        const QString name = definition.Name = definition.ProductType;
        // Counts active factories only, which keeps the index equal to the position in
        // `Factories`. A deactivated one after two active ones gets 2, and so does the next active
        // one.
        definition.FactoryIndex = static_cast<quint8>(Factories.size());
        const bool isActive = !deactivated.contains(name);
        // Has to be asked before the lookup below, which creates a missing record.
        const bool isNew = !factorySaveData.Contains(name);

        // A deactivated factory without a record gets one that is not saved. If it already has
        // one, that stays in the save and is there again once the factory returns.
        FactorySaveData& record = (isActive || !isNew ? factorySaveData : unsavedFactoryData)[name];
        (isActive ? Factories : DeactivatedFactories).emplace_back(*this, std::move(definition), record, isNew);
        if (const FactorySaveData* layout = previous.Find(name))
            KeepLayout(record, *layout);
        if (isActive)
            UseVendor(record.PlacedVendors);
    }
}

void GameModel::LinkFactories()
{
    factoriesByName.clear();
    // The pointers are taken only now that the list has stopped growing.
    for (FactoryModel& factory : Factories)
        factoriesByName.insert(factory.Template.Name, &factory);

    for (FactoryModel& factory : Factories) {
        factory.LeftResource = GetFactory(factory.Template.LeftResourceType);
        factory.RightResource = GetFactory(factory.Template.RightResourceType);
        if (factory.LeftResource)
            factory.LeftResource->Consumers.push_back(&factory);
        // A factory that takes the same product on both sides is entered as one consumer, not two.
        if (factory.RightResource && factory.RightResource != factory.LeftResource)
            factory.RightResource->Consumers.push_back(&factory);
    }
}

void GameModel::RevealResearch()
{
    // The first factory counts as researched on every load, so that the chain has a beginning.
    FactoryModel& first = GetFactory(0);
    first.Minimize(false);
    ResearchManager.FactoryResearched(first);
    for (FactoryModel& factory : Factories) {
        ResearchManager.ShowSubsequentResearchs(factory);
        // The first unresearched factory still updates its consumers; those behind it are not
        // walked.
        if (!factory.IsResearched())
            break;
    }
    // `FactoryResearched` may have picked a target above. Dropping it leaves the choice to the
    // next update.
    ResearchManager.ClearCurrentResearch();
}

void GameModel::InitExpeditions()
{
    // The three are made once and then reused, since their views outlive a server copy.
    for (int index = static_cast<int>(Expeditions.size()); index < MAX_EXPEDITIONS; ++index)
        Expeditions.emplace_back(index, *this);
    // With one record, the first expedition gets it and the other two get null.
    for (std::size_t index = 0; index < Expeditions.size(); ++index)
        Expeditions[index].InitFromData(index < expeditionSaveData.size() ? &expeditionSaveData[index] : nullptr);
}

void GameModel::ReplaceExpeditionRecords(std::vector<ExpeditionData> records)
{
    expeditionSaveData = std::move(records);
    // The expeditions were given pointers into the old records, so they must be set up again.
    InitExpeditions();
}

void GameModel::StartAfresh()
{
    Money = START_MONEY;
    if (IsCore()) {
        FTUEManager.PrepareWorkshopForTutorial();
    } else {
        FTUEManager.CurrentStep = FTUEManager::Step::Completed;
        // Without a scientist `StartNextResearch` picks nothing, and an event workshop has no
        // tutorial to provide the first.
        ResearchManager.EnsureOneResearchPoint();
    }
}

void GameModel::ConnectScore()
{
    if (!IsCore()) {
        Score.InitScoresForEvent();
        return;
    }
    const auto rescore = [this](const BlueprintMap* blueprints) { Score.OnBlueprintsUpdatedFromServer(blueprints); };
    blueprintUpdates = surroundings->Meta.WatchBlueprints(rescore);
    // Applies the blueprints that are there now, without waiting for an update.
    rescore(surroundings->Meta.GetBlueprints());
}

} // namespace wrenfall
