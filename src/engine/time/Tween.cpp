/*
 * Builds the tweens of a quick item's properties. Each names a getter and a setter for one
 * template, which reads the start value when the tween begins and then sets a straight blend of
 * start and end.
 */
#include "engine/time/Tween.h"

#include <QQuickItem>

namespace wrenfall::Tweens {
namespace {

template <class T>
Tween ItemTween(QPointer<QQuickItem> item, auto get, auto set, T end, float duration, Ease ease)
{
    return {duration, ease, [=] {
                // Without its item, from the beginning or later, the tween sets nothing and merely
                // takes up its time. From 1 to 0, a progress of 0.25 sets 0.75.
                return [=, start = item ? std::invoke(get, *item) : end](double progress) {
                    if (item)
                        std::invoke(set, *item, start + (end - start) * progress);
                };
            }};
}

} // namespace

Tween Move(QQuickItem* item, QPointF end, float duration, Ease ease)
{
    return ItemTween(item, &QQuickItem::position, &QQuickItem::setPosition, end, duration, ease);
}

Tween Scale(QQuickItem* item, double end, float duration, Ease ease)
{
    return ItemTween(item, &QQuickItem::scale, &QQuickItem::setScale, end, duration, ease);
}

Tween Rotate(QQuickItem* item, double end, float duration, Ease ease)
{
    return ItemTween(item, &QQuickItem::rotation, &QQuickItem::setRotation, end, duration, ease);
}

Tween Fade(QQuickItem* item, double end, float duration, Ease ease)
{
    return ItemTween(item, &QQuickItem::opacity, &QQuickItem::setOpacity, end, duration, ease);
}

} // namespace wrenfall::Tweens
