// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Several .n_p files computed as runs to compare, one after the other on a
// thread of their own (each run's points on several, RunSweepOnThreads),
// while the window goes on. Each file is read as Open reads it and refused
// as a run of it would be, with the same messages; what comes of it is
// signalled on the UI thread. The thread never waits for the UI thread, so
// the UI thread never waits for it but in the destructor, after a cancel.

#include <QObject>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <mutex>
#include <vector>
#include <thread>

#include "core/sweep/Run.h"
#include "core/text/Message.h"

namespace olvasti {

class BackgroundRuns : public QObject {
  Q_OBJECT
 public:
  // Made on the UI thread, idle. `threads` solve each run's points (0: one
  // a core).
  explicit BackgroundRuns(QStringList paths, int threads = 0, QObject* parent = nullptr);
  // Cancels and waits for the thread; no signal comes afterwards. Not from
  // inside a slot of one of this object's signals (deleteLater there).
  ~BackgroundRuns() override;

  // Starts the computation; once.
  void Start();
  // Stops soon: the file in progress is dropped, the files after it are not
  // read, and Finished follows.
  void Cancel();

 signals:
  // A file computed: named by its file name without ".n_p", with its
  // record, inputs, sample and every point.
  void RunReady(const olvasti::Run& run);
  // A file that could not be read, was refused, or stopped at a point that
  // is not finite (its points are not kept); the files after it go on.
  // The message is the one Open or the run would give, untranslated.
  void FileFailed(const QString& path, const olvasti::Message& message);
  // Files done (computed or failed) of `fileCount`, and the whole percent
  // of the file in progress: the whole share is (filesDone + percent/100)
  // / fileCount. At most once a percent; (fileCount, fileCount, 0) at the end.
  void Progress(int filesDone, int fileCount, int percent);
  // Once, after the last file or the cancel.
  void Finished();

 protected:
  // Runs what the thread has posted, in order.
  bool event(QEvent* e) override;

 private:
  // The thread.
  void ComputeAll();
  void ComputeFile(int index);

  // Runs `emitter` on the UI thread, unless this object is gone by then.
  template <class Emitter>
  void Post(Emitter emitter);

  const QStringList paths_;
  const int threads_;
  std::atomic<bool> cancel_{false};
  // What the thread has posted for the UI thread and it has not run yet.
  std::mutex postedMutex_;
  std::vector<std::function<void()>> posted_;
  std::thread thread_;
};

}  // namespace olvasti
