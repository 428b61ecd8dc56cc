#pragma once

#include "engine/Event.h"

#include <QQuickItem>

namespace wrenfall {

/// Where the window meets the game: covers its parent in layout units, and tells the engine of the screen and the keys.
class GameCanvas final : public QQuickItem {
public:
    /// `screen` must be in a window.
    explicit GameCanvas(QQuickItem& screen);
    ~GameCanvas() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void MeasureScreen();
    void CoverScreen();

    Subscription scaleChange;
};

} // namespace wrenfall
