// What the meta manager tells about the current record.
#include "meta/MetaManager.h"
#include "model/LoreConversion.h"
#include "model/economy/BlueprintRules.h"
#include "save/BaseStorage.h"
#include "save/UnbiasedTime.h"
#include "shop/PremiumManager.h"

#include <algorithm>

namespace wrenfall {
namespace {

using Record = std::shared_ptr<MetaData>;

/// A pointer to one part, which keeps the whole record alive.
template <class Part>
std::shared_ptr<Part> PartOf(const Record& record, std::optional<Part> MetaData::*member)
{
    // Two cases give null: no record at all, and a record whose optional part is unset. Callers
    // can't tell them apart.
    if (!record || !(*record.*member))
        return nullptr;
    // The pointer aims at the part inside the optional but shares ownership of the record, so
    // nothing is copied. It stays valid only as long as that optional is not reset or filled anew.
    return {record, &*(*record.*member)};
}

// Returns a copy of the field. Without a record it is the type's default: 0 for numbers, a null
// string, a null pointer.
template <class T>
T ValueOf(const Record& record, T MetaData::*member)
{
    return record ? *record.*member : T{};
}

// Here absence is -1 rather than 0, so a missing game can be told from one at level 0 or with 0
// points.
int ValueOf(const std::shared_ptr<GameMeta>& game, int GameMeta::*member) { return game ? *game.*member : -1; }

// An empty scale is reported as null, so a caller that gets a pointer has at least one reward. As
// game already shares ownership of the record, the result keeps the whole record alive as well.
std::shared_ptr<const RewardScale> RewardsOf(const std::shared_ptr<GameMeta>& game)
{
    if (!game || game->Rewards.empty())
        return nullptr;
    return {game, &game->Rewards};
}

} // namespace

// A guest counts as initialized even without a record. Instance is tested first because the record
// is read through it.
bool MetaManager::IsInitialized() { return Instance && (Instance->CurrentMetaData() || IsGuest()); }

// The readiness test has to come first, as it guards the access through Instance and storage.
bool MetaManager::IsGuest() { return IsStorageReady() && Instance->storage->IsGuest(); }

QString MetaManager::FriendToFriendsId(const QString& friendId)
{
    return IsStorageReady() ? FriendData::FriendsIdOf(Instance->storage->UserId(), friendId) : QString();
}

// The root of nearly all getters below: each asks the storage anew, and a null here becomes their
// null, default or -1.
std::shared_ptr<MetaData> MetaManager::CurrentMetaData() const { return storage ? storage->MetaData() : nullptr; }

std::shared_ptr<Options> MetaManager::Options() const { return ValueOf(CurrentMetaData(), &MetaData::Options); }

std::shared_ptr<const BlueprintMap> MetaManager::GetBlueprints() const
{
    return PartOf(CurrentMetaData(), &MetaData::Blueprints);
}

// Counts only blueprints with an upgrade level above 0: levels 0, 1 and 3 give 2. Those still at 0
// are in the map but locked.
int MetaManager::GetBlueprintsCount() const
{
    const auto blueprints = GetBlueprints();
    const auto isUnlocked = [](const auto& blueprint) { return blueprint->UpgradeLevel > 0; };
    return blueprints ? static_cast<int>(std::ranges::count_if(blueprints->Values(), isUnlocked)) : 0;
}

std::shared_ptr<BlueprintTemplate> MetaManager::GetAutoUnlockBlueprint(const QString& name) const
{
    const auto blueprints = GetBlueprints();
    // The entry found points into the map, so blueprints must stay in scope until its value has
    // been copied out below.
    const BlueprintMap::Entry* locked = blueprints ? BlueprintRules::FindAutoUnlock(*blueprints, name) : nullptr;
    return locked ? locked->second : nullptr;
}

std::optional<BoosterPackMap> MetaManager::GetCurrentBoosterPacks() const
{
    const auto meta = CurrentMetaData();
    return meta ? meta->GetCurrentBoosterPacks() : std::nullopt;
}

// Never negative: if the clock reads 97 and the friends arrived at 100, the result is 0. It is
// also 0 while there is no clock.
double MetaManager::SecondsSinceFriendsArrived() const
{
    return UnbiasedTime::Instance ? std::max(0.0, UnbiasedTime::Instance->TimeInSeconds() - friendsArrivedAt) : 0;
}

std::shared_ptr<Dictionary<FriendData>> MetaManager::GetFriends() const
{
    return PartOf(CurrentMetaData(), &MetaData::Friends);
}

std::shared_ptr<const PlatformData> MetaManager::GetPlatformData() const
{
    return PartOf(CurrentMetaData(), &MetaData::Platform);
}

std::shared_ptr<EventData> MetaManager::GetActiveEvent() const
{
    const auto meta = CurrentMetaData();
    return meta ? meta->GetActiveEvent() : nullptr;
}

QString MetaManager::GetEventVersion() const { return ValueOf(CurrentMetaData(), &MetaData::EventVersion); }
QString MetaManager::GetMinVersion() const { return ValueOf(CurrentMetaData(), &MetaData::MinVersion); }

std::shared_ptr<GameMeta> MetaManager::CoreMeta() const { return PartOf(CurrentMetaData(), &MetaData::CoreGameMeta); }
// This getter and its neighbours for points and reward index give -1 when the record has no core
// game; the event ones below do the same.
int MetaManager::GetCoreLevel() const { return ValueOf(CoreMeta(), &GameMeta::Level); }
int MetaManager::GetCorePoints() const { return ValueOf(CoreMeta(), &GameMeta::Points); }
int MetaManager::GetCoreRewardIndex() const { return ValueOf(CoreMeta(), &GameMeta::RewardIndex); }
std::shared_ptr<const RewardScale> MetaManager::GetCoreRewards() const { return RewardsOf(CoreMeta()); }

std::shared_ptr<GameMeta> MetaManager::EventMeta() const { return PartOf(CurrentMetaData(), &MetaData::EventGameMeta); }
int MetaManager::GetEventLevel() const { return ValueOf(EventMeta(), &GameMeta::Level); }
int MetaManager::GetEventPoints() const { return ValueOf(EventMeta(), &GameMeta::Points); }
int MetaManager::GetEventRewardIndex() const { return ValueOf(EventMeta(), &GameMeta::RewardIndex); }
std::shared_ptr<const RewardScale> MetaManager::GetEventRewards() const { return RewardsOf(EventMeta()); }

qint64 MetaManager::GetAlltimeLore() const { return ValueOf(CurrentMetaData(), &MetaData::AlltimeLore); }
qint64 MetaManager::GetCurrentLore() const { return ValueOf(CurrentMetaData(), &MetaData::CurrentLore); }

// The stored rate plus the premium bonus. Without a record it is the bare starting rate, with no
// bonus added.
int MetaManager::GetPointsToLore() const
{
    const auto meta = CurrentMetaData();
    return meta ? meta->PointsToLore + PremiumManager::BonusPointsToLore() : LoreConversion::STARTING_RATE;
}

int MetaManager::GetBonusLore() const
{
    if (!CurrentMetaData())
        return 0;
    const int owned = PremiumManager::GetBonusLevel(LoreConversion::BONUS_UPGRADE);
    // value(0) gives an empty string when nothing is promoted, where indexing an empty list would
    // be invalid.
    const QString promoted = PremiumManager::CurrentPromotedProducts().value(0);
    return LoreConversion::BonusLore(owned, promoted, PremiumManager::GetProductMulti(promoted));
}

// Based on the all-time lore, not the current amount, so spending lore does not lower it. Without
// a record the all-time lore counts as 0.
qint64 MetaManager::PotentialPointsToLoreWithoutBonus() const
{
    return LoreConversion::PotentialRate(GetAlltimeLore());
}

// Adds the same premium bonus as GetPointsToLore, so that the two figures can be compared.
qint64 MetaManager::GetPotentialPointsToLore() const
{
    return PotentialPointsToLoreWithoutBonus() + PremiumManager::BonusPointsToLore();
}

qint64 MetaManager::GetNeededLoreForNextHigherConversion() const
{
    return LoreConversion::LoreNeededForNextRate(GetAlltimeLore());
}

} // namespace wrenfall
