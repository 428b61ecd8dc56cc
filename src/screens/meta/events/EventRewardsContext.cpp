#include "screens/meta/events/EventRewardsContext.h"

#include "model/economy/EventOffers.h"
#include "shop/PremiumManager.h"

namespace wrenfall {
namespace {

const QString ACTIVE_EVENT_TOKEN = u"ActiveEventToken"_s;

/// 0 for a product that the inventory lacks.
int TokensOf(const QString& product)
{
    return static_cast<int>(PremiumManager::GetProductItems(product).count(ACTIVE_EVENT_TOKEN));
}

} // namespace

void EventRewardsContext::UpdateFromPrices()
{
    const QString normal = UnclaimedMedals::RewardProduct(Medal, false);
    const QString vip = UnclaimedMedals::RewardProduct(Medal, true);
    PremiumCount = PremiumManager::GetProductReward(normal);
    PremiumCountVIP = PremiumManager::GetProductReward(vip);
    TokenCount = TokensOf(normal);
    TokenCountVIP = TokensOf(vip);
}

void EventRewardsContext::UpdateToken(const QString& token)
{
    TokenIcon = token.isEmpty() ? QString() : u"Sprites/"_s + token;
    // Gold has the token's own colours. Without a token there is no such drawing to ask for.
    static const std::array<QString, 3> suffixes{u"_Bronze"_s, u"_Silver"_s, u""_s};
    MedalTokenIcon = token.isEmpty() ? QString() : u"Sprites/"_s + token + suffixes.at(std::clamp(Medal, 1, 3) - 1);
}

void EventRewardsContext::OnVIPInfo() { PremiumManager::OpenVIPOverlay(); }

} // namespace wrenfall

#include "moc_EventRewardsContext.cpp"
