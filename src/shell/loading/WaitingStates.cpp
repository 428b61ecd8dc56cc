/*
 * Holds the loading chain until services, logins, consent and meta data are ready. Each state
 * checks its condition on every update and moves on when it is met, except the consent state,
 * which moves on from a callback.
 */
#include "shell/loading/WaitingStates.h"

#include "config/Constants.h"
#include "engine/Log.h"
#include "hub/KynManager.h"
#include "hub/PlatformManager.h"
#include "meta/MetaManager.h"
#include "platform/DependencyCheck.h"
#include "save/BaseStorage.h"
#include "save/UnbiasedTime.h"
#include "shell/loading/StorageStates.h"
#include "shop/ads/PersonalizedAdsConsent.h"

namespace wrenfall {

void CheckFirebaseDependenciesState::EnterState()
{
    try {
        DependencyCheck::Instance->CheckAndFix([this](const QString& status) {
            if (status == DependencyCheck::AVAILABLE)
                Log::Info(u"Firebase dependencies available!"_s);
            else
                Log::Error(Format(u"Could not resolve all Firebase dependencies: {0}", status));
            // Set for a bad status too, since a failed check must not hold up the start.
            firebaseReady = true;
        });
    } catch (const std::exception& failure) {
        Log::Error(u"Exception while checking dependencies "_s + ToText(failure.what()));
        // The callback may not have run when the check throws, and Update would wait forever
        // without this.
        firebaseReady = true;
    }
}

void CheckFirebaseDependenciesState::Update(float)
{
    if (firebaseReady && Constants::Instance->Ready)
        TransitionToNextState();
}

void WaitForDependenciesState::Update(float)
{
    if (!parent.PlatformManager.SyncInProgress() && !parent.UserSwitchInProgress)
        TransitionToNextState();
}

void VessaHubLoginState::Update(float delta)
{
    // A clock that is not initialized or has failed counts as no network, which ends the wait at
    // once.
    const bool hasNetwork = UnbiasedTime::Instance->Initialized() && !UnbiasedTime::Instance->Failed();
    // With updates of 0.5 s the time reaches 10 after twenty of them, and the next one moves on
    // even if the hub is not ready.
    if (!skipsWait && !KynManager::Instance->KynIsReady && timeInLoginState < MAX_WAIT_SECONDS && hasNetwork)
        timeInLoginState += delta;
    else
        TransitionToNextState();
}

void PrivacyState::Update(float)
{
    // The question is asked once per pass; later updates do nothing while the answer is awaited.
    if (std::exchange(policyShown, true))
        return;
    PersonalizedAdsConsent::AskForConsentIfNeeded(
        [this](bool) {
            // The chain may have started over while the question was open.
            if (parent.State() == ID)
                TransitionToNextState();
        },
        false);
}

void WaitForServerSync::Update(float)
{
    // Asked first, because a refresh that ended in a refusal would otherwise count as finished
    // below and let the refused user through.
    if (LoadStorageState::ReplaceRefusedUser(parent))
        return;
    if (!MetaManager::Instance->RefreshInProgress() || !parent.BaseStorage.IsConnectedProperly())
        TransitionToNextState();
}

} // namespace wrenfall
