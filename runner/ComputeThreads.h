// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The threads that compute runs: how many, and their priority below the
// window's.

namespace olvasti {

// Lowers the priority of the calling thread and of the threads it starts
// afterwards: when the window's thread wakes to show points or to take the
// user's input, it gets a core before them, so the window does not stall
// behind its own computations.
void YieldToTheWindow();

// The threads that solve a run's points: `threads`, or one a core for 0.
int ComputeThreadCount(int threads);

}  // namespace olvasti
