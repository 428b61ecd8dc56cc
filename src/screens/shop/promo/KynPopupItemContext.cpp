/*
 * Turns a transaction definition into what a popup shows for one item: amount, title, icon and
 * panel picture. The constructor classifies the item by its tag, looks up its resource and fills
 * in these fields at once, except for the panel. A language change later recomputes the title
 * through the same GetTitle, and a routine waits until the panel picture exists.
 */
#include "screens/shop/promo/KynPopupItemContext.h"

#include "config/Constants.h"
#include "engine/Log.h"
#include "loca/LocaHelper.h"
#include "loca/Localization.h"
#include "model/records/TransactionDefinition.h"

namespace wrenfall {
namespace {

QString TimeText(int seconds) { return LocaHelper::AsTimeString(seconds, true, false); }

} // namespace

KynPopupItemContext::KynPopupItemContext(const TransactionDefinition& definition, int amount,
                                         const ResourceGetter& resources, ImageGetter panelImage)
{
    const ItemType type = GetItemType(definition);
    std::optional<ResourceDefinition> resource;
    if (resources)
        resource = resources(definition.TransactionId);
    Amount = amount;
    Title = GetTitle(definition, type, resource);
    // The lambda holds copies of the definition and the resource, because the constructor's
    // references may be gone when the language changes.
    languageChanges = Localization::LanguageChanged.Subscribe(
        [this, definition, type, resource] { Title = GetTitle(definition, type, resource); });
    Image = resource ? resource->Icon : QString();
    routines.Start(WaitForPanelSprite(std::move(panelImage)));
}

KynPopupItemContext::ItemType KynPopupItemContext::GetItemType(const TransactionDefinition& definition)
{
    // Only the first tag decides: with "Boost" in second place the item becomes a SpecialOffer, as
    // it does without tags.
    const QString tag = definition.Tags && !definition.Tags->isEmpty() ? definition.Tags->first() : QString();
    if (tag == u"InstantEvolve" || tag == u"Pod")
        return ItemType::InstantEvolve;
    if (tag == u"Boost")
        return ItemType::Boost;
    if (tag == u"ResourcePack")
        return ItemType::ResourcePack;
    if (tag == u"TimeWarp")
        return ItemType::TimeWarp;
    return ItemType::SpecialOffer;
}

QString KynPopupItemContext::GetTitle(const TransactionDefinition& definition, ItemType type,
                                      const std::optional<ResourceDefinition>& resource)
{
    // Without a resource title, the transaction's id serves as the phrase key.
    const QString phrase = resource && !resource->Title.isEmpty() ? resource->Title : definition.TransactionId;
    switch (type) {
    case ItemType::Boost: {
        const QString game = Constants::Instance->GetRemoteString(u"GamePrefix"_s, true, false);
        if (game != u"MUV" && definition.Result)
            return TimeText(definition.Result->Amount) + u' ' + PhraseOr(phrase, {});
        return PhraseOr(phrase, {});
    }
    case ItemType::TimeWarp: {
        const bool hasResult = definition.Results && !definition.Results->empty();
        return Phrase(u"TIMEWARP_TITLE"_s, hasResult ? TimeText(definition.Results->front().Amount) : QString());
    }
    case ItemType::ResourcePack:
    case ItemType::Pod:
    case ItemType::InstantEvolve:
    case ItemType::SpecialOffer: return PhraseOr(phrase, {});
    }
    // Reached only by a value outside the enum, since each enumerator returns above.
    Log::Warning(Format(u"Item type {0} not found.", static_cast<int>(type)));
    return u"Item"_s;
}

Routine KynPopupItemContext::WaitForPanelSprite(ImageGetter panelImage)
{
    // Without a getter the condition is never met and the panel stays unset. The getter is a
    // by-value parameter, so it lives in the coroutine's frame and the lambda's reference to it
    // survives the wait.
    co_await Until([&] { return panelImage && !panelImage().isNull(); });
    IconPanelSprite = QVariant::fromValue(panelImage());
}

} // namespace wrenfall

#include "moc_KynPopupItemContext.cpp"
