// SPDX-License-Identifier: GPL-3.0-or-later
// The hand-over thread: hand-overs to the UI thread, also while the UI thread
// joins; pause, resume and stop requests; the end signals Failed and
// Finished, once; deletion when finished and by the owner.

#include <QCoreApplication>
#include <QEventLoop>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <atomic>
#include <functional>
#include <stdexcept>
#include <thread>
#include <vector>

#include "core/text/FixedTexts.h"
#include "core/text/NumberText.h"
#include "runner/HandOverThread.h"

using namespace olvasti;

namespace {

// A worker whose body is given by the test.
class TestThread : public HandOverThread {
 public:
  std::function<void(TestThread&)> Work;
  std::atomic<bool>* Destroyed = nullptr;

  ~TestThread() override {
    // The body uses members of this class: stop it before they go.
    RequestStop();
    Join();
    if (Destroyed) *Destroyed = true;
  }
  using HandOverThread::RunOnUiThread;
  using HandOverThread::WaitWhilePaused;

 protected:
  void Body() override {
    if (Work) Work(*this);
  }
};

// A worker that touches nothing but the base class, so that deleting it while
// it runs exercises the base destructor's own stop-and-join.
class LoopThread : public HandOverThread {
 protected:
  void Body() override {
    while (!StopRequested()) RunOnUiThread([] {});
  }
};

// Ends with an error, touching nothing but the base class.
class FailingThread : public HandOverThread {
 protected:
  void Body() override { throw std::runtime_error("stopped"); }
};

QString Text(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

class HandOverThreadTest : public QObject {
  Q_OBJECT

 private slots:
  void runOnUiThreadWhileTheUiThreadJoins_data() {
    QTest::addColumn<int>("handOvers");
    QTest::newRow("one") << 1;
    QTest::newRow("many") << 2000;
  }
  void runOnUiThreadWhileTheUiThreadJoins() {
    // The UI thread waits for the worker without returning to the event
    // loop while the worker is blocked handing over: Join runs the hand-
    // overs itself, and the posted events that arrive later run nothing.
    QFETCH(int, handOvers);
    int runs = 0;
    bool allOnUiThread = true;
    const std::thread::id ui = std::this_thread::get_id();
    TestThread worker;
    worker.Work = [&](TestThread& self) {
      for (int i = 0; i < handOvers; ++i)
        self.RunOnUiThread([&] {
          ++runs;
          allOnUiThread = allOnUiThread && std::this_thread::get_id() == ui;
        });
    };
    worker.Start();
    worker.Join();
    QVERIFY(worker.BodyReturned());
    QCOMPARE(runs, handOvers);
    QVERIFY(allOnUiThread);
    QCoreApplication::processEvents();
    QCOMPARE(runs, handOvers);
  }

  void handOversRunOnceThroughTheEventLoop() {
    // The usual path: the event loop runs each hand-over; a Join that comes
    // in the middle takes over without running one twice.
    static constexpr int kHandOvers = 100000;
    std::vector<int> seen;
    seen.reserve(kHandOvers);
    QEventLoop loop;
    TestThread worker;
    worker.Work = [&](TestThread& self) {
      for (int i = 0; i < kHandOvers; ++i)
        self.RunOnUiThread([&seen, &loop, i] {
          seen.push_back(i);
          if (i == kHandOvers / 2) loop.quit();
        });
    };
    worker.Start();
    loop.exec();
    worker.Join();
    QCOMPARE(int(seen.size()), kHandOvers);
    for (int i = 0; i < kHandOvers; ++i) QCOMPARE(seen[i], i);
  }

  void runOnUiThreadRethrowsInTheWorker() {
    // Caught by the body, the error is the body's own business: no Failed.
    QString caught;
    TestThread worker;
    QSignalSpy failed(&worker, &HandOverThread::Failed);
    QSignalSpy finished(&worker, &HandOverThread::Finished);
    worker.Work = [&](TestThread& self) {
      try {
        self.RunOnUiThread([] { throw std::runtime_error("display failed"); });
      } catch (const std::runtime_error& e) {
        caught = QString::fromUtf8(e.what());
      }
    };
    worker.Start();
    worker.Join();
    QCOMPARE(caught, QStringLiteral("display failed"));
    QCOMPARE(failed.count(), 0);
    QCOMPARE(finished.count(), 1);
  }

  void runOnUiThreadOnTheUiThreadRunsAtOnce() {
    TestThread worker;  // never started
    int runs = 0;
    worker.RunOnUiThread([&] { ++runs; });
    QCOMPARE(runs, 1);
    worker.Join();  // returns at once
    QVERIFY(!worker.BodyReturned());
  }

  void pauseHoldsTheWorkerWhereItWaitsWhilePaused() {
    // Hand-overs run only on this thread, so between two looks at `points`
    // that process no events nothing can change it.
    std::atomic<int> points{0};
    std::atomic<bool> leftByStopRequest{false};
    TestThread worker;
    worker.Work = [&](TestThread& self) {
      for (int i = 0; i < 1000000; ++i) {
        self.RunOnUiThread([&] { ++points; });
        if (!self.WaitWhilePaused()) {
          leftByStopRequest = true;
          return;
        }
      }
    };
    worker.Pause();
    worker.Start();  // the pause stays in force
    QTRY_COMPARE(points.load(), 1);
    QTest::qWait(50);  // room for more points, were the pause not held
    QCOMPARE(points.load(), 1);

    worker.Resume();  // releases the pause
    QTRY_VERIFY(points.load() > 10);
    worker.Pause();
    // The worker may already be waiting in the next hand-over: that one
    // point still comes, and no other.
    const int requestedAt = points.load();
    QTest::qWait(50);
    QVERIFY2(points.load() <= requestedAt + 1,
             qPrintable(QStringLiteral("%1 points after the pause at %2")
                            .arg(points.load())
                            .arg(requestedAt)));
    QVERIFY(!worker.BodyReturned());

    worker.RequestStop();  // releases the held worker, which ends at once
    QTRY_VERIFY(worker.BodyReturned());
    QVERIFY(leftByStopRequest.load());
    QVERIFY(points.load() <= requestedAt + 1);
  }

  void deletedWhenFinishedAfterFinished() {
    std::atomic<bool> destroyed{false};
    auto* worker = new TestThread;
    QPointer<TestThread> watch(worker);
    TestThread* current = worker;  // the owner's plain reference
    bool finishedRan = false;
    bool aliveInFinished = false;
    worker->Destroyed = &destroyed;
    worker->SetDeleteWhenFinished(true);
    worker->Work = [](TestThread& self) {
      for (int i = 0; i < 10; ++i) self.RunOnUiThread([] {});
    };
    QObject::connect(worker, &HandOverThread::Finished, [&] {
      finishedRan = true;
      aliveInFinished = !watch.isNull() && !destroyed;
      current = nullptr;
    });
    worker->Start();
    QTRY_VERIFY(watch.isNull());
    QVERIFY(destroyed);
    QVERIFY(finishedRan);
    QVERIFY(aliveInFinished);
    QCOMPARE(current, nullptr);
  }

  void joinEmitsFinishedOnce() {
    // A start request that stops the old run joins it: Finished must have
    // come by then and must not come again later.
    int finishedRuns = 0;
    auto* worker = new TestThread;
    QPointer<TestThread> watch(worker);
    worker->SetDeleteWhenFinished(true);
    worker->Work = [](TestThread& self) {
      while (self.WaitWhilePaused()) self.RunOnUiThread([] {});
    };
    QObject::connect(worker, &HandOverThread::Finished, [&] { ++finishedRuns; });
    worker->Start();
    QVERIFY(!worker->BodyReturned());
    worker->RequestStop();
    worker->Join();
    QVERIFY(worker->BodyReturned());
    QCOMPARE(finishedRuns, 1);
    QTRY_VERIFY(watch.isNull());
    QCOMPARE(finishedRuns, 1);
  }

  void exceptionEscapingTheBodyArrivesInFailed_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("message");
    QTest::newRow("conversion") << 0 << "'abc' は浮動小数点数ではありません。";
    QTest::newRow("standard") << 1 << "bad";
    QTest::newRow("other") << 2 << Text(kUnexpectedErrorMessage);
  }
  void exceptionEscapingTheBodyArrivesInFailed() {
    // The message as the exception gives it: the error box adds its period.
    QFETCH(int, kind);
    QFETCH(QString, message);
    auto* worker = new TestThread;
    QPointer<TestThread> watch(worker);
    worker->SetDeleteWhenFinished(true);
    worker->Work = [kind](TestThread&) {
      if (kind == 0) StrToFloat("abc");
      if (kind == 1) throw std::logic_error("bad");
      throw 42;
    };
    QSignalSpy failed(worker, &HandOverThread::Failed);
    QSignalSpy finished(worker, &HandOverThread::Finished);
    int failedBeforeFinished = -1;
    QObject::connect(worker, &HandOverThread::Finished,
                     [&] { failedBeforeFinished = int(failed.count()); });
    worker->Start();
    QTRY_VERIFY(watch.isNull());
    QCOMPARE(failed.count(), 1);
    QCOMPARE(failed.at(0).at(0).toString(), message);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(failedBeforeFinished, 1);
  }

  void deletingAFinishedWorkerStillEndsIt() {
    // Deleted by its owner before the event loop has seen its end: Failed
    // and Finished still come, once.
    int finishedRuns = 0;
    auto* worker = new FailingThread;
    QSignalSpy failed(worker, &HandOverThread::Failed);
    QObject::connect(worker, &HandOverThread::Finished, [&] { ++finishedRuns; });
    worker->Start();
    while (!worker->BodyReturned()) std::this_thread::yield();
    delete worker;
    QCOMPARE(finishedRuns, 1);
    QCOMPARE(failed.count(), 1);
    QCOMPARE(failed.at(0).at(0).toString(), QStringLiteral("stopped"));
    QCoreApplication::processEvents();  // its finished event went with it
    QCOMPARE(finishedRuns, 1);
    QCOMPARE(failed.count(), 1);
  }

  void deletingARunningWorkerStopsIt() {
    int finishedRuns = 0;
    auto* worker = new LoopThread;
    QObject::connect(worker, &HandOverThread::Finished, [&] { ++finishedRuns; });
    worker->Start();
    QTest::qWait(20);
    delete worker;  // requests a stop, serves the waiting hand-over, joins
    QCOMPARE(finishedRuns, 1);
  }

  void startAfterAStopRequestRunsTheBodyOnce() {
    // A stop requested before Start: the body still runs and sees the flag.
    std::atomic<int> bodies{0};
    std::atomic<bool> sawStopRequest{false};
    TestThread worker;
    worker.Work = [&](TestThread& self) {
      ++bodies;
      sawStopRequest = self.StopRequested();
    };
    worker.RequestStop();
    worker.Start();
    worker.Join();
    QCOMPARE(bodies.load(), 1);
    QVERIFY(sawStopRequest.load());
  }
};

QTEST_GUILESS_MAIN(HandOverThreadTest)
#include "HandOverThreadTest.moc"
