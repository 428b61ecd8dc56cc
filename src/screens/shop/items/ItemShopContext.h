#pragma once

#include "engine/binding/Collection.h"
#include "engine/binding/Context.h"

#include <array>

Q_MOC_INCLUDE("screens/shop/items/PersistentEntry.h")
Q_MOC_INCLUDE("screens/shop/items/PremiumTabContext.h")
Q_MOC_INCLUDE("screens/shop/items/PremiumTabContextWrapper.h")

namespace wrenfall {

class BaseItemEntry;
class GameViewContext;
class IAPPopupContext;
class PersistentEntry;
class PremiumTabContext;
class PremiumTabContextWrapper;
struct ItemFamily;

/// The item shop: time warps, boosters and lore packs for gems or videos, the upgrades that last, and the free gems.
class ItemShopContext : public wrenfall::Context {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    BOUND(double, PremiumCurrency, 0)
    BOUND(QString, TimeToNextFreeGems)
    /// The shown workshop earns nothing per minute, so a time warp would bring it no money either.
    BOUND(bool, TimeWarpEarnsNothing, false)
    BOUND(int, DailyGemsAmount, 0)
    BOUND(int, BonusGemsAmount, 0)
    BOUND_CHILD(PersistentEntry, PlusOneDailyGems)
    BOUND_CHILD(PersistentEntry, PlusFiveDailyGems)
    /// Click, offline, research, vendor; empty in a build without purchases.
    BOUND_LIST(PersistentEntry, BoosterUpgrades)
    BOUND(wrenfall::PersistentEntry*, ClickBoosterUpgrade, nullptr)
    BOUND(wrenfall::PersistentEntry*, OfflineBoosterUpgrade, nullptr)
    BOUND(wrenfall::PersistentEntry*, ResearchBoosterUpgrade, nullptr)
    BOUND(wrenfall::PersistentEntry*, VendorBoosterUpgrade, nullptr)

    /// Shows the money that a warp yields.
    BOUND_CHILD(PremiumTabContext, TimeWarpTab)
    /// Shows the time that a warp skips.
    BOUND_CHILD(PremiumTabContext, TimeWarpTabForTime)
    BOUND_CHILD(PremiumTabContext, ClickBoosterTab)
    BOUND_CHILD(PremiumTabContext, OfflineBoosterTab)
    BOUND_CHILD(PremiumTabContext, ResearchBoosterTab)
    BOUND_CHILD(PremiumTabContext, VendorBoosterTab)
    BOUND_CHILD(PremiumTabContext, SpeedBoosterTab)
    BOUND_CHILD(PremiumTabContext, LorePackTab)

    // What the quick-access buttons show.
    BOUND_CHILD(PremiumTabContextWrapper, TimeWarpTabMoney)
    BOUND_CHILD(PremiumTabContextWrapper, ClickBoosterTabTimeRemaining)
    BOUND_CHILD(PremiumTabContextWrapper, OfflineBoosterTabTimeRemaining)
    BOUND_CHILD(PremiumTabContextWrapper, ResearchBoosterTabTimeRemaining)
    BOUND_CHILD(PremiumTabContextWrapper, VendorBoosterTabTimeRemaining)
    BOUND_CHILD(PremiumTabContextWrapper, SpeedBoosterTabTimeRemaining)
    BOUND_CHILD(PremiumTabContextWrapper, LorePackTabWrapper)

    /// Time warp, click, vendor, research, offline, speed.
    BOUND_LIST(PremiumTabContext, WorkshopTabTypes)
    BOUND_LIST(PremiumTabContext, DynastyTabTypes)
    /// From 1 at the top of the workshop's items to 0 at their end. Opening the shop for a video's placement sets it.
    BOUND(double, WorkshopTabScrollPos, 0)
    BOUND(bool, SupportsOfferWall, false)
    /// The shown workshop's speed boost has at most twelve hours left.
    BOUND(bool, SpeedBoostCanBeProlonged, false)

public:
    explicit ItemShopContext(IAPPopupContext& gemShop);
    ~ItemShopContext() override;

    /// What the board shows of the shop every frame; the entries and texts of the shop itself only while it is open.
    void Update(float elapsed);
    /// Brings what the open shop shows up to date at once, for its first frame.
    void ShowEntries();

    Q_INVOKABLE void OpenIAPShop();
    Q_INVOKABLE void OpenOfferWall();
    /// Closes every popup of the shown workshop.
    Q_INVOKABLE void CloseSpeedPopup();
    /// The shop is open on its free gems, with nothing over it.
    bool IsFreeGemsTabVisible() const;

    static QString GetIconForItem(const QString& item);
    static QString GetLocaForItem(const QString& item);
    static int CalcLoreForReward(int reward);

private:
    PremiumTabContext& SetUpBoosterTab(Child<PremiumTabContext>& tab, const QString& tabName, const ItemFamily& family,
                                       bool withUpgrade, QChar sign);
    void ApplyInventory();
    bool IsOpen() const;
    /// A held quick-access panel or the speed boost popup shows the tab's entries.
    bool ShowsEntriesElsewhere(const PremiumTabContext& tab) const;
    /// The booster tabs say how long their bonus still runs.
    bool HasTimer(const PremiumTabContext& tab) const;
    std::array<PremiumTabContext*, 8> Tabs() const;
    std::array<PremiumTabContextWrapper*, 7> QuickAccessViews() const;
    void ShowShopTimers();
    void ShowMoneyPerMinute(bool isEventWorkshop, bool isSwitch);
    void ShowLorePacks();
    void ShowBonusTimes();
    void ShowSpeedBoosts();

    IAPPopupContext& iapContext;
    int currentInventoryVersion = -1;
    int currentMetaVersion = -1;
    double coreMoneyPerMinute = -1;
    double eventMoneyPerMinute = -1;
    /// Seconds; the first update is a tick.
    float lastTimerUpdates = 1;
    bool isEventTab = false;
};

} // namespace wrenfall
