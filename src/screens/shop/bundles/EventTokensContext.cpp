/*
 * Represents event tokens as a bundle entry whose tap opens the matching booster pack instead of a
 * tooltip.
 */
#include "screens/shop/bundles/EventTokensContext.h"

#include "model/records/BoosterPackTemplate.h"
#include "screens/meta/MetaContext.h"
#include "shell/Ingame.h"

namespace wrenfall {

// The base class is initialised before `boosterTemplate`, so the pack's icon is read before the
// pointer is moved from.
EventTokensContext::EventTokensContext(BundleContext& bundle, std::shared_ptr<const BoosterPackTemplate> pack,
                                       const QString& icon, int amount)
    : ItemEntryContext(bundle, pack ? pack->TokenIcon : QString(), icon, amount), boosterTemplate(std::move(pack))
{
}

void EventTokensContext::OnOpenBoosterPack()
{
    // Without a pack, a tap does nothing.
    if (boosterTemplate)
        Ingame::Instance->MetaContext->OpenBoosterPack(boosterTemplate->TokenIcon);
}

} // namespace wrenfall

#include "moc_EventTokensContext.cpp"
