/*
 * Counts a shown whole number toward its target by one step per frame. SetData sets the target and
 * the step size, Step applies it in each frame, and Show stores the result and signals real
 * changes only.
 */
#include "ui/LongSmoothener.h"

#include "engine/Numbers.h"
#include "engine/time/FrameLoop.h"

namespace wrenfall {

void LongSmoothener::componentComplete()
{
    update = FrameLoop::Instance->EveryFrame([this](float) { Step(); });
}

void LongSmoothener::SetData(double data)
{
    targetValue = Saturate<qint64>(data);
    // The subscription starts in componentComplete, so values set before that show at once.
    const bool isFirstValue = !update;
    if (isFirstValue || MaxUpdateTime == 0)
        return Show(targetValue);

    updateIntervalValue = std::max<qint64>(MinStep, 1);
    if (MaxUpdateTime > 0) {
        // With 2 seconds, frames of 0.5 seconds and a distance of 10, there are 4 frames and a
        // step of 2.5, rounded up to 3: from 0 the count shows 3, 6, 9, 10.
        const float frames = MaxUpdateTime / FrameLoop::Instance->DeltaTime();
        const float step = std::ceil(static_cast<float>(Distance()) / frames);
        updateIntervalValue = std::max(updateIntervalValue, Saturate<qint64>(step));
    }
}

quint64 LongSmoothener::Distance() const
{
    // Unsigned subtraction also holds distances that would overflow qint64, as between its lowest
    // and highest values.
    const auto [low, high] = std::minmax(actualValue, targetValue);
    return static_cast<quint64>(high) - static_cast<quint64>(low);
}

void LongSmoothener::Step()
{
    // The last stretch lands exactly on the target, so the count never overshoots.
    if (Distance() <= static_cast<quint64>(updateIntervalValue))
        Show(targetValue);
    else
        Show(actualValue + (targetValue > actualValue ? updateIntervalValue : -updateIntervalValue));
}

void LongSmoothener::Show(qint64 value)
{
    if (std::exchange(actualValue, value) != value)
        emit valueChanged();
}

} // namespace wrenfall

#include "moc_LongSmoothener.cpp"
