/*
 * Polls the time left until the daily reward and turns it into a text that is rewritten only when
 * its minute or second changes. timeRemaining keeps the value behind that text, so a language
 * change can write it again without a new poll.
 */
#include "screens/meta/friends/RewardTimerContext.h"

#include "loca/LocaHelper.h"
#include "loca/Localization.h"
#include "shop/PremiumManager.h"

#include <cmath>

namespace wrenfall {
namespace {

/// Above it, the text counts minutes.
constexpr double MINUTE_ABOVE = 3600;

} // namespace

RewardTimerContext::RewardTimerContext(QString rewardType) : RewardType(std::move(rewardType))
{
    languageChanges = Localization::LanguageChanged.Subscribe([this] {
        if (timeRemaining > 0 && !Time.value().isNull())
            Time = LocaHelper::AsTimeString(timeRemaining, true, false);
    });
}

void RewardTimerContext::Update(float)
{
    const double left = PremiumManager::TimeUntilDailyRewardAvailale(RewardType);
    if (left <= 0) {
        Time = QString();
        timeRemaining = 0;
        return;
    }
    const bool isNewUnit = left > MINUTE_ABOVE ? std::floor(left / 60) != std::floor(timeRemaining / 60)
                                               : std::floor(left) != std::floor(timeRemaining);
    // The null check starts the text: with 0.5 seconds left, both floors are 0 and no new unit is
    // seen.
    if (Time.value().isNull() || isNewUnit) {
        timeRemaining = left;
        Time = LocaHelper::AsTimeString(left, true, false);
    }
}

} // namespace wrenfall

#include "moc_RewardTimerContext.cpp"
