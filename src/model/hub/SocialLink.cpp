/*
 * Picks one owner's links out of a text asset that maps owners to lists; a missing asset gives no
 * links.
 */
#include "model/hub/SocialLink.h"

#include "engine/data/Json.h"
#include "engine/io/Assets.h"

namespace wrenfall {

std::vector<SocialLink> LoadSocialLinks(const QString& owner)
{
    const auto text = Assets::LoadText(u"SocialLinks"_s);
    if (!text)
        return {};
    return FromJsonText<Dictionary<std::vector<SocialLink>>>(*text).ValueOr(owner);
}

} // namespace wrenfall
