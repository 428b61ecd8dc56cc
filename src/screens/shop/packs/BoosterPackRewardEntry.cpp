/*
 * Fills one slot of a pack from its reward and hands taps on it to the pack, which settles the
 * payment and sends the request. A hidden slot gets only its product and flags; a revealed one
 * also gets picture, name and amount, and follows the language. The pack later keeps the token and
 * gem flags up to date.
 */
#include "screens/shop/packs/BoosterPackRewardEntry.h"

#include "loca/Localization.h"
#include "model/GameModel.h"
#include "model/economy/PackOdds.h"
#include "model/records/BoosterPackTemplate.h"
#include "screens/shop/packs/BoosterPackContext.h"
#include "shop/ItemCatalogue.h"

namespace wrenfall {
namespace {

/// Only the items of the item shop's tabs have a picture here.
QString IconOfItem(const QString& item)
{
    static constexpr QStringView SHOWN[] = {u"TimeWarp", u"Click", u"Offline", u"Research", u"Vendor", u"Lore"};
    const bool isShown = std::ranges::any_of(SHOWN, [&](QStringView prefix) { return item.startsWith(prefix); });
    return isShown ? ItemCatalogue::GetIconForItem(item) : QString();
}

QString NameOfReward(const BoosterPackReward& reward)
{
    // Three steps: the phrase for the value, then the catalogue name, then the raw value. A
    // blueprint skips the catalogue.
    const QString item = reward.IsBlueprint() ? QString() : ItemCatalogue::GetLocaForItem(reward.Value);
    return PhraseOr(reward.Value, item.isEmpty() ? reward.Value : item);
}

} // namespace

BoosterPackRewardEntry::BoosterPackRewardEntry(BoosterPackContext& pack, int index, const BoosterPackReward& reward)
    : Index(index), pack(pack)
{
    SetProductName(pack.BoosterPackTypeId);
    IsStillHidden = reward.IsHidden();
    WasDiscarded = reward.Discarded;
    // Stops before the name, picture and amount, so a slot still hidden gives nothing away.
    if (reward.IsHidden())
        return;
    if (reward.IsBlueprint()) {
        const FactoryTemplate* factory = pack.Odds().FindFactory(reward.Value);
        Icon = factory ? factory->Icon : QString();
    } else {
        Icon = IconOfItem(reward.Value);
    }
    RewardName = NameOfReward(reward);
    Amount = reward.Amount;
    // An open pack may stand under a change of language.
    languageChanges = Localization::LanguageChanged.Subscribe([this, reward] { RewardName = NameOfReward(reward); });
}

void BoosterPackRewardEntry::OpenReward()
{
    if (IsStillHidden && HasTokens)
        pack.OpenReward(Index, false);
    else
        Pulse(FlashNoTokens);
}

void BoosterPackRewardEntry::OpenRewardWithGems()
{
    // Whether the gems suffice is not tested here; the pack does that and may turn to the gem
    // shop.
    if (IsStillHidden)
        pack.OpenReward(Index, true);
}

} // namespace wrenfall

#include "moc_BoosterPackRewardEntry.cpp"
