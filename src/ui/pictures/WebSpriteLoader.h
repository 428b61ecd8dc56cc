#pragma once

#include "engine/time/Routine.h"

#include <QImage>

namespace wrenfall {

/// The picture at an http or https address. Any other address, and a failed download, give none.
class WebSpriteLoader {
public:
    explicit WebSpriteLoader(std::function<void()> onChanged) : onChanged(std::move(onChanged)) {}

    const QString& Url() const { return spriteName; }
    const QImage& Sprite() const { return sprite; }

    /// Drops the picture, and a download that is under way.
    void SetUrl(const QString& url);

private:
    Routine Download();

    std::function<void()> onChanged;
    QString spriteName;
    QImage sprite;
    Routines routines;
};

} // namespace wrenfall
