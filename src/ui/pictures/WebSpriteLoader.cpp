#include "ui/pictures/WebSpriteLoader.h"

#include "engine/Text.h"
#include "engine/io/Http.h"

#include <QUrl>

namespace wrenfall {

void WebSpriteLoader::SetUrl(const QString& url)
{
    if (url == spriteName)
        return;
    routines.StopAll();
    spriteName = url;
    sprite = {};
    if (const QString scheme = QUrl(url).scheme(); scheme == "http"_L1 || scheme == "https"_L1)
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
