#pragma once

#include "engine/Singleton.h"
#include "model/records/PremiumInventory.h"
#include "save/StorageCallbacks.h"
#include "shop/SmartOffers.h"

#include <functional>
#include <memory>

namespace wrenfall {

class BaseStorage;
struct BoosterPackTemplate;

/// The client of the premium inventory: refreshes it, spends from it and answers questions about it.
/// The record itself lies in the storage. Without a manager or a record, every lookup has a harmless answer.
class PremiumManager : public Singleton<PremiumManager> {
public:
    /// The error is empty on success.
    using OnPremiumCurrencySpentCallback = std::function<void(const QString& error)>;
    using OnRefreshDoneCallback = std::function<void()>;
    using OnOutOfSyncCallback = std::function<void(bool trackException)>;

    /// Seconds after the last installed record.
    static constexpr double MIN_REFRESH_DELAY = 10;
    static constexpr double FORCED_REFRESH_TIME = 7200;

    /// Rises whenever a screen may have to show something else. Screens keep a copy and compare.
    static inline int InventoryVersion = 0;

    PremiumManager();

    void SetStorage(BaseStorage* newStorage) { storage = newStorage; }
    void SetOnOutOfSyncCallback(OnOutOfSyncCallback callback) { onOutOfSyncCallback = std::move(callback); }
    /// Once per frame while the game runs.
    void Update(float elapsed);
    void ResumeAfterSuspend() { secondsAfterResume = 0; }
    void NewUser();

    /// Does nothing while a refresh is under way. `onDone` is called only on success.
    void RefreshInventory(OnRefreshDoneCallback onDone = {});
    /// Installs a record that came with a meta answer.
    void OnInventoryRefreshed(std::shared_ptr<PremiumInventory> newInventory);
    /// The callback runs before the answer's record is installed, so it still sees the old one.
    void ConsumePremiumCurrency(const QString& productIdentifier, OnPremiumCurrencySpentCallback callback);
    /// Takes effect at once and reaches the server later. A refusal is undone and reported as being out of sync.
    void ConsumePremiumCurrencyNonBlocking(const QString& productIdentifier, int count, int price);

    PremiumInventory* CurrentPremiumInventory() const;
    /// Valid until the next record is installed.
    static PremiumInventory* Inventory();
    static bool IsInitialized() { return Inventory() != nullptr; }

    // The promotion in effect: one of our own smart offers, or else the server's.
    static QString CurrentPromotionType();
    static QStringList CurrentPromotedProducts();
    static double CurrentRemainingPromotionTime();
    /// Unless a smart sale runs, the pause before the next one counts from a minute ago.
    static void ResetSmartPromoToNow() { SmartOffers::ResetSmartPromoToNow(); }

    static int CurrentPremiumCurrency() { return Member(&PremiumInventory::PremiumCurrency); }
    static int DailyPremiumCurrency() { return Member(&PremiumInventory::DailyPremiumCurrency); }
    static int DailyBonusPremiumCurrency() { return Member(&PremiumInventory::DailyBonusPremiumCurrency); }
    static int BonusPointsToLore() { return Member(&PremiumInventory::BonusPointsToLore); }
    static int BonusBlueprintCap() { return Member(&PremiumInventory::BonusBlueprintCap); }
    static int EarnedCurrencySinceLastRefresh() { return Member(&PremiumInventory::EarnedCurrencySinceLastRefresh); }
    static int SpentAmount() { return Member(&PremiumInventory::SpentAmount); }
    static int SpentCount() { return Member(&PremiumInventory::SpentCount); }
    static int AdsAvailable() { return Member(&PremiumInventory::IsAdAvailable); }
    static int PromoState() { return Member(&PremiumInventory::PromoState, 1); }
    static bool OfferGemUpgrades() { return Member(&PremiumInventory::OfferGemUpgrades); }
    static QString UserBucket() { return Member(&PremiumInventory::Bucket, u"Default"_s); }
    static QString ConversionPromo() { return Member(&PremiumInventory::ConversionPromo); }
    static QString CurrentDailyReward() { return Member(&PremiumInventory::DailyReward); }
    static QStringList PastPromotions() { return Member(&PremiumInventory::PastPromotions); }
    static int GetBonusLevel(const QString& bonusName);
    static int GetInventoryCount(const QString& itemName);

    // Seconds from now; below 0 once the moment has passed.
    static double TimeToNextFreePremiumCurrency();
    static double CurrentRemainingDailyRewardTime();
    static double TimeUntilDailyRewardAvailale(const QString& reward);

    // The catalogue. A number is -1 and a text or list is empty for a product that it lacks.
    static const PremiumProduct* FindProduct(const QString& name);
    static bool ContainsProduct(const QString& name) { return FindProduct(name) != nullptr; }
    static int GetProductPrice(const QString& name) { return Member(name, &PremiumProduct::Price, -1); }
    static int GetProductReward(const QString& name) { return Member(name, &PremiumProduct::Reward, -1); }
    static int GetProductMulti(const QString& name) { return Member(name, &PremiumProduct::Multi, -1); }
    static QString GetProductUserBucket(const QString& name);
    static QString GetProductBadgeAndColor(const QString& name);
    static QString GetProductDescription(const QString& name);
    static QString GetProductSKU(const QString& name);
    static QString GetProductDisplayName(const QString& name) { return Member(name, &PremiumProduct::DisplayName); }
    static QString GetProductLocaKey(const QString& name) { return Member(name, &PremiumProduct::LocaKey); }
    static QStringList GetProductItems(const QString& name);

    /// The pack that the item is a token of, or none.
    static std::shared_ptr<BoosterPackTemplate> GetBoosterPackForItem(const QString& item);
    /// What the package's items would cost one by one. An upgrade that the player has outgrown is worth nothing.
    static int CalcPackageWorthInGems(const QString& productName);
    /// The plain items with their counts, then the best useful upgrade of each line with the count 0.
    static Dictionary<int> CountPremiumItemsInPackage(const QString& productName);

    /// 0 for none.
    static int GetVIPRank();
    static void OpenVIPOverlay();

private:
    template <class T>
    static T Member(T PremiumInventory::*member, const T& fallback = {})
    {
        const PremiumInventory* inventory = Inventory();
        return inventory ? inventory->*member : fallback;
    }

    template <class T>
    static T Member(const QString& productName, T PremiumProduct::*member, const T& fallback = {})
    {
        const PremiumProduct* product = FindProduct(productName);
        return product ? product->*member : fallback;
    }

    static double FromNow(double secondsFromReceipt);
    static const SmartOffers::Offer* RunningSmartOffer();
    bool IsRefreshDue() const;
    /// An answer that comes after the user has changed loses its record, which is the old user's.
    OnInventoryDoneCallback ForThisUser(OnInventoryDoneCallback handler) const;
    void OnRefreshDone(std::shared_ptr<PremiumInventory> newInventory, const QString& error);
    void SetNewInventory(std::shared_ptr<PremiumInventory> newInventory);
    void CheckSmartPromoActive();

    BaseStorage* storage = nullptr;
    OnRefreshDoneCallback onRefreshDoneCallback;
    OnOutOfSyncCallback onOutOfSyncCallback;
    bool refreshInProgress = false;
    int userNumber = 0;
    /// Starts out overdue, so that the first update asks for a record.
    double timeSinceLastRefresh = FORCED_REFRESH_TIME;
    double secondsAfterResume = 0;
    SmartOffers smartOffers;
};

} // namespace wrenfall
