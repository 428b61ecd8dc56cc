#pragma once

#include "engine/Text.h"

#include <QObject>
#include <QQmlEngine>
#include <QUrl>

namespace wrenfall {

/// What a web page may ask of the game: to spend gems on a product, and to be closed.
///
/// A page speaks by writing one line to its console: "wrenfall-message " and a JSON object with a "path" and the
/// text arguments "args". Only a page of the origin that the game loaded is heard, so a page that the player browsed
/// on to, or a script from elsewhere, cannot spend anything.
class WebMessageBridge : public QObject {
    Q_OBJECT
    QML_ELEMENT
    /// The address that the game loaded, whose origin may speak.
    Q_PROPERTY(QUrl loadedUrl MEMBER loadedUrl NOTIFY loadedUrlChanged)

public:
    static inline const QString PREFIX = u"wrenfall-message "_s;

    /// True when the line was a message from the right origin and was taken; it may have asked to close.
    Q_INVOKABLE bool receive(const QString& line, const QUrl& source);
    /// Where the page or the game can no longer show one, the system's browser does: http and https only.
    Q_INVOKABLE static bool openOutside(const QUrl& address);
    /// While another game's page plays, the game's own sound is quiet.
    Q_INVOKABLE static void muteGame(bool mute);

signals:
    void loadedUrlChanged();
    void quitRequested();

private:
    static void ExecuteTransaction(const QVariantMap& arguments);

    QUrl loadedUrl;
};

/// The same origin: scheme, host and port.
bool IsSameOrigin(const QUrl& first, const QUrl& second);

} // namespace wrenfall
