/*
 * Passes each change of the static scaler on as a signal, so that bindings in the layouts read
 * their values again.
 */
#include "ui/canvas/CanvasScaler.h"

namespace wrenfall {

CanvasScaler::CanvasScaler() : change(DpCanvasScaler::Changed.Subscribe([this] { emit changed(); })) {}

} // namespace wrenfall

#include "moc_CanvasScaler.cpp"
