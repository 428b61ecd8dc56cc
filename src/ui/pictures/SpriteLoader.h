#pragma once

#include <QUrl>

namespace wrenfall {

/// Finds the sprite of a name, and keeps looking while it is missing: an event's atlas may come later.
class SpriteLoader {
public:
    const QString& Name() const { return spriteName; }
    /// Empty while there is none.
    const QUrl& Sprite() const { return sprite; }

    void SetName(const QString& name);
    /// True when the sprite has changed.
    bool Update(float elapsed);
    /// Its sprite is still missing, and `Update` keeps looking.
    bool IsLooking() const { return !loadedFromResources && !spriteName.isEmpty() && sprite.isEmpty(); }

private:
    bool LookUp();

    QString spriteName;
    QUrl sprite;
    int assetsVersion = -1;
    bool loadedFromResources = false;
    bool isReportedMissing = false;
    float secondsToRetry = 0;
};

} // namespace wrenfall
