/*
 * Maps an item name to its icon and title phrase, with a fixed entry for gems.
 */
#include "screens/shop/promo/ResourceDefinition.h"

#include "loca/Localization.h"
#include "shop/ItemCatalogue.h"

namespace wrenfall {

ResourceDefinition ResourceDefinition::Of(const QString& name)
{
    if (name == u"Premium")
        return {.Icon = u"Premium"_s, .Title = u"Gems"_s, .FontIcon = u"Premium"_s};

    // "TimeWarp24" shares the title of every time warp.
    qsizetype stem = name.size();
    // "TimeWarp24" shrinks from 10 characters to 8, giving "TimeWarpTitle".
    while (stem > 0 && name[stem - 1].isDigit())
        --stem;
    const QString titleKey = name.first(stem) + u"Title"_s;
    // Without a phrase for the key, the name itself is the title.
    return {.Icon = ItemCatalogue::GetIconForItem(name), .Title = PhraseOr(titleKey, {}).isNull() ? name : titleKey};
}

} // namespace wrenfall
