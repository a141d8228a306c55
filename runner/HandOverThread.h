#pragma once
// A worker thread with the lifecycle the run controller expects: created
// suspended, optionally freed when its body returns, Resume, Terminate, and a
// blocking Synchronize that runs a function on the UI thread while the worker
// waits. The UI thread may wait for a worker (WaitFor) even while that worker
// is blocked in Synchronize: WaitFor runs the pending hand-over itself.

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
  // Must be created on the UI thread. Always created suspended.
  HandOverThread();
  // UI thread only; terminates and waits if still running. A subclass whose
  // body uses its own members stops the body (Terminate, WaitFor) in its own
  // destructor: they are gone by the time this one runs.
  ~HandOverThread() override;

  // When set, the object deletes itself on the UI thread after its body has
  // returned and OnTerminate has run (from the event loop: deleteLater).
  void SetFreeOnTerminate(bool value) { freeOnTerminate_ = value; }
  // Runs once on the UI thread after the body has returned, before any
  // self-delete. An exception that escaped the body is shown in the error box
  // first.
  std::function<void()> OnTerminate;

  void Resume();     // starts the body the first time; releases a pause after that
  void Terminate();  // sets the stop flag and releases a pause
  bool Terminated() const { return terminated_.load(std::memory_order_acquire); }
  bool Finished() const { return finished_.load(std::memory_order_acquire); }

  // Pause requests; the body honours them only where it calls CheckPause().
  void Pause();

  // UI thread: blocks until the body has returned, running any hand-over the
  // worker is waiting in, then runs the end steps (error box, OnTerminate)
  // unless they have run already; so nothing of this worker reaches the
  // window afterwards. A free-on-terminate object still deletes itself later
  // from the event loop. Returns at once if the body was never started. Not
  // from inside one of this worker's own hand-overs (the worker waits there).
  void WaitFor();

 protected:
  virtual void Execute() = 0;
  // Worker thread: runs fn on the UI thread and waits until it has returned.
  // An exception thrown by fn is rethrown here.
  void Synchronize(const std::function<void()>& fn);
  // Worker thread: waits while a pause is in force. Returns false when the
  // run has been terminated (before or during the wait).
  bool CheckPause();

 private:
  void ThreadMain();
  bool RunPendingLocked(std::unique_lock<std::mutex>& lock);
  void OnFinishedOnUiThread();
  void EndOnUiThread();  // error box and OnTerminate, once
  bool event(QEvent* e) override;

  std::thread thread_;
  std::mutex mutex_;
  std::condition_variable cv_;
  const std::function<void()>* pending_ = nullptr;  // hand-over waiting for the UI thread
  std::exception_ptr pendingError_;
  bool pendingDone_ = false;
  bool paused_ = false;
  bool started_ = false;
  bool freeOnTerminate_ = false;
  bool terminateHandled_ = false;
  QString fatalError_;          // what escaped Execute; written before finished_
  bool hasFatalError_ = false;
  const std::thread::id uiThread_;
  std::atomic<bool> terminated_{false};
  std::atomic<bool> finished_{false};
  std::atomic<bool> handOverDone_{false};  // pendingDone_, for a look without the lock
};

}  // namespace olvasti
