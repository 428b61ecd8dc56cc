/*
 * Answers the hub's questions about the game by asking the game's other managers, without storing
 * the answers.
 */
#include "shell/MarlMain.h"

#include "hub/KynManager.h"
#include "loca/LocaHelper.h"
#include "loca/Localization.h"
#include "model/GameModel.h"
#include "shell/DrelMain.h"
#include "shell/Ingame.h"
#include "shop/PremiumManager.h"
#include "shop/ads/PersonalizedAdsConsent.h"

namespace wrenfall {

bool MarlMain::IsReadyForPromotion() const
{
    // The root is tested before it is used, while `CoreModel` is expected to exist once the game
    // runs.
    return DrelMain::Instance->IsGameRunning() && Ingame::Instance
        && Ingame::Instance->CoreModel->FTUEManager.FTUECompleted();
}

bool MarlMain::PlayerProvidedConsent() const { return PersonalizedAdsConsent::PlayerProvidedConsent(false); }

Dictionary<QString> MarlMain::GetVessaHubMetaData() const
{
    // May be null, hence the test before the last login is read.
    const KynUserPtr& user = KynManager.KynUser;
    return {
        {PhraseOr(PREMIUM_LABEL, u"Premium currency"_s), ToText(PremiumManager::CurrentPremiumCurrency())},
        {PhraseOr(LAST_PLAYED_LABEL, u"Last played on"_s), user ? user->GetLastLogin(LocaHelper::Culture()) : u""_s},
    };
}

} // namespace wrenfall
