// What is saved of a workshop, and how a server copy takes a running workshop's place.

#include "engine/Log.h"
#include "engine/data/Json.h"
#include "model/GameModel.h"
#include "model/records/EventData.h"
#include "model/surroundings/WorkshopSurroundings.h"

namespace wrenfall {

void GameModel::ListFields(auto& self, auto& field)
{
    FIELD(EventName);
    FIELD(EventRun);
    REQUIRED_FIELD(factorySaveData);
    FIELD(expeditionSaveData);
    FIELD(AutoBuildManager);
    FIELD(TimeWarp);
    FIELD(TimeToNewBooster);
    FIELD(PremiumBoosterPack);
    REQUIRED_FIELD(Money);
    REQUIRED_FIELD(VendorCount);
    REQUIRED_FIELD(ResearchManager);
    REQUIRED_FIELD(BonusManager);
    REQUIRED_FIELD(FTUEManager);
    REQUIRED_FIELD(Score);
    field.Computed("OfflineRevenueApplied", self.OfflineRevenueApplied());
}

Json ToJson(const GameModel& model)
{
    Json object = Json::object();
    detail::FieldWriter writer{object};
    GameModel::ListFields(model, writer);
    return object;
}

void ReadJson(const Json& json, GameModel& model)
{
    detail::Expect(json.is_object(), "an object");
    detail::FieldReader reader{json};
    GameModel::ListFields(model, reader);
    // Null would pass for an empty dictionary, and the player would lose every factory.
    if (json["factorySaveData"].is_null())
        throw JsonError(u"expected an object"_s, u"factorySaveData"_s);
}

bool GameModel::OverrideOtherGameModel(GameModel& other) const
{
    if (!EventName.isNull() && EventName != other.EventName) {
        other.ReportProblem(Format(u"OverrideOtherGameModelMissmatch {0}, {1}", GameType, other.GameType));
        return true;
    }

    other.ReplaceFactories(*this);
    // The score goes first, so that the points of the new money are measured by the new level.
    other.Score.ReplaceProgress(Score);
    other.ReplaceMoney(Money);
    other.ResearchManager.ResearchPoints = ResearchManager.ResearchPoints;
    other.ResearchManager.Research(ResearchManager.CurrentResearchName());
    other.FTUEManager.CurrentStep = FTUEManager.CurrentStep;
    other.AutoBuildManager.SetEnabled(AutoBuildManager.Enabled());
    other.TimeWarp = TimeWarp;
    other.BonusManager.ReplaceBonusTimes(BonusManager.RemainingBonusTimes);
    other.ReplaceExpeditionRecords(expeditionSaveData);
    other.TrackProgress();
    return false;
}

bool GameModel::IsOfEvent(const EventData& event) const
{
    // A run of the same event comes again some weeks later, and must not carry on with the workshop of the last one.
    return !EventName.isNull() && EventName == event.Name && (EventRun.isNull() || EventRun == event.RunName());
}

void GameModel::JoinEvent(const EventData& event)
{
    EventName = event.Name;
    EventRun = event.RunName();
}

void GameModel::ReplaceFactories(const GameModel& server)
{
    VendorCount = server.VendorCount;
    AvailableVendors = VendorCount;
    for (FactoryModel& factory : Factories) {
        const QString& name = factory.Template.Name;
        if (const FactorySaveData* serverRecord = server.factorySaveData.Find(name)) {
            // The flags describe the running cycle and this device's board, so they stay; all but the switch.
            FactorySaveData record = *serverRecord;
            record.Flags = factory.Data.Flags;
            record.SetProductionDisabled(serverRecord->ProductionDisabled());
            ReplaceFactorySaveData(name, record);
        } else {
            Log::Warning(u"OverrideOtherGameModelMissmatch factorySaveData not found "_s + name);
        }
        UseVendor(factory.PlacedVendors());
    }
}

void GameModel::ReplaceFactorySaveData(const QString& factoryName, const FactorySaveData& factoryData)
{
    FactorySaveData* record = factorySaveData.Find(factoryName);
    if (!record) {
        ReportProblem(u"factorySaveData not found "_s + factoryName);
        return;
    }
    FactorySaveData replacement = factoryData;
    replacement.FactoryPresets = std::move(record->FactoryPresets);
    *record = std::move(replacement);
    ++LevelChanges;
}

void GameModel::ReportProblem(const QString& text) const
{
    Log::Warning(text);
    surroundings->Tracking.TrackException(text);
}

} // namespace wrenfall
