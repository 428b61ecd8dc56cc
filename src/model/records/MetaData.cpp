/*
 * Moves a player's record to and from JSON and answers questions about its event and packs.
 * Reading fills the fields and then refuses null packs and blueprints, which lets the timer and
 * the lookups follow those pointers unchecked. The timer changes the shared event and packs in
 * place, so other holders see the new times. A pack that runs out stays in the record, and the
 * lookups pass over it.
 */
#include "model/records/MetaData.h"

#include "engine/data/Json.h"
#include "model/records/PremiumInventory.h"

namespace wrenfall {
namespace {

// Listed here and not in the header, which then needs neither the inventory nor the JSON library.
struct MetaFields {
    // The functions below pass a MetaData as self, so the plain fields must carry the names of its
    // members.
    JSON_FIELDS(FIELD(BoosterPacks), FIELD(Blueprints), FIELD(Friends), FIELD(Options), FIELD(Platform),
                FIELD(PremiumInventory), field.Computed("CoreGame", Json()), field.Computed("EventGame", Json()),
                FIELD(ActiveEventData), FIELD(CoreGameMeta), FIELD(EventGameMeta), FIELD(SavegameData),
                FIELD(MinVersion), FIELD(EventVersion), FIELD(EventBundleInfo), FIELD(ShowSyncError),
                REQUIRED_FIELD(PointsToLore), REQUIRED_FIELD(AlltimeLore), REQUIRED_FIELD(CurrentLore))
};

template <class T>
void RefuseNullEntries(const std::optional<Dictionary<std::shared_ptr<T>>>& entries, const QString& name)
{
    if (entries && std::ranges::count(entries->Values(), nullptr) > 0)
        throw JsonError(u"an entry is null"_s, name);
}

} // namespace

void MetaData::UpdateTimer(double elapsed)
{
    if (ActiveEventData)
        ActiveEventData->UpdateTimer(elapsed);
    if (BoosterPacks) {
        for (const auto& pack : BoosterPacks->Values()) {
            const bool wasCurrent = pack->IsCurrent();
            // A pack that never expires keeps its time: at the largest float value, a double is
            // too coarse for a few seconds to change it.
            pack->RemainingTime -= elapsed;
            // Counts only the step across 0. A pack at 0.5 that loses 1 is counted now and not
            // again on later calls; one at exactly 0 is still current.
            if (wasCurrent && !pack->IsCurrent())
                ++ExpiredPacks;
        }
    }
}

std::shared_ptr<EventData> MetaData::GetActiveEvent() const
{
    return ActiveEventData && !ActiveEventData->Name.isEmpty() ? ActiveEventData : nullptr;
}

std::optional<BoosterPackMap> MetaData::GetCurrentBoosterPacks() const
{
    if (!BoosterPacks)
        return {};
    // No value means that the record has no pack list; an empty map means that none of its packs
    // is current. The entries share the packs and do not copy them.
    BoosterPackMap current;
    for (const auto& [typeId, pack] : *BoosterPacks) {
        if (pack->IsCurrent())
            current[typeId] = pack;
    }
    return current;
}

std::shared_ptr<BoosterPackTemplate> MetaData::GetBoosterPackForItem(const QString& itemName) const
{
    if (!BoosterPacks)
        return nullptr;

    QString name = itemName;
    // The placeholder becomes the running event's token, or "None" if the event has no settings or
    // a null token name. Without an active event it is looked up as it stands.
    if (const auto event = GetActiveEvent(); event && name == ACTIVE_EVENT_TOKEN)
        name = event->Settings && !event->Settings->TokenName.isNull() ? event->Settings->TokenName : u"None"_s;

    if (auto pack = BoosterPacks->ValueOr(name); pack && pack->IsCurrent())
        return pack;
    // Also reached when the type id matches a pack that is no longer current, so another pack with
    // that token can still be found.
    for (const auto& pack : BoosterPacks->Values()) {
        if (pack->IsCurrent() && pack->TokenIcon == name)
            return pack;
    }
    return nullptr;
}

Json ToJson(const RewardScale& scale)
{
    Json object = Json::object();
    for (const auto& [index, type] : scale)
        object[std::to_string(index)] = ToJson(type);
    return object;
}

void ReadJson(const Json& json, RewardScale& scale)
{
    scale.clear();
    // JSON keys are text, so the index goes to the integer reader as a JSON string, such as "10"
    // for 10.
    for (const auto& [index, type] : FromJson<Dictionary<QString>>(json))
        scale[FromJson<int>(ToJson(index))] = type;
}

Json ToJson(const MetaData& meta)
{
    Json object = Json::object();
    detail::FieldWriter writer{object};
    MetaFields::Fields(meta, writer);

    // A blueprint cannot write this key itself, because it does not know the rate.
    if (meta.Blueprints) {
        for (const auto& [id, blueprint] : *meta.Blueprints)
            object["Blueprints"][id.toStdString()]["SellReward"] = blueprint->SellReward(meta.PointsToLore);
    }
    return object;
}

void ReadJson(const Json& json, MetaData& meta)
{
    detail::Expect(json.is_object(), "an object");
    detail::FieldReader reader{json};
    MetaFields::Fields(meta, reader);
    // The record is already filled when this throws, so a caller that catches the error holds one
    // that may contain null entries.
    RefuseNullEntries(meta.BoosterPacks, u"BoosterPacks"_s);
    RefuseNullEntries(meta.Blueprints, u"Blueprints"_s);
}

} // namespace wrenfall
