#pragma once

#include "engine/Event.h"
#include "engine/binding/Collection.h"
#include "engine/binding/Context.h"
#include "model/records/BoosterPackTemplate.h"

Q_MOC_INCLUDE("screens/shop/packs/TokenBundle.h")

namespace wrenfall {

class BoosterPackRewardEntry;
class BoosterPackRuleEntry;
class IAPPopupContext;
class MetaContext;
class PackOdds;
class TokenBundle;

/// One booster pack in the pack popup: its slots, its rules, its tokens and the bundles that sell more. The server
/// answers every open and discard with new meta data, after which the meta screen builds all pack views anew.
class BoosterPackContext : public wrenfall::Context {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString BoosterPackUniqueId MEMBER BoosterPackUniqueId CONSTANT)
    Q_PROPERTY(QString BoosterPackTypeId MEMBER BoosterPackTypeId CONSTANT)
    BOUND_LIST(BoosterPackRewardEntry, Rewards)
    BOUND_LIST(BoosterPackRuleEntry, Rules)
    BOUND_CHILD(TokenBundle, SmallBundle)
    BOUND_CHILD(TokenBundle, LargeBundle)
    BOUND_CHILD(TokenBundle, SpecialVIPBundle)
    /// The VIP bundle needs the second VIP rank.
    BOUND(bool, LockVIPBundle, true)
    BOUND(QString, BoosterPackName)
    BOUND(int, Tokens, 0)
    BOUND(QString, TokenIcon)
    /// An event pack's last two days, or that its time is over; otherwise none.
    BOUND(QString, RemainingTime)
    BOUND(bool, CanDiscard, false)
    BOUND(bool, RewardsLeft, false)
    /// The hidden slots.
    BOUND(int, TokensToOpenAll, 0)
    /// False once an event pack's time is over.
    BOUND(bool, IsEnabled, true)
    BOUND(bool, IsVisible, true)
    /// The odds popup shows while this is not none.
    BOUND(QString, ChancesText)
    Q_PROPERTY(bool ChancesPopup READ IsChancesPopupOpen NOTIFY ChancesTextNotify)

public:
    /// An event pack counts down from this many seconds on.
    static constexpr double COUNTDOWN_SECONDS = 172800;
    /// Seconds, for the busy indicator to show before the odds are worked out.
    static constexpr float CHANCES_DELAY = 0.25f;

    BoosterPackContext(const QString& typeId, std::shared_ptr<BoosterPackTemplate> pack, IAPPopupContext& gemShop);
    ~BoosterPackContext() override;

    QString BoosterPackUniqueId;
    QString BoosterPackTypeId;

    void Update(float elapsed);
    /// `index` is the slot's, or every slot's for `PackRules::OPEN_ALL`.
    void OpenReward(int index, bool useGems);
    bool IsOldPack() const { return pack->IsOldPack(); }
    const BoosterPackTemplate& Template() const { return *pack; }
    /// The factories of the core workshop, to look blueprints up in.
    const PackOdds& Odds() const { return *odds; }
    void HideBlueprintTooltips();
    bool IsChancesPopupOpen() const { return !ChancesText.value().isNull(); }

    Q_INVOKABLE void OpenAllBoosterPacks();
    Q_INVOKABLE void ResetBoosterPack();
    Q_INVOKABLE void OpenChancesPopup();
    Q_INVOKABLE void CloseChancesPopup() { ChancesText = QString(); }
    Q_INVOKABLE void OnOpenVIPPage();
    Q_INVOKABLE void OpenBoosterPack();
    Q_INVOKABLE void ClosePopup();

private:
    void AddRewards();
    void AddBundles(IAPPopupContext& gemShop);
    void FollowInventory();
    void CountDown();
    void CloseWhenTimeIsOver();
    void CreateChances();
    void SendOpen(int index, bool payWithGems, const QString& promotion);

    /// An odds calculation that never finished leaves the busy indicator up; the next pack view takes it down.
    static inline bool calculationInProgress = false;

    std::shared_ptr<BoosterPackTemplate> pack;
    std::unique_ptr<PackOdds> odds;
    IAPPopupContext& gemShop;
    Subscription languageChanges;
    int currentInventoryVersion = -1;
    int lastOpenedIndex = -1;
    bool openRewardInProgress = false;
    float createChancesSoon = 0;
    QString chancesText;
};

} // namespace wrenfall
