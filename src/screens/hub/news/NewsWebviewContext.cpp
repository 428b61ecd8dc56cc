/*
 * Fills the context of a web page popup from an address and a kind, and opens that popup on the
 * main manager. A Page sets neither flag; a link given without a kind becomes Playable.
 */
#include "screens/hub/news/NewsWebviewContext.h"

#include "shell/MarlMain.h"
#include "ui/popups/PopupManager.h"

namespace wrenfall {

NewsWebviewContext::NewsWebviewContext(const QString& url)
    : NewsWebviewContext(QString(url).replace(IN_APP_SCHEME, u"https://"_s), Kind::Playable)
{
}

NewsWebviewContext::NewsWebviewContext(const QString& url, Kind kind)
{
    IsVideo = kind == Kind::Video;
    IsPlayable = kind == Kind::Playable;
    TargetURL = url;
}

void NewsWebviewContext::Open(const QString& url, Kind kind)
{
    MarlMain::Instance->PopupManager.OpenPopup(POPUP, MakeOwned<NewsWebviewContext>(url, kind));
}

} // namespace wrenfall

#include "moc_NewsWebviewContext.cpp"
