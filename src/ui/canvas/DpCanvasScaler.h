#pragma once

#include "engine/Event.h"
#include "engine/Singleton.h"

#include <QSizeF>

namespace wrenfall {

/// Decides how many pixels a layout unit has: as many as the player chose, fewer on a physically small screen, and
/// never so many that less than 800 x 480 units fit.
class DpCanvasScaler : public Singleton<DpCanvasScaler> {
public:
    struct Slider {
        float Minimum;
        float Maximum;
    };

    static inline float CurrentScaleFactor = 1;
    static inline float currentSliderValue = 0;
    /// Set when the player's scale was applied. The board clears it once it has clamped its camera.
    static inline bool scaleChanged = false;
    /// The scale factor or the slider's value has changed. Outlives any one game, as the layouts' engine does.
    static inline Event<> Changed;

    /// Sets up the slider for the screen as it is now, and applies the stored or the default scale.
    DpCanvasScaler();
    ~DpCanvasScaler();

    const Slider& ScalingSlider() const { return slider; }
    /// Takes the slider's value, within its bounds, and keeps it for the next start.
    void ApplyUIScaling(float sliderValue);
    /// Follows the screen. Runs every frame by itself.
    void Handle();

    /// How many sprite pixels make a unit at the density that suits the screen.
    float CurrentReferencePixelsPerUnit = 100;

    float referencePixelsPerUnit = 100;
    float fallbackScreenDPI = 96;
    float defaultSpriteDPI = 96;
    /// In inches: the longest side of the screen below which the scale shrinks.
    float minRequiredSize = 3.5f;
    QSizeF minWidthHeight{800, 480};

private:
    float FittedToScreen(float scale) const;
    Slider SliderForScreen() const;
    float StartValue() const;
    void HandleDeveloperKeys();
    static void SetScaleFactor(float factor);

    Slider slider = SliderForScreen();
    Subscription update;
};

} // namespace wrenfall
