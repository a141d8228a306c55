// SPDX-License-Identifier: GPL-3.0-or-later
#include "runner/PointQueue.h"

#include <utility>

namespace olvasti {

// The point is queued between the two waits, so a worker held at the pause check point has already
// handed it over; a restart during the first wait drops it, and one during the second is cleared
// by PostRestart.
bool PointQueue::Push(const QueuedPoint& point, bool& wake) {
  std::unique_lock<std::mutex> lock(mutex_);
  changed_.wait(lock, [this] { return points_.size() < capacity_ || stopped_ || restart_; });
  if (restart_) return false;
  points_.push_back(point);
  // Only the first point since the last Take asks for a wake: three pushes before a Take give wake
  // true, false, false.
  wake = !std::exchange(wakePending_, true);
  // The check point: the window decides which of the points shows last.
  changed_.wait(lock, [this] { return !paused_ || stopped_ || restart_; });
  return !stopped_ && !restart_;
}

void PointQueue::PushEnd(const ComputedEnd& end, bool& wake) {
  std::lock_guard<std::mutex> lock(mutex_);
  wake = false;
  // After a restart or stop the end is not recorded and no wake is asked for.
  if (restart_ || stopped_) return;
  end_ = end;
  endTaken_ = false;
  wake = !std::exchange(wakePending_, true);
}

bool PointQueue::WaitUntilEndTaken() {
  std::unique_lock<std::mutex> lock(mutex_);
  changed_.wait(lock, [this] { return endTaken_ || stopped_ || restart_; });
  return endTaken_;
}

std::optional<RunRestart> PointQueue::WaitForRestart() {
  std::unique_lock<std::mutex> lock(mutex_);
  // A restart posted unreleased keeps the worker here; a stop ends the wait even with a restart
  // pending.
  changed_.wait(lock, [this] { return stopped_ || (restart_ && restartReleased_); });
  if (stopped_) return std::nullopt;
  return std::exchange(restart_, std::nullopt);
}

void PointQueue::Take(std::vector<QueuedPoint>& points, std::optional<ComputedEnd>& end) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    wakePending_ = false;
    // Points go first: the end is handed over only once the queue is empty, and it stays until
    // ConfirmEnd, so each Take before that returns it again.
    if (!points_.empty()) {
      points.swap(points_);  // the worker fills the emptied vector's room again
    } else if (end_ && !endTaken_) {
      end = end_;
    }
  }
  changed_.notify_all();
}

void PointQueue::ConfirmEnd() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    endTaken_ = true;
  }
  changed_.notify_all();
}

void PointQueue::PostRestart(const RunRestart& restart, bool released) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    points_.clear();
    end_.reset();
    endTaken_ = false;
    // The window was told of the points dropped: it is to be told of the next.
    wakePending_ = false;
    restart_ = restart;
    restartReleased_ = released;
  }
  changed_.notify_all();
}

void PointQueue::SetPaused(bool paused) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    paused_ = paused;
  }
  changed_.notify_all();
}

void PointQueue::Stop() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopped_ = true;
  }
  changed_.notify_all();
}

std::size_t PointQueue::Size() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return points_.size();
}

}  // namespace olvasti
