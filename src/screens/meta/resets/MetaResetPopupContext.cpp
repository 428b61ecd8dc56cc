/*
 * Shows what converting points to lore would bring, and starts the conversion, either plain or as
 * one of two gem purchases. Update refreshes the figures when the meta version or the core level
 * changes, and the two products on every call. Convert tracks the choice, sends the request and
 * closes the popup; the answer goes to the meta context, not to this class.
 */
#include "screens/meta/resets/MetaResetPopupContext.h"

#include "analytics/Tracking.h"
#include "meta/MetaManager.h"
#include "model/GameModel.h"
#include "screens/meta/MetaContext.h"
#include "screens/shop/gems/IAPPopupContext.h"
#include "screens/shop/purchase/GemPurchaseRewardContext.h"
#include "screens/workshop/GameViewContext.h"
#include "shell/Ingame.h"

#include <functional>

namespace wrenfall {
namespace {

/// A conversion for gems: the reset type that the server is sent names it, and the new balance comes with the answer.
class PremiumConversion final : public GemPurchaseRewardContext {
public:
    PremiumConversion(IAPPopupContext& iap, const QString& product, std::function<void()> convert)
        : GemPurchaseRewardContext(iap), convert(std::move(convert))
    {
        SetProductName(product);
    }

    void OnRewardValidated() override {}

protected:
    // The purchase's spending step starts the conversion itself.
    void ConsumePremiumCurrency() override { convert(); }

private:
    std::function<void()> convert;
};

} // namespace

MetaResetPopupContext::MetaResetPopupContext(MetaContext& parent) : parent(parent)
{
    IAPPopupContext& iap = *parent.IAPPopupContext;
    PremiumMetaReset.Emplace<PremiumConversion>(iap, u"PremiumMetaReset"_s, [this] { ExecutePremiumMetaReset(); });
    PremiumMetaNoReset.Emplace<PremiumConversion>(iap, u"PremiumMetaNoReset"_s, [this] { ExecutePremiumNoReset(); });
}

MetaResetPopupContext::~MetaResetPopupContext() = default;

void MetaResetPopupContext::Update(float)
{
    const MetaManager& meta = *MetaManager::Instance;
    // The exchange stores the new version and hands back the old one, so the values are computed
    // once per change of the records.
    if (std::exchange(metaVersion, meta.MetaVersion) != meta.MetaVersion) {
        NewPointsToLoreConversion = static_cast<double>(meta.GetPotentialPointsToLore());
        ShowLevelTooLow = meta.GetCoreLevel() <= LOW_LEVEL;
        // An equal value counts as no gain: 120 potential points against 120 held raises the
        // notice.
        ShowNoPositiveEffect = NewPointsToLoreConversion <= meta.GetPointsToLore();
    }
    if (Ingame::Instance && Ingame::Instance->CoreModel) {
        const int level = Ingame::Instance->CoreModel->Score.Level();
        if (level != CurrentLevel) {
            CurrentLevel = level;
            // Never below level 1, even when the player has fewer levels than the restart costs.
            PremiumLevelAfterRestart = std::max(level - PREMIUM_LEVELS_LOST, 1);
        }
    }
    PremiumMetaReset->UpdateProduct();
    PremiumMetaNoReset->UpdateProduct();
}

void MetaResetPopupContext::Convert(bool premium, bool noReset)
{
    Tracking::Manager().TrackEvent("MetaReset", "GameProgress", u"LoreConversion"_s,
                                   static_cast<qint64>(NewPointsToLoreConversion));
    // If both flags are set, only the premium reset is tracked, while the request still carries
    // both.
    if (premium)
        Tracking::Manager().TrackEvent("PremiumMetaReset");
    else if (noReset)
        Tracking::Manager().TrackEvent("PremiumMetaNoReset");
    Ingame::Instance->ActiveView().Deselect();
    // Set before the request, so it is already in place should the answer come at once.
    parent.SetTransactionInProgress(true);
    MetaManager::Instance->ResetMeta(
        [](bool success) {
            // The answer looks up the root anew and captures nothing, so it does not depend on
            // this popup or the root still existing.
            if (Ingame::Instance)
                Ingame::Instance->MetaContext->ResetRequestCallback(success);
        },
        premium, noReset);
    parent.OnMetaResetClosed();
}

void MetaResetPopupContext::OnMetaResetClosed() { parent.OnMetaResetClosed(); }

} // namespace wrenfall

#include "moc_MetaResetPopupContext.cpp"
