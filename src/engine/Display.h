#pragma once

#include "engine/Event.h"

#include <QSize>

namespace wrenfall {

/// The game's screen, which on the desktop is its window. Sizes are in device-independent pixels.
struct Display {
    static constexpr QSize START_SIZE{1280, 720};
    static constexpr QSize MIN_SIZE{800, 480};

    QSize Size = START_SIZE;
    /// 0 when it is not known.
    float Dpi = 0;

    /// The sizes that `ResolutionRequested` may ask for, smallest first.
    std::vector<QSize> Resolutions{MIN_SIZE, START_SIZE};
    /// Raised by the game with a size and whether to fill the monitor; the window follows.
    Event<QSize, bool> ResolutionRequested;

    /// Frames per second, set by the game; 0 is the default of 60.
    int TargetFrameRate = 0;
};

} // namespace wrenfall
