/*
 * Copies a social link's texts into bound properties once and, on a click, hands its address to
 * the device.
 */
#include "screens/hub/SocialLinkContext.h"

#include "engine/Engine.h"
#include "model/hub/SocialLink.h"

namespace wrenfall {

SocialLinkContext::SocialLinkContext(const SocialLink& link)
{
    Icon = link.Icon;
    Url = link.Url;
    Cta = link.Cta;
    Method = link.Method;
}

void SocialLinkContext::OnClick() const { Engine::Instance->OpenURL(Url); }

} // namespace wrenfall

#include "moc_SocialLinkContext.cpp"
