#pragma once

#include "engine/data/Record.h"

#include <QString>

#include <vector>

namespace wrenfall {

/// One of the game's pages on a social network or a chat service, as the text asset "SocialLinks" lists them.
struct SocialLink {
    /// The network's name, such as "Discord".
    QString Method;
    /// A sprite name.
    QString Icon;
    QString Url;
    /// The phrase on the button.
    QString Cta;

    JSON_FIELDS(FIELD(Method), FIELD(Icon), FIELD(Url), FIELD(Cta))
};

/// The links of one owner ("kyn" for the hub, "drel" for the game), in the asset's order. Empty for an owner that
/// the asset does not name.
std::vector<SocialLink> LoadSocialLinks(const QString& owner);

} // namespace wrenfall
