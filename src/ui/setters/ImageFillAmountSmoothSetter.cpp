/*
 * Moves fillAmount toward a target between 0 and 1, by ChangePerSecond times the elapsed time in
 * each frame. OnValueChanged sets the target and subscribes to the frame loop if need be; Finish
 * lands exactly on the target and drops the subscription.
 */
#include "ui/setters/ImageFillAmountSmoothSetter.h"

#include "engine/Log.h"
#include "engine/time/FrameLoop.h"

namespace wrenfall {

void ImageFillAmountSmoothSetter::OnValueChanged(double value)
{
    // Written as a negation so that NaN is refused along with negative values, as each comparison
    // with NaN is false.
    if (!(value >= 0)) {
        const QString object = parent() ? parent()->objectName() : QString();
        return Log::Error(Format(u"Invalid image fill amount {0} for game object {1}.", value, object));
    }
    target = std::min(value, 1.0);
    if (!moving && target != fillAmount)
        moving = FrameLoop::Instance->EveryFrame([this](float elapsed) { Update(elapsed); }, FramePhase::Animation);
    emit valueChanged();
}

void ImageFillAmountSmoothSetter::Finish()
{
    moving.reset();
    fillAmount = target;
    emit fillAmountChanged();
}

void ImageFillAmountSmoothSetter::Update(float elapsed)
{
    const double distance = target - fillAmount;
    const double reach = elapsed * ChangePerSecond;
    // From 0.75 to 0.25 with steps of 0.25, the fill goes to 0 instead of 1 and then finishes at
    // 0.25.
    if (distance < 0 && NeverReduceFillAmount)
        fillAmount = fillAmount + reach >= 1 ? 0 : fillAmount + reach;
    else if (std::abs(distance) > reach)
        fillAmount += std::copysign(reach, distance);
    else
        return Finish();
    emit fillAmountChanged();
}

} // namespace wrenfall

#include "moc_ImageFillAmountSmoothSetter.cpp"
