/*
 * Builds a tab's gem items and its optional video item, then keeps them current through Update.
 * The video offer is checked on every call, while the entries and the timer text follow only on
 * request. Pointer events track the focus and the selected entry, and focus also ends the blinking
 * that a new offer starts. An entry that can't be used or bought on the spot calls
 * OpenItemShopTab.
 */
#include "screens/shop/items/PremiumTabContext.h"

#include "hub/PlatformManager.h"
#include "loca/LocaHelper.h"
#include "loca/Localization.h"
#include "screens/meta/MetaContext.h"
#include "screens/shop/gems/IAPPopupContext.h"
#include "screens/shop/items/PremiumItemEntry.h"
#include "screens/shop/items/ShownWorkshop.h"
#include "screens/shop/items/VideoItemEntry.h"
#include "screens/shop/items/VideoItemReward.h"
#include "screens/workshop/GameViewContext.h"
#include "screens/workshop/PopupContext.h"

namespace wrenfall {

PremiumTabContext::PremiumTabContext(IAPPopupContext& gemShop, const QString& tabName, const QStringList& itemNames,
                                     const QStringList& iconNames, const QString& videoItemName,
                                     const QString& placement)
    : iapContext(gemShop)
{
    ShortTitle = tabName;
    isSpeed = tabName.startsWith(u"Speed");
    TabTitle = tabName + u"Title"_s;
    TabDescription = tabName + u"Description"_s;
    // More items than sizes would have no label, and more than icons no picture.
    const qsizetype count = std::min({itemNames.size(), TSHIRT_SIZES.size(), iconNames.size()});
    for (qsizetype i = 0; i < count; ++i)
        PremiumItems.Emplace(*this, gemShop, itemNames[i], iconNames[i]).ShortTitle = TSHIRT_SIZES[i];
    // The video's icon follows those of the gem items: with three items and four icons it is the
    // one at index 3. If the list ends sooner, the icon is empty.
    if (!videoItemName.isEmpty())
        VideoItem.Emplace(*this, videoItemName, placement, iconNames.value(count));
    Update(0, false);
}

PremiumTabContext::~PremiumTabContext() = default;

void PremiumTabContext::Update(float elapsed, bool withTimerTexts, bool withEntries)
{
    UpdateVideoOffer();
    if (!withEntries)
        return;
    if (VideoItem)
        VideoItem->Update(elapsed);
    for (PremiumItemEntry* item : PremiumItems)
        item->Update(elapsed);
    // Reached only with entries, so asking for timer texts alone changes nothing.
    if (withTimerTexts)
        UpdateRemainingTime();
}

void PremiumTabContext::ShowEntries() { Update(0, false, true); }

void PremiumTabContext::UpdateVideoOffer()
{
    if (!VideoItem) {
        VideoAvailable = false;
        return;
    }
    // Both workshops' rewards play in the same placement, so the reward need not follow the tab to tell.
    const VideoItemReward* reward = VideoItem->CurrentTabVideoReward;
    bool noVideo = !reward || !PlatformManager::Instance->IsAdAvailableForPlacement(reward->VideoPlacement);
    // Exactly 43,200 seconds still allows a video; 43,201 does not.
    if (isSpeed)
        noVideo = noVideo || ShownWorkshop::SecondsLeft(u"SpeedBonus"_s) > MAX_PROLONGED_SPEED;
    // Acts only on a change. Writing BlinkButton on every call would restart the blinking that
    // OnMouseIn has just ended.
    if (noVideo != VideoItem->NoVideoAvailable) {
        VideoAvailable = !noVideo;
        VideoItem->NoVideoAvailable = noVideo;
        BlinkButton = VideoAvailable.value();
    }
}

void PremiumTabContext::UpdateRemainingTime()
{
    const double seconds = ShownWorkshop::SecondsLeft(ShortTitle);
    // Also the case without a shown workshop, for which SecondsLeft gives 0.
    if (seconds <= 0) {
        TabRemainingTime = Phrase(u"InactiveBoosterText"_s);
        return;
    }
    const bool isBeyondVideos = ShortTitle.value().startsWith(u"Speed") && seconds > MAX_PROLONGED_SPEED;
    TabRemainingTime = Phrase(isBeyondVideos ? u"ActiveBoosterTextFormatNoProlong"_s : u"ActiveBoosterTextFormat"_s,
                              LocaHelper::AsTimeString(seconds, true, false));
}

void PremiumTabContext::OnMouseIn()
{
    IsFocused = true;
    BlinkButton = false;
}

void PremiumTabContext::OnMouseOut()
{
    IsFocused = false;
    if (BaseItemEntry* selected = SelectedItem)
        selected->OnMouseOut();
    SelectedItem = nullptr;
}

void PremiumTabContext::OnSelectItem(BaseItemEntry* entry) { SelectedItem = entry; }

void PremiumTabContext::OnUnselectItem(BaseItemEntry* entry)
{
    // If another entry was selected before this one reports leaving, the newer selection stays.
    if (SelectedItem.value() == entry)
        SelectedItem = nullptr;
}

void PremiumTabContext::OpenItemShopTab()
{
    const QString& name = ShortTitle;
    if (name == u"SpeedBonus") {
        // Without a shown workshop there is no popup to open, and the call does nothing.
        if (GameViewContext* shown = Ingame::Instance->GameViewContext)
            shown->PopupContext->SpeedBoostPopup = true;
    } else if (name.startsWith(u"Lore")) {
        OpenShopTab(u"DynastyItems"_s, {});
    } else {
        // The core reward serves for both workshops, as the two share one placement.
        OpenShopTab(u"WorkshopItems"_s, VideoItem ? VideoItem->CoreVideoReward->VideoPlacement : QString());
    }
}

void PremiumTabContext::OpenShopTab(const QString& tabName, const QString& placement)
{
    // QString::replace changes the string in place, hence the copy. "ClickBonus" would become
    // "ClickBooster"; "WorkshopItems" passes unchanged.
    QString tab = tabName;
    Ingame::Instance->MetaContext->OnItemShopClicked(tab.replace(u"Bonus"_s, u"Booster"_s), placement);
}

void PremiumTabContext::OpenIAPShop() { iapContext.OpenIAPShop(); }

} // namespace wrenfall

#include "moc_PremiumTabContext.cpp"
