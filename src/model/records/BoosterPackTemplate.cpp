/*
 * Judges a pack by its token: the name, together with the first rule's amount, marks an old pack,
 * and the prefix selects the icon's folder.
 */
#include "model/records/BoosterPackTemplate.h"

namespace wrenfall {

bool BoosterPackTemplate::IsOldPack() const
{
    return TokenIcon == u"TokenRenaissance" && !Rules.empty() && Rules.front().Amount > 3;
}

QString BoosterPackTemplate::GetTokenIconPath() const
{
    return TokenIcon.startsWith(u"Event") ? u"Items/EventProducts/"_s + TokenIcon : TokenIcon;
}

} // namespace wrenfall
