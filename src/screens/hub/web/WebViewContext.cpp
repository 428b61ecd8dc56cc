/*
 * Fills a web page's bound values at construction, the address before the flags that show it.
 */
#include "screens/hub/web/WebViewContext.h"

namespace wrenfall {

WebViewContext::WebViewContext(const QString& address, bool isMobile, bool isStandalone)
{
    TargetURL = address;
    IsMobile = isMobile;
    IsStandalone = isStandalone;
}

} // namespace wrenfall

#include "moc_WebViewContext.cpp"
