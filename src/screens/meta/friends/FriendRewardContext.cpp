/*
 * Gives one cell of the reward board its icon, name and tooltip, all derived from the item name.
 * The item catalogue is asked first; a name without an icon there is read as a prefix and an
 * amount. The texts are written again at each change of language.
 */
#include "screens/meta/friends/FriendRewardContext.h"

#include "loca/Localization.h"
#include "model/economy/FriendBoard.h"
#include "model/records/BoosterPackTemplate.h"
#include "screens/meta/friends/FriendsContext.h"
#include "screens/meta/friends/RewardTimerContext.h"
#include "shop/ItemCatalogue.h"
#include "shop/PremiumManager.h"

namespace wrenfall {
namespace {

struct PlainLook {
    QString Prefix;
    QString Icon;
    /// The phrase of what the multiplier raises; none for gems.
    QString Effect;
};

const std::array<PlainLook, 4> PLAIN_LOOKS = {{
    {u"Gems"_s, u"Sprites/Gemshop_shopIcon"_s, {}},
    {u"Income"_s, u"Sprites/IncomeMultiplierReward"_s, u"Income"_s},
    {u"Vendor"_s, u"Sprites/MerchantMultiplierReward"_s, u"VendorRevenue"_s},
    {u"OreOutput"_s, u"Sprites/OreOutputMultiplierReward"_s, u"OreOutput"_s},
}};

} // namespace

FriendRewardContext::FriendRewardContext(FriendsContext& parent, const QString& itemName, RewardTimerContext& timer)
    : itemName(itemName), parent(parent)
{
    // Kept as a pointer that `Timer` dereferences unchecked, so the timer has to outlive the cell.
    TimerContext = &timer;
    Describe();
    languageChanges = Localization::LanguageChanged.Subscribe([this] { Describe(); });
}

void FriendRewardContext::Describe()
{
    Icon = ItemCatalogue::GetIconForItem(itemName);
    if (Icon.value().isEmpty())
        DescribePlainReward();
    else
        DescribeItem();
}

/// A cell that holds an amount, told by its name: "Gems6", "Income3".
void FriendRewardContext::DescribePlainReward()
{
    // A name that matches no prefix leaves the icon and the texts as they are.
    for (const PlainLook& look : PLAIN_LOOKS) {
        if (!itemName.startsWith(look.Prefix))
            continue;
        Icon = look.Icon;
        // "Gems6" gives the name "6", "Income3" gives "x3".
        const QString amount = itemName.mid(look.Prefix.size());
        if (look.Effect.isNull()) {
            Name = amount;
            Tooltip = u"<size=+4><sprite=\"Premium\" index=0></size> "_s + Phrase(u"FriendRewardGems"_s, amount);
        } else {
            Name = u"x"_s + amount;
            lastsWhileCoolingDown = true;
            Tooltip = Phrase(u"MultiplierReward"_s, Name.value(), Phrase(look.Effect));
        }
        return;
    }
}

void FriendRewardContext::DescribeItem()
{
    Name = u""_s;
    std::shared_ptr<BoosterPackTemplate> pack = PremiumManager::GetBoosterPackForItem(itemName);
    // `ActiveEventToken` may have no pack under its own name; two fixed tokens are then tried in
    // turn, and the first with a pack provides the tooltip.
    if (!pack && itemName == u"ActiveEventToken") {
        pack = PremiumManager::GetBoosterPackForItem(u"TokenRenaissance"_s);
        if (!pack)
            pack = PremiumManager::GetBoosterPackForItem(u"TokenTools"_s);
    }
    Tooltip = pack ? Phrase(u"BlueprintToken"_s) + u": "_s + ItemCatalogue::GetLocaForItem(pack->TokenIcon)
                   : ItemCatalogue::GetLocaForItem(itemName);
}

void FriendRewardContext::OnTooltip()
{
    // Read before the loop, which hides this cell's tooltip too. Otherwise a second click would
    // open it again instead of closing it.
    const bool wasShown = ShowTooltip;
    for (FriendRewardContext* cell : parent.FriendRewards)
        cell->ShowTooltip = false;
    ShowTooltip = !wasShown;
}

} // namespace wrenfall

#include "moc_FriendRewardContext.cpp"
