#pragma once

#include <QtGlobal>

namespace wrenfall {

/// The resident set of a running process, in bytes, as the kernel counts it.
qint64 ResidentBytes(qint64 pid);

/// The processor time that a process has used so far, in its own code and in the kernel's, over all its threads.
/// Throws `Error` once the process has ended.
double CpuSeconds(qint64 pid);

} // namespace wrenfall
