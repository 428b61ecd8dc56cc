#pragma once

#include "engine/binding/Context.h"

namespace wrenfall {

/// A page that the hub asks to show inside the game, in the popup "CrossPromo": a news link or another game's video
/// or playable demo.
class NewsWebviewContext : public wrenfall::Context {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    BOUND(bool, IsVideo, false)
    BOUND(bool, IsPlayable, false)
    BOUND(QString, TargetURL)

public:
    static inline const QString POPUP = u"CrossPromo"_s;
    static inline const QString IN_APP_SCHEME = u"webview://"_s;

    enum class Kind { Page, Video, Playable };

    /// A news link in the in-app scheme, shown as a playable page over https.
    explicit NewsWebviewContext(const QString& url);
    NewsWebviewContext(const QString& url, Kind kind);

    /// Opens the popup on the main popup manager.
    static void Open(const QString& url, Kind kind);
};

} // namespace wrenfall
