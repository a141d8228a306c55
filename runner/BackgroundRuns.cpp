// SPDX-License-Identifier: GPL-3.0-or-later
#include "runner/BackgroundRuns.h"

#include <QDir>
#include <QFile>
#include <QMetaObject>

#include <exception>
#include <string>
#include <utility>
#include <variant>

#include "core/npfile/BoundedRead.h"
#include "core/npfile/NpFormat.h"
#include "core/sweep/FileRun.h"
#include "core/sweep/RangeCheck.h"
#include "runner/ComputeThreads.h"
#include "runner/WorkerEvents.h"

namespace olvasti {

namespace {

// %1 is the file, %2 what stopped it (the system's words, such as running
// out of memory).
constexpr std::string_view kRunNotComputed =
    OLVASTI_TR_NOOP("Olvasti", "%1 の計算を続けられませんでした（%2）。");

// The file's run, its points to come, or why there is none: the messages of
// Open (naming the file as it was given) and of the run command.
std::variant<Run, Message> ReadRun(const QString& path) {
  const std::string shownName = QDir::toNativeSeparators(path).toStdString();
  const std::string systemName = QFile::encodeName(path).toStdString();
  if (WaitsForAWriter(systemName)) return FileReadMessage(shownName, {FileReadError::NotAFile});
  const std::variant<std::string, FileReadFailure> bytes = ReadBoundedFile(systemName);
  if (const auto* failed = std::get_if<FileReadFailure>(&bytes)) return FileReadMessage(shownName, *failed);
  const std::variant<NpFile, NpReadError> read = ReadNpFile(std::get<std::string>(bytes));
  if (const auto* failed = std::get_if<NpReadError>(&read)) return failed->UserMessage(shownName);
  // No more points than the window holds in a run.
  return PrepareRun(OpenedInputs(std::get<NpFile>(read)), RunNameOfFile(path.toStdString()), kMaxSweepPoints);
}

}  // namespace

BackgroundRuns::BackgroundRuns(QStringList paths, int threads, QObject* parent)
    : QObject(parent), paths_(std::move(paths)), threads_(ComputeThreadCount(threads)) {}

BackgroundRuns::~BackgroundRuns() {
  Cancel();
  if (thread_.joinable()) thread_.join();
  // What the thread posted and the UI thread has not run goes with QObject.
}

void BackgroundRuns::Start() {
  if (thread_.joinable()) return;
  thread_ = std::thread([this] { ComputeAll(); });
}

void BackgroundRuns::Cancel() { cancel_.store(true, std::memory_order_relaxed); }

namespace {

// Posted when the thread has queued something for the UI thread.
const QEvent::Type kPostedEvent = static_cast<QEvent::Type>(QEvent::registerEventType());

}  // namespace

template <class Emitter>
void BackgroundRuns::Post(Emitter emitter) {
  {
    const std::lock_guard<std::mutex> lock(postedMutex_);
    posted_.emplace_back(std::move(emitter));
  }
  PostFromWorker(this, kPostedEvent);
}

bool BackgroundRuns::event(QEvent* e) {
  // Before the event is read: any event may be one the thread made.
  TakeFromWorker(e);
  if (e->type() != kPostedEvent) return QObject::event(e);
  std::vector<std::function<void()>> posted;
  {
    const std::lock_guard<std::mutex> lock(postedMutex_);
    posted.swap(posted_);
  }
  for (const std::function<void()>& emitter : posted) emitter();
  return true;
}

void BackgroundRuns::ComputeAll() {
  YieldToTheWindow();
  const int count = static_cast<int>(paths_.size());
  for (int i = 0; i < count && !cancel_.load(std::memory_order_relaxed); ++i) {
    Post([this, i, count] { emit Progress(i, count, 0); });
    ComputeFile(i);
  }
  if (!cancel_.load(std::memory_order_relaxed)) Post([this, count] { emit Progress(count, count, 0); });
  Post([this] { emit Finished(); });
}

void BackgroundRuns::ComputeFile(int index) {
  const QString path = paths_[index];
  const int count = static_cast<int>(paths_.size());
  const auto fail = [this, &path](Message message) {
    Post([this, path, message = std::move(message)] { emit FileFailed(path, message); });
  };
  try {
    std::variant<Run, Message> prepared = ReadRun(path);
    if (auto* refused = std::get_if<Message>(&prepared)) return fail(std::move(*refused));
    Run& run = std::get<Run>(prepared);
    int shownPercent = 0;
    const ComputedRunEnd end = ComputeRun(
        run, cancel_,
        [&](const SweepProgress& progress) {
          const int percent = progress.Complete ? 100 : static_cast<int>(progress.Percent);
          if (percent == shownPercent) return;
          shownPercent = percent;
          Post([this, index, count, percent] { emit Progress(index, count, percent); });
        },
        threads_);
    if (end.Failure) return fail(*end.Failure);
    // A cancelled run is dropped: only whole runs are kept.
    if (end.Result.Stop != SweepStop::Finished) return;
    Post([this, run = std::move(run)] { emit RunReady(run); });
  } catch (const std::exception& e) {
    // Such as memory running out for the points; the next file may fit.
    fail(Message{kRunNotComputed,
                 {Verbatim(QDir::toNativeSeparators(path).toStdString()), Verbatim(e.what())}});
  }
}

}  // namespace olvasti
