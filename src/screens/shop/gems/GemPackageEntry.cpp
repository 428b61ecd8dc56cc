/*
 * Handles a pick of a gem package, its badge and its bonus figure.
 */
#include "screens/shop/gems/GemPackageEntry.h"

#include "engine/Numbers.h"
#include "screens/meta/MetaContext.h"
#include "screens/shop/gems/ConversionPromoContext.h"
#include "shell/Ingame.h"
#include "shop/PremiumManager.h"

namespace wrenfall {
namespace {

constexpr double SMALLEST_BONUS_WORTH_A_BADGE = 0.03;
constexpr int HEX_COLOR_LENGTH = 6;

} // namespace

bool GemPackageEntry::OnPicked()
{
    MetaContext& meta = *Ingame::Instance->MetaContext;
    // The popup opens only after `OnPurchase` has prepared an offer, so it has packages to show.
    if (PremiumManager::ConversionPromo().isEmpty() || !meta.ConversionPromoContext->OnPurchase(RewardIdentifier()))
        return false;
    meta.ConversionPromoPopup = true;
    return true;
}

void GemPackageEntry::ApplyBadge(const QString& badgeAndColor)
{
    const QStringList parts = badgeAndColor.split(u'|');
    if (!parts.value(0).isEmpty())
        ExtraBadge = parts[0];

    const QString digits = parts.value(1).left(HEX_COLOR_LENGTH);
    // The length is checked as well because `QColor` also accepts shorter forms such as "#F80".
    if (const QColor color = QColor::fromString(u'#' + digits); digits.size() == HEX_COLOR_LENGTH && color.isValid())
        BadgeColor = color;
}

void GemPackageEntry::Appraise(double worth, double price)
{
    // Rounded to whole percents before the threshold is applied: a worth of 12 for a price of 10
    // gives 0.2, 2.6 % rounds up to 0.03 and counts, and 2 % becomes 0. A price of zero or a worth
    // below the price also gives 0.
    const double bonus = price > 0 ? RoundHalfEven((worth / price - 1) * 100) / 100 : 0;
    FreePercent = bonus < SMALLEST_BONUS_WORTH_A_BADGE ? 0 : bonus;
}

} // namespace wrenfall

#include "moc_GemPackageEntry.cpp"
