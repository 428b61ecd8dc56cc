#pragma once

#include "engine/binding/UpdatedContext.h"

namespace wrenfall {

class PopupManager;
struct KynCrossPromoGameDefinition;

/// The popup "CrossPromo": another game's video page or playable demo, or a web page that the hub's news link to.
class CrossPromoContext : public wrenfall::UpdatedContext {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    BOUND(bool, IsVideo, false)
    /// A playable demo, or a plain web page.
    BOUND(bool, IsPlayable, false)
    BOUND(QString, TargetURL, u""_s)

public:
    static inline const QString POPUP = u"CrossPromo"_s;

    /// A playable wins over a video. `popups` is the manager that holds the popup.
    CrossPromoContext(PopupManager& popups, const KynCrossPromoGameDefinition* game, bool video, bool playable);

    void Update(float) override {}
    Q_INVOKABLE void ClosePromo();

private:
    PopupManager& popups;
};

/// A page that the hub's news link to: "webview://" stands for "https://".
class NewsWebviewContext : public wrenfall::CrossPromoContext {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    static inline const QString SCHEME = u"webview://"_s;

    NewsWebviewContext(PopupManager& popups, const QString& link);
};

} // namespace wrenfall
