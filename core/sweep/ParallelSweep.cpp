// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/sweep/ParallelSweep.h"

#include <array>

#include "core/physics/Solver.h"

namespace olvasti {

namespace {
// Small enough that a stop waits for little, large enough that the threads
// meet at the lock rarely.
constexpr int kChunkPoints = 32;
// Chunks in flight a thread: the reader never waits while one is solved.
constexpr int kChunksPerThread = 4;
}  // namespace

struct SolvedPoints::Chunk {
  bool solved = false;  // under the lock
  int count = 0;
  std::array<SolvedPoint, kChunkPoints> points;
};

SolvedPoints::SolvedPoints(SweepCursor cursor, const SampleParams& sample,
                           std::vector<Impurity> donors, std::vector<Impurity> acceptors,
                           Statistics statistics, int threads)
    : cursor_(cursor),
      sample_(sample),
      donors_(std::move(donors)),
      acceptors_(std::move(acceptors)),
      statistics_(statistics),
      ring_(static_cast<std::size_t>(threads * kChunksPerThread)) {
  FillFreeChunks();
  threads_.reserve(static_cast<std::size_t>(threads));
  for (int i = 0; i < threads; ++i) threads_.emplace_back(&SolvedPoints::Solve, this);
}

SolvedPoints::~SolvedPoints() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  work_.notify_all();
  for (std::thread& t : threads_) t.join();
}

// Reader only. The temperatures and the progress after each come from the
// one cursor in order, as the one-thread loop meets them.
void SolvedPoints::FillFreeChunks() {
  while (filled_ - read_ < ring_.size() && cursor_.HasPoint()) {
    Chunk& chunk = ring_[filled_ % ring_.size()];
    // A free chunk belongs to the reader alone until it is queued.
    int count = 0;
    for (; count < kChunkPoints && cursor_.HasPoint(); ++count) {
      SolvedPoint& p = chunk.points[static_cast<std::size_t>(count)];
      p.Index = cursor_.Index();
      p.T = cursor_.Temperature();
      p.Progress = cursor_.Progress();
      cursor_.Advance();
    }
    std::lock_guard<std::mutex> lock(mutex_);
    chunk.count = count;
    chunk.solved = false;
    ++filled_;
    work_.notify_one();
  }
}

bool SolvedPoints::Next(SolvedPoint& out) {
  if (read_ < filled_ && readIndex_ == ring_[read_ % ring_.size()].count) {
    // Read whole: the chunk is the reader's again until it is queued.
    ++read_;
    readIndex_ = 0;
    FillFreeChunks();
  }
  if (read_ == filled_) return false;
  Chunk& chunk = ring_[read_ % ring_.size()];
  if (readIndex_ == 0) {
    std::unique_lock<std::mutex> lock(mutex_);
    solved_.wait(lock, [&chunk] { return chunk.solved; });
  }
  out = chunk.points[static_cast<std::size_t>(readIndex_++)];
  return true;
}

void SolvedPoints::Solve() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    work_.wait(lock, [this] { return stopping_ || taken_ < filled_; });
    if (stopping_) return;
    Chunk& chunk = ring_[taken_ % ring_.size()];
    ++taken_;
    const int count = chunk.count;
    lock.unlock();
    for (int i = 0; i < count; ++i) {
      SolvedPoint& p = chunk.points[static_cast<std::size_t>(i)];
      p.Point = SolveFermiLevel(p.T, sample_, donors_, acceptors_, statistics_);
    }
    lock.lock();
    chunk.solved = true;
    solved_.notify_one();
  }
}

}  // namespace olvasti
