#pragma once

#include "model/ResourceTransporter.h"
#include "model/expedition/ExpeditionData.h"

namespace wrenfall {

class FactoryModel;
class GameModel;

/// A mission that collects products from the factories' storages, and rises a rank whenever it has all it asked for.
class ExpeditionModel final : public IResourceTarget {
public:
    using ExpeditionData = wrenfall::ExpeditionData;

    /// Seconds between two collections.
    static constexpr float DURATION = 10;

    ExpeditionModel(int index, GameModel& workshop);

    /// Seconds since the last collection.
    float TimeInvested = 0;

    /// Works on `record`, which must outlive it or be replaced by the next call. Without one it is idle.
    void InitFromData(ExpeditionData* record);
    void Update(float elapsed);

    /// The needs and the board position; none while idle. A server copy replaces it, so do not keep it.
    ExpeditionData* Data() const { return data; }
    /// The factory of each needed product, or none where it is not active.
    const Dictionary<FactoryModel*>& NeedFactories() const { return needFactories; }

    bool DoesExist() const;
    float Duration() const { return DURATION; }
    int CurrentRank() const { return data ? data->CurrentRank : 0; }
    bool Paused() const { return !data || data->Paused(); }
    void SetPaused(bool paused);
    /// The current rank asks for this many times the original needs.
    double RankDifficultyFactor() const;
    int FavorMissionRank() const;
    /// The rank that will earn a favour; 0 when none will.
    int NextFavorRank() const;

    QString TransportIdentifier() const override { return identifier; }
    void ReceiveResources(const QString& resourceName, double amount) override;

private:
    void Collect();
    void ReachNextRank();
    void GrantFavor();

    GameModel& workshop;
    QString identifier;
    ExpeditionData* data = nullptr;
    Dictionary<FactoryModel*> needFactories;
};

} // namespace wrenfall
