#pragma once

#include "engine/data/Dictionary.h"

namespace wrenfall {

/// The running game, as the hub client and the platform facade need it.
class AccountHost {
public:
    virtual ~AccountHost() = default;

    /// The player agreed to personalised ads.
    virtual bool PlayerProvidedConsent() const = 0;
    /// What the hub's list of saves shows of this one. Asked only while a hub user is signed in.
    virtual Dictionary<QString> GetVessaHubMetaData() const = 0;
    /// A game runs, its time away caught up, and its core workshop's tutorial has progressed far enough for the guest
    /// to get a user.
    virtual bool HasTutorialProgressed() const = 0;

    /// Sets the loaded game's `NoRewardAnim`; does nothing without a loaded game.
    virtual void SuppressRewardAnimations() = 0;
    /// Puts the core tutorial back to its start and zeroes the options' `SpeedUps`, `Sells` and `Buys`; does nothing
    /// without a loaded game.
    virtual void ResetTutorial() = 0;
    /// Holds the loading chain until the next user's game has come from the server.
    virtual void BeginUserSwitch() = 0;
    /// Throws the loaded game away and loads again.
    virtual void ReinitGame() = 0;
    /// Throws the loaded game away and loads the workshop on this device again, without the server's records.
    virtual void ReinitGameKeepingWorkshop() = 0;

    /// Shows a phrase on the meta screen, when there is one.
    virtual void ShowTransactionMessage(const QString& key, const QString& parameter) = 0;
};

} // namespace wrenfall
