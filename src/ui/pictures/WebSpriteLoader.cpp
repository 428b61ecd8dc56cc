/*
 * Holds the picture of one web address: SetUrl clears it and starts a download, and onChanged is
 * called for the clearing and again once a picture has loaded.
 */
#include "ui/pictures/WebSpriteLoader.h"

#include "engine/Text.h"
#include "engine/io/Http.h"
#include "engine/io/WebAddress.h"

namespace wrenfall {

void WebSpriteLoader::SetUrl(const QString& url)
{
    if (url == spriteName)
        return;
    // Stopped first, so a late answer for the old address cannot become the picture of the new
    // one.
    routines.StopAll();
    spriteName = url;
    sprite = {};
    if (IsWebAddress(url))
        routines.Start(Download());
    onChanged();
}

Routine WebSpriteLoader::Download()
{
    const HttpRequest request{.Url = spriteName};
    const HttpResponse response = co_await Send(request);
    if (response.IsSuccess() && sprite.loadFromData(response.Body))
        onChanged();
}

} // namespace wrenfall
