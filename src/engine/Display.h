#pragma once

#include "engine/Event.h"
#include "engine/Text.h"

#include <QSize>
#include <QStringList>

namespace wrenfall {

/// The game's screen, which on the desktop is its window. Sizes are in device-independent pixels.
struct Display {
    static constexpr QSize START_SIZE{1280, 720};
    static constexpr QSize MIN_SIZE{800, 480};

    /// The window's first size on a screen with `available` room: the usual size where it fits, else all the room
    /// there is, never below the smallest size the layouts are made for. An unknown screen gets the usual size.
    static constexpr QSize StartSizeWithin(QSize available)
    {
        return available.isEmpty() ? START_SIZE : START_SIZE.boundedTo(available).expandedTo(MIN_SIZE);
    }

    QSize Size = START_SIZE;
    /// The window fills the monitor.
    bool IsFullScreen = false;
    /// 0 when it is not known.
    float Dpi = 0;

    /// The sizes that `ResolutionRequested` may ask for, smallest first.
    std::vector<QSize> Resolutions{MIN_SIZE, START_SIZE};
    /// Raised by the game with a size and whether to fill the monitor; the window follows.
    Event<QSize, bool> ResolutionRequested;

    /// Frames per second, set by the game; 0 is the default of 60.
    int TargetFrameRate = 0;
    /// Without a frame rate, a frame every so many refreshes of the screen.
    int VSyncCount = 1;
    /// The render quality levels, lowest first, and the one in use.
    QStringList QualityLevels{u"FASTEST"_s, u"SIMPLE"_s};
    int QualityLevel = 1;
};

} // namespace wrenfall
