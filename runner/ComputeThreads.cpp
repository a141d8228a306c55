// SPDX-License-Identifier: GPL-3.0-or-later
#include "runner/ComputeThreads.h"

#include <cerrno>

#include "core/sweep/ParallelSweep.h"

#ifdef __linux__
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace olvasti {

namespace {
// Niceness of the computing threads, above the window's.
constexpr int kComputeNiceness = 3;
}  // namespace

// On Linux each thread has its own nice value and passes it on; Qt's
// thread priorities leave ordinary threads alone there.
void YieldToTheWindow() {
#ifdef __linux__
  const auto self = static_cast<id_t>(gettid());
  errno = 0;
  const int current = getpriority(PRIO_PROCESS, self);
  if (errno == 0) setpriority(PRIO_PROCESS, self, current + kComputeNiceness);
#endif
}

int ComputeThreadCount(int threads) { return threads > 0 ? threads : HardwareThreads(); }

}  // namespace olvasti
