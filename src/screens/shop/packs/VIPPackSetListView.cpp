/*
 * Keeps the list of events whose pack the player does not hold, both for the view and in the core
 * model. It is built when the component is complete, and again when the frame check sees another
 * MetaVersion. UpdateList filters the active events, sorts them and fills both lists from the same
 * sorted copy, so that they agree in order.
 */
#include "screens/shop/packs/VIPPackSetListView.h"

#include "engine/time/FrameLoop.h"
#include "meta/MetaManager.h"
#include "model/GameModel.h"
#include "screens/shop/packs/VIPPackSetItem.h"
#include "shell/Ingame.h"
#include "ui/assets/AssetBundleLoader.h"

#include <algorithm>

namespace wrenfall {
namespace {

// A sprite that is already found is named by its path; otherwise the png is loaded, and an empty
// text means that neither worked.
QString IconOfToken(const QString& token)
{
    const QString sprite = u"Sprites/"_s + token;
    if (!AssetBundleLoader::FindSprite(sprite).isEmpty())
        return sprite;
    const QUrl loaded = AssetBundleLoader::LoadSprite(u"Assets/Sprites/"_s + token + u".png"_s);
    return loaded.isEmpty() ? QString() : loaded.toString();
}

/// In the order of a dictionary, whatever the player's language: letter case counts only between names that differ in
/// nothing else, and then the small letter comes first.
int CompareAlphabetically(const QString& first, const QString& second)
{
    const int letters = QString::compare(first, second, Qt::CaseInsensitive);
    // The arguments are swapped: for moon and Moon the plain comparison would put the capital
    // first, as its character code is lower.
    return letters != 0 ? letters : QString::compare(second, first, Qt::CaseSensitive);
}

} // namespace

VIPPackSetListView::VIPPackSetListView() = default;

VIPPackSetListView::~VIPPackSetListView() = default;

void VIPPackSetListView::componentComplete()
{
    UpdateList();
    update = FrameLoop::Instance->EveryFrame([this](float) {
        if (MetaManager::Instance && MetaManager::Instance->MetaVersion != metaVersion)
            UpdateList();
    });
}

void VIPPackSetListView::UpdateList()
{
    const MetaManager* meta = MetaManager::Instance;
    const std::optional<BoosterPackMap> packs = meta ? meta->GetCurrentBoosterPacks() : std::nullopt;
    GameModel* core = Ingame::Instance ? Ingame::Instance->CoreModel.get() : nullptr;
    // Returns before the version is stored, so the frame check tries again until packs and core
    // workshop are there.
    if (!packs || !core)
        return;

    QStringList held;
    for (const QString& typeId : packs->Keys()) {
        if (typeId.contains(u"Event"))
            held << typeId;
    }
    AchievementsValues& values = core->Score.Achievements;
    std::vector<DrelEvent> available;
    std::ranges::copy_if(values.ActiveEvents, std::back_inserter(available),
                         [&](const DrelEvent& event) { return !held.contains(event.TokenIcon); });
    // The sort is stable, so events with the same name keep the order of ActiveEvents.
    std::ranges::stable_sort(available, [](const DrelEvent& first, const DrelEvent& second) {
        return CompareAlphabetically(first.Name, second.Name) < 0;
    });
    values.AvailableBoosterPacks = available;

    VIPPackSets.Clear();
    for (const DrelEvent& event : available)
        VIPPackSets.Emplace(event.TokenIcon, IconOfToken(event.TokenIcon));
    metaVersion = meta->MetaVersion;
}

} // namespace wrenfall

#include "moc_VIPPackSetListView.cpp"
