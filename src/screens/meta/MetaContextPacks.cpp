// MetaContext's booster packs: the list of the player's packs, and the one that the pack popup shows.

#include "meta/MetaManager.h"
#include "screens/meta/MetaContext.h"
#include "screens/shop/packs/BoosterPackContext.h"

#include <algorithm>

namespace wrenfall {
namespace {

/// The running event's packs come first, in the server's order among themselves.
QString SortKeyOf(const QString& typeId) { return typeId.startsWith(u"Event") ? u"0"_s : typeId; }

} // namespace

void MetaContext::SetSelectedBoosterPack(BoosterPackContext* pack)
{
    SelectedBoosterPack = pack;
    BlockingPopups.Recount();
}

void MetaContext::RebuildBoosterPacks(const std::optional<BoosterPackMap>& packs)
{
    const BoosterPackContext* selected = SelectedBoosterPack;
    const QString selectedType = selected ? selected->BoosterPackTypeId : QString();

    BoosterPacks.Clear();
    if (packs) {
        std::vector<const BoosterPackMap::Entry*> entries;
        for (const BoosterPackMap::Entry& entry : *packs)
            entries.push_back(&entry);
        std::ranges::stable_sort(entries, {}, [](const auto* entry) { return SortKeyOf(entry->first); });
        for (const BoosterPackMap::Entry* entry : entries)
            BoosterPacks.Emplace(entry->first, entry->second, *IAPPopupContext);
    }

    if (TooManyBlueprints)
        SetSelectedBoosterPack(nullptr);
    else if (!selectedType.isNull())
        OpenBoosterPack(selectedType);
}

void MetaContext::UpdateBoosterPacks(float elapsed)
{
    for (BoosterPackContext* pack : BoosterPacks)
        pack->Update(elapsed);
}

void MetaContext::OpenBoosterPack(const QString& typeId)
{
    if (typeId.isNull() || HasNoInternetConnection(true))
        return;
    if (BoosterPacks.IsEmpty()) {
        // Without a selection, the rebuild re-opens nothing, which would lead back here.
        SelectedBoosterPack = nullptr;
        RebuildBoosterPacks(MetaManager::Instance->GetCurrentBoosterPacks());
    }
    SetSelectedBoosterPack(
        BoosterPacks.Find([&](const BoosterPackContext& pack) { return pack.BoosterPackTypeId == typeId; }));
}

} // namespace wrenfall
