// MetaContext's part in the hub's offer of the week.

#include "hub/KynManager.h"
#include "screens/meta/MetaContext.h"
#include "screens/shop/promo/KynPopupContext.h"

namespace wrenfall {

// Builds the hub's offer popup once a popup campaign is active, and ties it to this context
// through hooks for item titles, readiness, purchases and the collected message.
void MetaContext::CreateKynPopupContextInstance()
{
    const KynManager* hub = KynManager::Instance;
    // An existing popup is kept, so repeated calls build it only once. Without a hub or its
    // campaigns, nothing happens and a later call can try again.
    if (!hub || !hub->Campaigns || KynPopup || !KynPopupContext::IsPopupCampaignActive(*hub->Campaigns))
        return;
    KynPopup.Emplace(
        GameContext(), *hub->Campaigns,
        KynPopupContext::Hooks{
            .GetResourceDefinition = &MetaContext::GetResourceDefinition,
            .KynPopupLoaded = [this](bool loaded) { KynPopupAvailable = loaded; },
            .Buy = [this](const QString& transactionId,
                          std::function<void(bool)> done) { return Buy(transactionId, std::move(done)); },
            .Collected = [this](const QString& contents) { ShowTransactionMessage(u"HubPromoCollected"_s, contents); },
        });
}

} // namespace wrenfall
