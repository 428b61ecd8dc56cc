/*
 * Answers the four host interfaces by looking up the game's singletons afresh on each call.
 * Queries about the running game, the in-game root and the hub user give false, null or empty
 * while the object behind them is missing. Restarts and calls on the platform, promotion and clock
 * managers use their singleton unchecked, so it must exist by then.
 */
#pragma once

#include "analytics/TrackingManager.h"
#include "host/AccountHost.h"
#include "host/ShopHost.h"
#include "host/StorageHost.h"

namespace wrenfall {

/// The running game, as the services below it reach it. It holds nothing itself, so it can be built before them all.
class GameHost final : public StorageHost, public AccountHost, public ShopHost, public TrackingHost {
public:
    bool IsGameRunning() const override;
    bool IsSuspended() const override;
    void BeginUserSwitch() override;
    void ReinitGame() override;
    void ReinitGameKeepingWorkshop() override;

    std::shared_ptr<GameModel> CoreModel() const override;
    std::shared_ptr<GameModel> EventModel() const override;
    std::shared_ptr<Options> PlayerOptions() const override;
    bool HasTutorialProgressed() const override;
    void ResetTutorial() override;
    void SuppressRewardAnimations() override;
    void ResumeIngame() override;

    // False means that there was no in-game root and the message was dropped, not kept for later.
    bool ShowTransactionMessage(const QString& phrase) override;
    void ShowTransactionMessage(const QString& key, const QString& parameter) override;
    void OpenVIPOverlay() override;

    QString Username() const override;
    QString UsernameForFriends() const override;
    QString DeviceId() const override;
    void DeleteUser() override;
    bool PlayerProvidedConsent() const override;

    bool HasHubUser() const override;
    QString HubUserId() const override;
    Dictionary<QString> GetVessaHubMetaData() const override;
    // Empty attributes are handed on as no attributes at all.
    void TrackHubEvent(const QString& eventName, const EventParameters& attributes) override;

    QString CurrentPromos() const override;
    void TrackPromotionConsumed(const QString& promotionName) override;
    double UnbiasedSeconds() const override;
};

} // namespace wrenfall
