/*
 * `SetValue` takes and announces a new number at once, while `shown` catches up when the gate
 * calls `Show`, so several changes in between reach the layout as one.
 */
#include "ui/animations/BeatValue.h"

namespace wrenfall {

void BeatValue::SetValue(qreal newValue)
{
    if (newValue == value)
        return;
    value = newValue;
    emit valueChanged();
    beats.Changed();
}

void BeatValue::Show()
{
    if (shown == value)
        return;
    shown = value;
    emit shownChanged();
}

} // namespace wrenfall

#include "moc_BeatValue.cpp"
