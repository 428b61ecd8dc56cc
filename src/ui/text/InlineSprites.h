#pragma once

#include <QQuickImageProvider>

namespace wrenfall {

/// Serves the sprites that stand inside rich text, as image://inline/<pixels>/<name>.
class InlineSprites final : public QQuickImageProvider {
public:
    InlineSprites() : QQuickImageProvider(Image) {}

    static void InstallIn(QQmlEngine& qml);
    /// An empty name gives a blank.
    static QString Address(const QString& name, int pixels);

    QImage requestImage(const QString& id, QSize* size, const QSize&) override;
};

} // namespace wrenfall
