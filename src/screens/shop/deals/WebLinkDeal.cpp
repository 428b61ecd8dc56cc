/*
 * Opens the deal's page in response to a click, provided that the address passes the web address
 * check.
 */
#include "screens/shop/deals/WebLinkDeal.h"

#include "analytics/Tracking.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/io/WebAddress.h"

namespace wrenfall {

void WebLinkDeal::OnAddressClicked()
{
    // Tracked before the check, so a click on an address that is then refused is counted as well.
    Tracking::Manager().TrackEvent(Tracking::Events::WebLinkClicked, Tracking::EventCategories::Social, Address);
    if (IsWebAddress(Address))
        Engine::Instance->OpenURL(Address);
    else
        Log::Warning(Format(u"The deal {0} links to no web page", ProductName.value()));
}

} // namespace wrenfall

#include "moc_WebLinkDeal.cpp"
