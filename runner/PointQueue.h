// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What passes between a run's worker and the window while the run goes on:
// the points computed and not yet shown, in order and bounded in number, so
// that the worker runs at most a queue's length ahead of the view; the end
// of the computation; and the window's requests back: hold (a pause), go on
// after the last point shown (a restart, with the sample index then in
// force), stop. Thread-safe; no Qt.

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <optional>
#include <vector>

#include "core/materials/MaterialLibrary.h"
#include "core/sweep/Sweep.h"

namespace olvasti {

// A point as the worker computed it.
struct QueuedPoint {
  SweepPoint Point;
  std::optional<SampleMaterial> BuiltIn;  // the material it was computed with; none: the request's constants
  SampleParams Sample;              // the sample in force at it
};

// Where the worker goes on from.
struct RunRestart {
  std::optional<std::uint64_t> After;  // the index of the last point shown; none: the range's start
  SampleParams Sample;              // the sample in force there
  std::optional<SampleMaterial> BuiltIn;  // the material to compute with from there on
};

// The computation has reached its end: the range done, or a point not finite.
struct ComputedEnd {
  SweepResult Result;
  std::optional<SampleMaterial> BuiltIn;  // the material the point that was not finite was computed with
};

class PointQueue {
 public:
  explicit PointQueue(std::size_t capacity) : capacity_(capacity) {}

  // ---- the worker
  // Adds a point, first waiting while the queue is full. Then waits while
  // the window asks for a pause. False when the worker is to compute no
  // further: a stop (the point is still added) or a restart (the point is
  // dropped: it follows a point the window goes back to). `wake` is set when
  // the window is to be told that points wait.
  bool Push(const QueuedPoint& point, bool& wake);
  // After the last point: the end, for the window to take after the points.
  void PushEnd(const ComputedEnd& end, bool& wake);
  // Waits until the window has taken the end (true), or a restart or a
  // stop has come (false).
  bool WaitUntilEndTaken();
  // Waits for a restart the window has released; none on a stop.
  std::optional<RunRestart> WaitForRestart();

  // ---- the window
  // Moves the waiting points into `points` (which must be empty) and lets
  // the worker go on filling. When no point waits, `end` is the end if the
  // worker has reached it.
  void Take(std::vector<QueuedPoint>& points, std::optional<ComputedEnd>& end);
  void ConfirmEnd();
  // Drops every waiting point and the end: the worker is to go on from
  // `restart`, at once when `released`, else when a later call releases it.
  void PostRestart(const RunRestart& restart, bool released);
  void SetPaused(bool paused);
  // Any thread.
  void Stop();
  std::size_t Size() const;

 private:
  const std::size_t capacity_;
  mutable std::mutex mutex_;
  std::condition_variable changed_;  // one condition, few waiters: the worker and nothing else
  std::vector<QueuedPoint> points_;
  std::optional<ComputedEnd> end_;
  bool endTaken_ = false;
  std::optional<RunRestart> restart_;
  bool restartReleased_ = false;
  bool paused_ = false;
  bool stopped_ = false;
  bool wakePending_ = false;  // the window has been told and has not taken yet
};

}  // namespace olvasti
