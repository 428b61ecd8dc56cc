#pragma once

#include <cstddef>

namespace wrenfall {

/// How often this thread has asked for heap memory so far, whether through `new` or through Qt's containers.
std::size_t AllocationCount();

} // namespace wrenfall
