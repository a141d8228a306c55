// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A worker thread for one run: created idle, started once, optionally deleted
// when its body has returned, with pause, resume and stop requests, and a
// blocking hand-over (RunOnUiThread) that runs a function on the UI thread
// while the worker waits. The UI thread may wait for a worker (Join) even
// while that worker is blocked in a hand-over: Join runs the hand-over itself.
// Qt Core only: what the UI shows of an error or of the end is up to whoever
// listens to Failed and Finished.

#include <QObject>
#include <QString>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace olvasti {

class HandOverThread : public QObject {
  Q_OBJECT
 public:
  // Must be created on the UI thread. Created idle: Start runs the body.
  HandOverThread();
  // UI thread only; requests a stop and joins if still running. A subclass
  // whose body uses its own members stops the body (RequestStop, Join) in its
  // own destructor: they are gone by the time this one runs.
  ~HandOverThread() override;

  // When set, the object deletes itself on the UI thread after its body has
  // returned and Finished has been emitted (from the event loop: deleteLater).
  void SetDeleteWhenFinished(bool value) { deleteWhenFinished_ = value; }

  void Start();  // runs the body on its own thread; once
  // The body honours a pause only where it calls WaitWhilePaused; a subclass
  // with a pause of its own overrides both.
  virtual void Pause();
  virtual void Resume();       // releases a pause
  virtual void RequestStop();  // sets the stop flag and releases a pause; an override calls this one
  bool StopRequested() const { return stopRequested_.load(std::memory_order_acquire); }
  bool BodyReturned() const { return bodyReturned_.load(std::memory_order_acquire); }

  // UI thread: blocks until the body has returned, running any hand-over the
  // worker is waiting in, then emits the end signals (Failed, Finished)
  // unless they have been emitted already; so nothing of this worker reaches
  // the window afterwards. An object deleted when finished still deletes
  // itself later from the event loop. Returns at once if the body was never
  // started. Not from inside one of this worker's own hand-overs (the worker
  // waits there).
  void Join();

 signals:
  // On the UI thread, once, after the body has returned: Failed first when
  // an exception escaped the body (its message), then Finished.
  void Failed(const QString& message);
  void Finished();

 protected:
  virtual void Body() = 0;
  // Worker thread: runs fn on the UI thread and waits until it has returned.
  // An exception thrown by fn is rethrown here.
  void RunOnUiThread(const std::function<void()>& fn);
  // Worker thread: waits while a pause is in force. Returns false when a
  // stop has been requested (before or during the wait).
  bool WaitWhilePaused();
  // Worker thread: asks for a call of Woken on the UI thread and goes on at
  // once, without waiting for it.
  void WakeUiThread();
  // UI thread, after WakeUiThread; never after the end signals.
  virtual void Woken() {}

 private:
  void ThreadMain();
  bool RunPendingLocked(std::unique_lock<std::mutex>& lock);
  void OnFinishedOnUiThread();
  void EndOnUiThread();  // Failed and Finished, once
  bool event(QEvent* e) override;

  std::thread thread_;
  std::mutex mutex_;
  std::condition_variable cv_;
  const std::function<void()>* pending_ = nullptr;  // hand-over waiting for the UI thread
  std::exception_ptr pendingError_;
  bool pendingDone_ = false;
  bool paused_ = false;
  bool started_ = false;
  bool deleteWhenFinished_ = false;
  bool endSignalled_ = false;
  QString fatalError_;          // what escaped Body; written before bodyReturned_
  bool hasFatalError_ = false;
  const std::thread::id uiThread_;
  std::atomic<bool> stopRequested_{false};
  std::atomic<bool> bodyReturned_{false};
};

}  // namespace olvasti
