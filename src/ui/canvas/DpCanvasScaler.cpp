/*
 * Turns the slider's value and the screen's size and density into the static scale factor that
 * layouts read. The constructor applies a start value, and `Handle` then works the factor out
 * afresh in each frame, so a resized window needs no notice of its own. The slider's bounds, in
 * contrast, are set once, from the screen as it is at construction.
 */
#include "ui/canvas/DpCanvasScaler.h"

#include "config/Settings.h"
#include "engine/Engine.h"
#include "engine/Log.h"

namespace wrenfall {
namespace {

const QString PREFERENCE = u"UICanvasScaling"_s;

} // namespace

DpCanvasScaler::DpCanvasScaler()
{
    // Dropping the stored choice first makes `StartValue` give the default in development.
    if (GameSettings::Instance->Development)
        Preferences::Instance->DeleteKey(PREFERENCE);
    ApplyUIScaling(StartValue());
    update = FrameLoop::Instance->EveryFrame([this](float) {
        if (GameSettings::Instance->Development)
            HandleDeveloperKeys();
        Handle();
    });
}

// The factor is static and outlives this object, so it is put back to its neutral value.
DpCanvasScaler::~DpCanvasScaler() { SetScaleFactor(1); }

void DpCanvasScaler::ApplyUIScaling(float sliderValue)
{
    currentSliderValue = std::clamp(sliderValue, slider.Minimum, slider.Maximum);
    scaleChanged = true;
    Preferences::Instance->SetFloat(PREFERENCE, currentSliderValue);
    Handle();
    // `Handle` raises this only for a new factor. A slider move that the screen's limit swallows
    // leaves the factor alone, yet the new slider value must still be announced.
    Changed.Raise();
}

void DpCanvasScaler::Handle()
{
    const Display& screen = Engine::Instance->Display;
    const float dpi = screen.Dpi > 0 ? screen.Dpi : fallbackScreenDPI;
    const float widthInches = static_cast<float>(screen.Size.width()) / dpi;
    const float heightInches = static_cast<float>(screen.Size.height()) / dpi;

    const float diagonal = std::hypot(widthInches, heightInches);
    // A screen of 1920 x 1080 at 96 dpi measures 20 x 11.25 inches, about 23 across, so it takes
    // 120 and ends at 100 * 120 / 96 = 125 pixels per unit.
    const float spriteDpi = diagonal > 8 ? 120 : diagonal > 6 ? 160 : 220;
    CurrentReferencePixelsPerUnit = referencePixelsPerUnit * spriteDpi / defaultSpriteDPI;

    // A longest side of 2.8 inches gives 2.8 / 3.5 = 0.8; from 3.5 inches on, the factor stays 1
    // and never enlarges.
    const float shrinking = std::min(1.0f, std::max(widthInches, heightInches) / minRequiredSize);
    SetScaleFactor(FittedToScreen(currentSliderValue * shrinking));
}

float DpCanvasScaler::FittedToScreen(float scale) const
{
    const QSize screen = Engine::Instance->Display.Size;
    // The tighter side decides: 1200 x 600 pixels allow 1.5 across but 1.25 down, so 1.25 is the
    // limit.
    const double largest = std::min(screen.width() / minWidthHeight.width(), screen.height() / minWidthHeight.height());
    return std::min(scale, static_cast<float>(largest));
}

DpCanvasScaler::Slider DpCanvasScaler::SliderForScreen() const
{
    constexpr int fullHd = 1920 * 1080;
    const QSize screen = Engine::Instance->Display.Size;
    const int pixels = screen.width() * screen.height();
    // The inner division is a whole one: 2560 x 1440 has 1.78 times the pixels of `fullHd` but
    // counts as 1, for a minimum of about 1.05.
    const float minimum = 0.8f + (pixels > fullHd ? static_cast<float>(pixels / fullHd) / 4.2f * 1.03f : 0);
    const float maximum = FittedToScreen(2);
    // On a small screen the maximum can fall below 0.8; the minimum then follows it down, because
    // `std::clamp` needs bounds in order.
    return {std::min(minimum, maximum), maximum};
}

float DpCanvasScaler::StartValue() const
{
    const float middle = (slider.Minimum + slider.Maximum) / 2;
    if (!Preferences::Instance->HasKey(PREFERENCE))
        return middle + 0.2f;
    const float stored = Preferences::Instance->GetFloat(PREFERENCE);
    // A value stored on another screen may lie outside today's bounds, and then gives way to the
    // middle.
    return stored >= slider.Minimum && stored <= slider.Maximum ? stored : middle;
}

void DpCanvasScaler::HandleDeveloperKeys()
{
    constexpr float step = 30;
    const Keyboard& keys = Engine::Instance->Keys;
    if (const int direction = keys.WentDown(Qt::Key_Plus) - keys.WentDown(Qt::Key_Minus)) {
        // The floor of one step keeps the density above 0, as `Handle` divides by it.
        fallbackScreenDPI = std::max(step, fallbackScreenDPI + step * static_cast<float>(direction));
        Log::Info(Format(u"ScreenDPI {0}", fallbackScreenDPI));
    }
}

void DpCanvasScaler::SetScaleFactor(float factor)
{
    if (std::exchange(CurrentScaleFactor, factor) != factor)
        Changed.Raise();
}

} // namespace wrenfall
