#pragma once

#include <QEasingCurve>
#include <QPointer>
#include <QProperty>

#include <functional>

class QQuickItem;

namespace wrenfall {

using Ease = QEasingCurve::Type;
inline constexpr Ease DEFAULT_EASE = Ease::OutQuad;

/// One value's change over time, to be placed in a `Sequence`.
struct Tween {
    /// Takes the eased progress, from 0 to 1.
    using Apply = std::function<void(double)>;

    float Duration = 0;
    Ease Easing = DEFAULT_EASE;
    /// Called when the tween's turn comes, so that it starts from the value of that moment.
    std::function<Apply()> Begin;
};

/// A bound value must outlive the sequence, so let one object own both. An item may go at any time.
namespace Tweens {

template <class T>
Tween To(QProperty<T>& value, const std::type_identity_t<T>& end, float duration, Ease ease = DEFAULT_EASE)
{
    return {duration, ease, [&value, end] {
                return [&value, end, start = value.value()](double progress) {
                    value = progress == 1 ? end : static_cast<T>(start + (end - start) * progress);
                };
            }};
}

/// Relative changes of one value add up while they overlap.
template <class T>
Tween By(QProperty<T>& value, const std::type_identity_t<T>& change, float duration, Ease ease = DEFAULT_EASE)
{
    return {duration, ease, [&value, change] {
                return [&value, change, done = 0.0](double progress) mutable {
                    value = value.value() + static_cast<T>(change * (progress - std::exchange(done, progress)));
                };
            }};
}

/// To a position in the item's parent.
Tween Move(QQuickItem* item, QPointF end, float duration, Ease ease = DEFAULT_EASE);
Tween Scale(QQuickItem* item, double end, float duration, Ease ease = DEFAULT_EASE);
/// Clockwise, and as far beyond 360 degrees as `end` says.
Tween Rotate(QQuickItem* item, double end, float duration, Ease ease = DEFAULT_EASE);
Tween Fade(QQuickItem* item, double end, float duration, Ease ease = DEFAULT_EASE);

} // namespace Tweens
} // namespace wrenfall
