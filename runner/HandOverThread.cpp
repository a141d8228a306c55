// SPDX-License-Identifier: GPL-3.0-or-later
#include "runner/HandOverThread.h"

#include <QCoreApplication>
#include <QEvent>

#include <exception>

#include "core/text/FixedTexts.h"
#include "runner/WorkerEvents.h"

namespace olvasti {

namespace {

// Posted to the thread object (which lives on the UI thread).
const QEvent::Type kHandOverEvent = static_cast<QEvent::Type>(QEvent::registerEventType());
const QEvent::Type kFinishedEvent = static_cast<QEvent::Type>(QEvent::registerEventType());
const QEvent::Type kWakeEvent = static_cast<QEvent::Type>(QEvent::registerEventType());

}  // namespace

HandOverThread::HandOverThread() : uiThread_(std::this_thread::get_id()) {}

HandOverThread::~HandOverThread() {
  // A body still running here would outlive the derived object it belongs
  // to; owners of a running worker call RequestStop and Join first.
  if (started_) {
    if (!BodyReturned()) RequestStop();
    Join();  // also the end signals, if the finished event has not come yet
  }
  if (thread_.joinable()) thread_.join();
}

void HandOverThread::Start() {
  if (started_) return;
  started_ = true;
  thread_ = std::thread(&HandOverThread::ThreadMain, this);
}

void HandOverThread::Resume() {
  std::lock_guard<std::mutex> lock(mutex_);
  paused_ = false;
  cv_.notify_all();
}

void HandOverThread::Pause() {
  std::lock_guard<std::mutex> lock(mutex_);
  paused_ = true;
}

void HandOverThread::RequestStop() {
  stopRequested_.store(true, std::memory_order_release);
  std::lock_guard<std::mutex> lock(mutex_);
  cv_.notify_all();
}

bool HandOverThread::WaitWhilePaused() {
  std::unique_lock<std::mutex> lock(mutex_);
  cv_.wait(lock, [this] { return !paused_ || StopRequested(); });
  return !StopRequested();
}

void HandOverThread::WakeUiThread() { PostFromWorker(this, kWakeEvent); }

void HandOverThread::RunOnUiThread(const std::function<void()>& fn) {
  if (std::this_thread::get_id() == uiThread_) {
    fn();
    return;
  }
  std::unique_lock<std::mutex> lock(mutex_);
  pending_ = &fn;
  pendingDone_ = false;
  pendingError_ = nullptr;
  cv_.notify_all();  // a UI thread blocked in Join takes it from here
  lock.unlock();
  PostFromWorker(this, kHandOverEvent);
  lock.lock();
  cv_.wait(lock, [this] { return pendingDone_; });
  pendingDone_ = false;
  std::exception_ptr error = std::exchange(pendingError_, nullptr);
  lock.unlock();
  if (error) std::rethrow_exception(error);
}

// UI thread, with the lock held. Takes the waiting hand-over (so that neither
// the posted event nor Join can run it a second time), runs it unlocked
// and reports completion to the worker.
bool HandOverThread::RunPendingLocked(std::unique_lock<std::mutex>& lock) {
  const std::function<void()>* fn = std::exchange(pending_, nullptr);
  if (!fn) return false;
  lock.unlock();
  std::exception_ptr error;
  try {
    (*fn)();
  } catch (...) {
    error = std::current_exception();
  }
  lock.lock();
  pendingError_ = error;
  pendingDone_ = true;
  cv_.notify_all();
  return true;
}

void HandOverThread::Join() {
  if (!started_) return;
  {
    std::unique_lock<std::mutex> lock(mutex_);
    while (!BodyReturned()) {
      if (RunPendingLocked(lock)) continue;
      cv_.wait(lock, [this] { return pending_ != nullptr || BodyReturned(); });
    }
  }
  if (thread_.joinable()) thread_.join();
  EndOnUiThread();
}

void HandOverThread::ThreadMain() {
  QString error;
  bool failed = false;
  try {
    Body();
  } catch (const std::exception& e) {
    error = QString::fromUtf8(e.what());
    failed = true;
  } catch (...) {
    error = QString::fromUtf8(kUnexpectedErrorMessage.data(), static_cast<qsizetype>(kUnexpectedErrorMessage.size()));
    failed = true;
  }
  {
    std::lock_guard<std::mutex> lock(mutex_);
    fatalError_ = error;
    hasFatalError_ = failed;
    bodyReturned_.store(true, std::memory_order_release);
    cv_.notify_all();
  }
  PostFromWorker(this, kFinishedEvent);
}

void HandOverThread::EndOnUiThread() {
  if (endSignalled_) return;
  endSignalled_ = true;
  if (hasFatalError_) emit Failed(fatalError_);
  emit Finished();
}

void HandOverThread::OnFinishedOnUiThread() {
  if (thread_.joinable()) thread_.join();
  EndOnUiThread();
  if (deleteWhenFinished_) deleteLater();
}

bool HandOverThread::event(QEvent* e) {
  TakeFromWorker(e);
  if (e->type() == kHandOverEvent) {
    std::unique_lock<std::mutex> lock(mutex_);
    RunPendingLocked(lock);
    return true;
  }
  if (e->type() == kWakeEvent) {
    if (!endSignalled_) Woken();
    return true;
  }
  if (e->type() == kFinishedEvent) {
    OnFinishedOnUiThread();
    return true;
  }
  return QObject::event(e);
}

}  // namespace olvasti
