/*
 * Builds the item shop's tabs and keeps their labels, timers and quick-access values current. The
 * constructor makes one tab per item family, plus a second one for time warps that speaks of time
 * instead of money, and wraps most tabs for the quick-access buttons. Update spreads the work:
 * money and lore texts are rewritten when their source changes, timers once a second, and tabs are
 * told whether their entries are on show. ShowEntries brings everything up to date at once for a
 * shop that is being opened. ApplyInventory follows PremiumManager's version for gems, upgrades
 * and bonus levels.
 */
#include "screens/shop/items/ItemShopContext.h"

#include "hub/PlatformManager.h"
#include "loca/LocaHelper.h"
#include "loca/Localization.h"
#include "meta/MetaManager.h"
#include "screens/meta/MetaContext.h"
#include "screens/shop/gems/IAPPopupContext.h"
#include "screens/shop/items/PersistentEntry.h"
#include "screens/shop/items/PremiumItemEntry.h"
#include "screens/shop/items/PremiumTabContext.h"
#include "screens/shop/items/PremiumTabContextWrapper.h"
#include "screens/shop/items/ShownWorkshop.h"
#include "screens/shop/items/VideoItemEntry.h"
#include "screens/workshop/GameViewContext.h"
#include "screens/workshop/PopupContext.h"
#include "screens/workshop/money/MoneyContext.h"
#include "shell/DrelMain.h"
#include "shop/ItemCatalogue.h"
#include "shop/PremiumManager.h"

namespace wrenfall {
namespace {

constexpr double MINUTE = 60;
/// A speed item whose product says nothing of its length lasts a day.
constexpr double DEFAULT_SPEED_SECONDS = 86'400;

QString DurationText(double seconds) { return LocaHelper::AsTimeString(seconds, true, false); }

/// "+1h" in green while there is time, or the inactive text.
QString BonusTimeText(double seconds, QChar sign)
{
    // Covers a bonus that has run out and an item whose product has no reward.
    if (seconds <= 0)
        return Phrase(u"InactiveBonus"_s);
    return u"<color=green>"_s + sign + DurationText(seconds) + u"</color>"_s;
}

QString MoneyText(double value)
{
    return LocaHelper::AsExponentialString(value, {.IsMoney = true, .MaxParts = 2, .Digits = 1, .Round = true});
}

QString NumberText(double value)
{
    return LocaHelper::AsExponentialString(value, {.MaxParts = 2, .Digits = 1, .Round = true});
}

double RewardOf(const QString& productName) { return PremiumManager::GetProductReward(productName); }

/// The premium items, then the video item.
std::vector<BaseItemEntry*> EntriesOf(const PremiumTabContext& tab)
{
    std::vector<BaseItemEntry*> entries;
    for (PremiumItemEntry* item : tab.PremiumItems)
        entries.push_back(item);
    if (tab.VideoItem)
        entries.push_back(tab.VideoItem);
    return entries;
}

// Without a board, as when there is no event game, the income counts as 0.
double MoneyPerMinuteOf(const GameViewContext* view) { return view ? view->VisibleMoney->TimeWarpIncomePerMinute : 0; }

double SecondsLeftIn(const GameModel* model, const QString& bonusName)
{
    return model ? model->BonusManager.GetRemainingBonusTime(bonusName) : 0;
}

} // namespace

ItemShopContext::ItemShopContext(IAPPopupContext& gemShop) : iapContext(gemShop)
{
    ItemCatalogue& catalogue = *ItemCatalogue::Instance;
    // Done before the families are read, since the tabs below are built from what the catalogue
    // then holds.
    if (!DrelMain::IAPEnabled)
        catalogue.RemovePremiumItems();

    PlusOneDailyGems.Emplace(gemShop, u"PlusOneDailyGems"_s).Refresh();
    PlusFiveDailyGems.Emplace(gemShop, u"PlusFiveDailyGems"_s).Refresh();

    const ItemFamily& warps = catalogue.TIME_WARPS;
    TimeWarpTab.Emplace(gemShop, u"TimeWarp"_s, warps.Items, warps.Icons, u"TimeWarpVideo"_s, u"Item_Shop_TimeWarp"_s);
    TimeWarpTabMoney.Emplace(*TimeWarpTab);
    // The same items as in TimeWarpTab, but each entry shows a time: a reward of 60 reads as minus
    // one hour.
    SetUpBoosterTab(TimeWarpTabForTime, u"TimeWarp"_s, warps, false, u'-');

    // The tab has to exist before its wrapper; SetUpBoosterTab returns it, so a single statement
    // does both in that order.
    ClickBoosterTabTimeRemaining.Emplace(
        SetUpBoosterTab(ClickBoosterTab, u"ClickBonus"_s, catalogue.CLICK_BOOSTER, true, u'+'));
    OfflineBoosterTabTimeRemaining.Emplace(
        SetUpBoosterTab(OfflineBoosterTab, u"OfflineBonus"_s, catalogue.OFFLINE_BOOSTER, true, u'+'));
    ResearchBoosterTabTimeRemaining.Emplace(
        SetUpBoosterTab(ResearchBoosterTab, u"ResearchBonus"_s, catalogue.RESEARCH_BOOSTER, true, u'+'));
    VendorBoosterTabTimeRemaining.Emplace(
        SetUpBoosterTab(VendorBoosterTab, u"VendorBonus"_s, catalogue.VENDOR_BOOSTER, true, u'+'));
    SpeedBoosterTabTimeRemaining.Emplace(
        SetUpBoosterTab(SpeedBoosterTab, u"SpeedBonus"_s, catalogue.SPEED_BOOSTER, false, u'+'));

    const ItemFamily& lore = catalogue.LORE_PACKS;
    LorePackTab.Emplace(gemShop, u"LorePack"_s, lore.Items, lore.Icons, QString(), QString());
    LorePackTabWrapper.Emplace(*LorePackTab);

    // Needs the daily-gem entries, the four booster tabs and the upgrades, so it waits until all
    // of them are made.
    ApplyInventory();
    for (PremiumTabContext* tab : {TimeWarpTab.Get(), ClickBoosterTab.Get(), VendorBoosterTab.Get(),
                                   ResearchBoosterTab.Get(), OfflineBoosterTab.Get(), SpeedBoosterTab.Get()})
        WorkshopTabTypes.Add(tab);
    DynastyTabTypes.Add(LorePackTab.Get());

    // Matched by position: this order must be that of the SetUpBoosterTab calls above that ask for
    // an upgrade. Without IAP the list is empty and none of the four is assigned.
    QProperty<PersistentEntry*>* upgrades[] = {&ClickBoosterUpgrade, &OfflineBoosterUpgrade, &ResearchBoosterUpgrade,
                                               &VendorBoosterUpgrade};
    for (int i = 0; i < BoosterUpgrades.Count() && i < std::ssize(upgrades); ++i)
        *upgrades[i] = BoosterUpgrades[i];
}

ItemShopContext::~ItemShopContext() = default;

// Makes a tab together with its upgrade, placement and entry texts, and returns it for the caller
// to wrap. The names follow from tabName: ClickBonus gives the upgrade ClickBonusEffect, whose
// level ApplyInventory reads, the video ClickBonusVideo and the placement Production_Panel.
PremiumTabContext& ItemShopContext::SetUpBoosterTab(Child<PremiumTabContext>& tab, const QString& tabName,
                                                    const ItemFamily& family, bool withUpgrade, QChar sign)
{
    if (withUpgrade && DrelMain::IAPEnabled)
        BoosterUpgrades.Emplace(iapContext, tabName + u"Effect"_s);

    static const std::pair<QStringView, QString> PLACEMENTS[] = {{u"Speed", u"Speed_Popup"_s},
                                                                 {u"Click", u"Production_Panel"_s},
                                                                 {u"Offline", u"Offline_Panel"_s},
                                                                 {u"Research", u"Research_Panel"_s},
                                                                 {u"Vendor", u"Market_Panel"_s}};
    // Stays for a tab whose name matches no prefix, as with TimeWarp.
    QString placement = u"Item_Store"_s;
    for (const auto& [start, name] : PLACEMENTS) {
        if (tabName.startsWith(start))
            placement = name;
    }

    PremiumTabContext& made =
        tab.Emplace(iapContext, tabName, family.Items, family.Icons, tabName + u"Video"_s, placement);
    for (BaseItemEntry* entry : EntriesOf(made)) {
        // Rewards are in minutes: 120 becomes 7,200 seconds. For speed items ShowSpeedBoosts later
        // replaces this text, with a day for a missing reward.
        const QString text = BonusTimeText(RewardOf(entry->ItemName) * MINUTE, sign);
        entry->CoreButtonInfo = text;
        entry->EventButtonInfo = text;
        entry->ShopInfoLabel = entry->ItemTitle.value();
    }
    return made;
}

void ItemShopContext::ApplyInventory()
{
    // The old version is compared and the new one stored in one step, so Update can call this on
    // each frame and mostly return here.
    if (std::exchange(currentInventoryVersion, PremiumManager::InventoryVersion) == PremiumManager::InventoryVersion)
        return;

    DailyGemsAmount = PremiumManager::DailyPremiumCurrency();
    BonusGemsAmount = PremiumManager::DailyBonusPremiumCurrency();
    PlusOneDailyGems->Refresh();
    PlusFiveDailyGems->Refresh();
    for (PersistentEntry* upgrade : BoosterUpgrades)
        upgrade->Refresh();

    ClickBoosterTab->DescriptionArgument = PremiumManager::GetBonusLevel(u"ClickBonusEffect"_s);
    OfflineBoosterTab->DescriptionArgument = PremiumManager::GetBonusLevel(u"OfflineBonusEffect"_s);
    ResearchBoosterTab->DescriptionArgument = PremiumManager::GetBonusLevel(u"ResearchBonusEffect"_s);
    VendorBoosterTab->DescriptionArgument = PremiumManager::GetBonusLevel(u"VendorBonusEffect"_s);
}

void ItemShopContext::Update(float elapsed)
{
    const float gathered = lastTimerUpdates + elapsed;
    const bool isTick = gathered >= 1;
    lastTimerUpdates = isTick ? 0 : gathered;

    const Ingame& ingame = *Ingame::Instance;
    // A missing board counts as no event; without the null test, two null pointers would compare
    // equal.
    const bool wasEventTab = std::exchange(isEventTab,
                                           ingame.GameViewContext.value() != nullptr
                                               && ingame.GameViewContext.value() == ingame.EventGameViewContext.Get());
    // A switch forces the money labels to be rewritten though neither income has changed, because
    // the shop label quotes the workshop on show.
    const bool isSwitch = wasEventTab != isEventTab;

    // What the board shows of the shop, open or not: the gems, the quick-access buttons' values, dots and timers.
    PremiumCurrency = PremiumManager::CurrentPremiumCurrency();
    ShowMoneyPerMinute(false, isSwitch);
    ShowMoneyPerMinute(true, isSwitch);
    // Reads the incomes that the two calls above have just stored.
    TimeWarpEarnsNothing = (isEventTab ? eventMoneyPerMinute : coreMoneyPerMinute) <= 0;
    ShowLorePacks();
    const bool isOpen = IsOpen();
    // Tabs get the tick only if they have a timer, and are told whether anything shows their
    // entries: the shop, a panel, or the speed popup.
    for (PremiumTabContext* tab : Tabs())
        tab->Update(elapsed, isTick && HasTimer(*tab), isOpen || ShowsEntriesElsewhere(*tab));
    if (isTick) {
        ShowBonusTimes();
        // At exactly the limit a boost can still be prolonged.
        SpeedBoostCanBeProlonged =
            ShownWorkshop::SecondsLeft(u"SpeedBonus"_s) <= PremiumTabContext::MAX_PROLONGED_SPEED;
    }
    // What only the open shop shows. Opening it brings all of it up to date at once.
    if (isOpen) {
        if (isTick)
            ShowShopTimers();
        SupportsOfferWall = PlatformManager::Instance->IsOfferWallAvailable();
    } else if (isTick && ShowsEntriesElsewhere(*SpeedBoosterTab)) {
        ShowSpeedBoosts();
    }
    for (PremiumTabContextWrapper* view : QuickAccessViews())
        view->Update(elapsed);
    ApplyInventory();
}

// Stands in for the next tick when the shop opens: zero time passes, but timers and entries are
// refreshed now instead of up to a second later.
void ItemShopContext::ShowEntries()
{
    for (PremiumTabContext* tab : Tabs())
        tab->Update(0, HasTimer(*tab), true);
    ShowShopTimers();
    SupportsOfferWall = PlatformManager::Instance->IsOfferWallAvailable();
}

bool ItemShopContext::IsOpen() const
{
    const MetaContext* meta = Ingame::Instance->MetaContext;
    return meta && meta->ItemShopPopup;
}

// Entries can be on show with the shop closed: while the tab's OpenPanels is above 0 or, for speed
// items alone, in the board's own popup.
bool ItemShopContext::ShowsEntriesElsewhere(const PremiumTabContext& tab) const
{
    if (tab.OpenPanels > 0)
        return true;
    const GameViewContext* shown = Ingame::Instance->GameViewContext;
    return &tab == SpeedBoosterTab.Get() && shown && shown->PopupContext->SpeedBoostPopup;
}

// Lore and both time warp tabs have none; the bonus tabs tick.
bool ItemShopContext::HasTimer(const PremiumTabContext& tab) const
{
    return &tab != TimeWarpTab.Get() && &tab != TimeWarpTabForTime.Get() && &tab != LorePackTab.Get();
}

// Holds each tab that the constructor makes. Update and ShowEntries go through this list, so a new
// tab left out of it would not be refreshed by them.
std::array<PremiumTabContext*, 8> ItemShopContext::Tabs() const
{
    return {TimeWarpTab.Get(),        TimeWarpTabForTime.Get(), ClickBoosterTab.Get(), OfflineBoosterTab.Get(),
            ResearchBoosterTab.Get(), VendorBoosterTab.Get(),   SpeedBoosterTab.Get(), LorePackTab.Get()};
}

// TimeWarpTabForTime is absent, having no wrapper.
std::array<PremiumTabContextWrapper*, 7> ItemShopContext::QuickAccessViews() const
{
    return {TimeWarpTabMoney.Get(),
            ClickBoosterTabTimeRemaining.Get(),
            OfflineBoosterTabTimeRemaining.Get(),
            ResearchBoosterTabTimeRemaining.Get(),
            VendorBoosterTabTimeRemaining.Get(),
            SpeedBoosterTabTimeRemaining.Get(),
            LorePackTabWrapper.Get()};
}

void ItemShopContext::ShowShopTimers()
{
    TimeToNextFreeGems = DurationText(PremiumManager::TimeToNextFreePremiumCurrency());
    ShowSpeedBoosts();
}

// Writes what time warps earn in one workshop. Income per minute times the reward in minutes gives
// the value: 200 a minute and a reward of 60 make 12,000. The last income is kept per workshop,
// and an unchanged one ends the call before any text is formatted, unless the board was switched.
void ItemShopContext::ShowMoneyPerMinute(bool isEventWorkshop, bool isSwitch)
{
    const Ingame& ingame = *Ingame::Instance;
    const double perMinute =
        MoneyPerMinuteOf(isEventWorkshop ? ingame.EventGameViewContext.Get() : ingame.CoreGameViewContext.Get());
    double& stored = isEventWorkshop ? eventMoneyPerMinute : coreMoneyPerMinute;
    if (!isSwitch && perMinute == stored)
        return;
    stored = perMinute;

    PremiumTabContext& tab = *TimeWarpTab;
    // The quick-access value is that of the video while one is available, else that of TimeWarp1.
    const QString sample = tab.VideoAvailable ? u"TimeWarpVideo"_s : u"TimeWarp1"_s;
    QProperty<QString>& quickDefault = isEventWorkshop ? TimeWarpTabMoney->QuickAccessEventDefaultValue
                                                       : TimeWarpTabMoney->QuickAccessCoreDefaultValue;
    quickDefault = u"+"_s + MoneyText(perMinute * RewardOf(sample));

    const bool showsCore = ingame.ActiveGameTab.value() == Ingame::CORE_TAB;
    // The video first, as the shop lists it.
    std::vector<BaseItemEntry*> entries;
    for (PremiumItemEntry* item : tab.PremiumItems)
        entries.push_back(item);
    if (tab.VideoItem)
        entries.insert(entries.begin(), tab.VideoItem);
    for (BaseItemEntry* entry : entries) {
        // No income leaves the button text empty instead of reading +0.
        const double value = perMinute * RewardOf(entry->ItemName);
        (isEventWorkshop ? entry->EventButtonInfo : entry->CoreButtonInfo) =
            value > 0 ? u"+"_s + MoneyText(value) : QString();
        // Built from whichever button text belongs to the active tab, so the shop lists what the
        // item is worth there.
        entry->ShopInfoLabel = entry->ItemTitle + u"\n<color=#76b600>"_s
            + (showsCore ? entry->CoreButtonInfo : entry->EventButtonInfo) + u"</color>"_s;
    }
}

void ItemShopContext::ShowLorePacks()
{
    const int metaVersion = MetaManager::Instance->MetaVersion;
    // Lore amounts are worked out again only when the meta version moves.
    if (std::exchange(currentMetaVersion, metaVersion) == metaVersion)
        return;
    LorePackTabWrapper->QuickAccessCoreDefaultValue = Phrase(u"LoreQuickAccessDefault"_s);
    for (PremiumItemEntry* pack : LorePackTab->PremiumItems) {
        const int lore = CalcLoreForReward(PremiumManager::GetProductReward(pack->ItemName));
        pack->CoreButtonInfo = Phrase(u"LoreItemRewardFormat"_s, NumberText(lore));
        pack->ShopInfoLabel = pack->CoreButtonInfo.value();
    }
}

void ItemShopContext::ShowBonusTimes()
{
    const Ingame& ingame = *Ingame::Instance;
    const bool isEvent = ShownWorkshop::IsEvent();
    for (PremiumTabContextWrapper* view : {ClickBoosterTabTimeRemaining.Get(), OfflineBoosterTabTimeRemaining.Get(),
                                           ResearchBoosterTabTimeRemaining.Get(), VendorBoosterTabTimeRemaining.Get(),
                                           SpeedBoosterTabTimeRemaining.Get()}) {
        // The tab's short title doubles as the bonus name under which the model is asked for the
        // time left.
        const QString& bonus = view->Tab().ShortTitle;
        const double core = SecondsLeftIn(ingame.CoreModel.get(), bonus);
        view->QuickAccessCoreDefaultValue = BonusTimeText(core, u' ');
        // Without an event model this stays 0, so an event board shows the button as inactive, and
        // the event text is left as it was.
        double event = 0;
        if (ingame.EventModel) {
            event = SecondsLeftIn(ingame.EventModel.get(), bonus);
            view->QuickAccessEventDefaultValue = BonusTimeText(event, u' ');
        }
        view->QuickAccessActive = (isEvent ? event : core) > 0;
    }
}

void ItemShopContext::ShowSpeedBoosts()
{
    for (PremiumItemEntry* item : SpeedBoosterTab->PremiumItems) {
        // A reward below 1 counts as missing and reads as a day; a reward of 120 reads as two
        // hours.
        const double reward = RewardOf(item->ItemName);
        const QString text = BonusTimeText(reward < 1 ? DEFAULT_SPEED_SECONDS : reward * MINUTE, u'+');
        item->CoreButtonInfo = text;
        item->EventButtonInfo = text;
        item->ShopInfoLabel = item->ItemTitle.value();
    }
}

void ItemShopContext::OpenIAPShop() { iapContext.OpenIAPShop(); }

void ItemShopContext::OpenOfferWall() { PlatformManager::Instance->OpenOfferWall(); }

void ItemShopContext::CloseSpeedPopup()
{
    if (GameViewContext* shown = Ingame::Instance->GameViewContext)
        shown->PopupContext->OnCloseAllPopups();
}

// True while the shop stands on its FreeGems tab with neither the promotion nor the transaction
// popup open.
bool ItemShopContext::IsFreeGemsTabVisible() const
{
    const MetaContext& meta = *Ingame::Instance->MetaContext;
    return meta.ItemShopPopup && !meta.PromotionPopup && !meta.TransactionPopup
        && meta.ActivePremiumTab.value() == u"FreeGems";
}

QString ItemShopContext::GetIconForItem(const QString& item) { return ItemCatalogue::GetIconForItem(item); }

QString ItemShopContext::GetLocaForItem(const QString& item) { return ItemCatalogue::GetLocaForItem(item); }

int ItemShopContext::CalcLoreForReward(int reward) { return ItemCatalogue::CalcLoreForReward(reward); }

} // namespace wrenfall

#include "moc_ItemShopContext.cpp"
