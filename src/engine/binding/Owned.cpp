/*
 * Leaves deletion to the frame loop when an `Owned` lets go.
 */
#include "engine/binding/Owned.h"

#include "engine/time/FrameLoop.h"

namespace wrenfall {

void RetireLater::operator()(QObject* object) const { FrameLoop::Retire(object); }

} // namespace wrenfall
