// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The loop of a run with its points solved on several threads, handed over
// in order on the calling thread exactly as the one-thread loop hands them
// over. Only for a run whose sample is the same at every point: the material
// hook is asked once, at the start.

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

#include "core/sweep/Sweep.h"

namespace olvasti {

// The threads the machine runs at once; 1 when it does not say.
inline int HardwareThreads() {
  const unsigned threads = std::thread::hardware_concurrency();
  return threads == 0 ? 1 : static_cast<int>(threads);
}

// One point solved ahead, with the progress the cursor gives after it.
struct SolvedPoint {
  std::uint64_t Index = 0;
  double T = 0;
  CarrierPoint Point;
  SweepProgress Progress;
};

// Points of a run from a cursor on, solved by `threads` threads ahead of the
// reader and read back in order. At most a few chunks a thread are solved
// ahead, so memory stays flat however long the run.
class SolvedPoints {
 public:
  SolvedPoints(SweepCursor cursor, const SampleParams& sample, std::vector<Impurity> donors,
               std::vector<Impurity> acceptors, Statistics statistics, int threads);
  // Stops the threads; points solved ahead and not read are dropped.
  ~SolvedPoints();
  SolvedPoints(const SolvedPoints&) = delete;
  SolvedPoints& operator=(const SolvedPoints&) = delete;

  // The next point in order; false past the last point of the range.
  bool Next(SolvedPoint& out);

 private:
  struct Chunk;
  void FillFreeChunks();
  void Solve();

  SweepCursor cursor_;  // the reader's: temperatures and progress are enumerated in order
  const SampleParams sample_;
  const std::vector<Impurity> donors_;
  const std::vector<Impurity> acceptors_;
  const Statistics statistics_;
  std::vector<Chunk> ring_;
  std::uint64_t filled_ = 0;  // chunks enumerated so far
  std::uint64_t taken_ = 0;   // chunks a thread has started
  std::uint64_t read_ = 0;    // the chunk being read
  int readIndex_ = 0;         // the next point within it
  bool stopping_ = false;
  std::mutex mutex_;
  std::condition_variable work_;    // a chunk to solve, or the stop
  std::condition_variable solved_;  // a chunk solved
  std::vector<std::thread> threads_;
};

// As RunSweepFrom, with the points solved on `threads` threads (one: the
// one-thread loop itself). The host's MaterialRow is asked once, before the
// first point: its answer must stand for the whole run. A point that is not
// finite or a HandOver that returns false ends the run as in RunSweepFrom;
// points solved beyond it are dropped.
template <class Host>
SweepResult RunSweepOnThreads(SweepCursor cursor, SampleParams sample, const SweepInputs& in,
                              int threads, Host& host) {
  if (threads <= 1) return RunSweepFrom(cursor, sample, in, host);
  TakeMaterialRow(sample, host.MaterialRow());
  SolvedPoints points(cursor, sample, in.Donors, in.Acceptors, in.CarrierStatistics, threads);
  SolvedPoint solved;
  while (points.Next(solved)) {
    SweepPoint point;
    point.Point = solved.Point;
    point.Index = solved.Index;
    if (!IsFinitePoint(point.Point)) return {SweepStop::NotFinite, solved.T};
    if (!host.HandOver(point)) return {SweepStop::Aborted, solved.T};
    host.ShowProgress(solved.Progress);
  }
  return {};
}

}  // namespace olvasti
