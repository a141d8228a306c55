// The platform layer: string grid, worker thread, chart, dialogs and the
// error guard.

#include <QAbstractItemModelTester>
#include <QFileDialog>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

#include <atomic>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <thread>

#include "widgets/SeriesChart.h"
#include "widgets/DialogService.h"
#include "widgets/QtText.h"
#include "core/text/NumberText.h"
#include "widgets/TextGrid.h"
#include "runner/HandOverThread.h"

using namespace olvasti;

namespace {

// A worker whose body is given by the test.
class TestThread : public HandOverThread {
 public:
  std::function<void(TestThread&)> Body;
  std::atomic<bool>* Destroyed = nullptr;

  // The destructor ends a run started by Body before the lambda and the Destroyed pointer are torn
  // down; this matters because Body captures test locals by reference and calls back into this
  // object.
  ~TestThread() override {
    // The body uses members of this class: stop it before they go.
    Terminate();
    WaitFor();
    // Set only after WaitFor has returned, so a watcher that sees true knows the body is no longer
    // running; a null pointer means no test is watching.
    if (Destroyed) *Destroyed = true;
  }
  using HandOverThread::CheckPause;
  using HandOverThread::Synchronize;

 protected:
  // Runs on the worker thread; with no Body set the run ends at once and the thread finishes
  // normally.
  void Execute() override {
    if (Body) Body(*this);
  }
};

// A worker that touches nothing but the base class, so that deleting it while
// it runs exercises the base destructor's own stop-and-wait.
class LoopThread : public HandOverThread {
 protected:
  // Each pass hands an empty callable to the UI thread, so at almost any moment the worker may be
  // blocked inside Synchronize; deleting it then only returns if the base destructor serves that
  // pending hand-over before it joins.
  void Execute() override {
    while (!Terminated()) Synchronize([] {});
  }
};

// Ends with an error, touching nothing but the base class.
class FailingThread : public HandOverThread {
 protected:
  // Throws at once, so every run ends through the base class's error path; the test below expects
  // the text to reach the error box as "stopped." with the period added.
  void Execute() override { throw std::runtime_error("stopped"); }
};

// Reads through the model, which is what a view sees, unlike Cells, which reads the stored text;
// note the column-then-row argument order, matching Cells, while index() takes the row first.
QString GridText(const TextGrid& grid, int col, int row) {
  return grid.Model()->data(grid.Model()->index(row, col), Qt::DisplayRole).toString();
}

QRgb PixelAt(const QImage& image, int x, int y) { return image.pixel(x, y); }

// Runs `answer` on the modal dialog of type D as soon as it is up.
template <class D>
void WhenModal(std::function<void(D*)> answer) {
  // The timer has no parent and deletes itself only after a matching dialog has been found, so it
  // keeps polling every 5 ms until then.
  auto* poll = new QTimer;
  poll->setInterval(5);
  // The timeout fires inside the modal dialog's own event loop, which is why the answer can run
  // while the call that opened the dialog has not yet returned.
  QObject::connect(poll, &QTimer::timeout, [poll, answer] {
    // activeModalWidget is null when nothing modal is up, and qobject_cast gives null for a dialog
    // of another type, so both cases just wait for the next tick.
    if (auto* dialog = qobject_cast<D*>(QApplication::activeModalWidget())) {
      // Stopped before the answer runs, because answering closes the dialog and spins events, and
      // a second tick must not answer again.
      poll->stop();
      poll->deleteLater();
      answer(dialog);
    }
  });
  poll->start();
}

// Compares the red, green and blue channels separately and ignores alpha; e.g. a pixel with red
// 250 matches a colour with red 255 under the default tolerance, since 5 ≤ 8.
bool SameColour(QRgb a, QColor b, int tolerance = 8) {
  return std::abs(qRed(a) - b.red()) <= tolerance && std::abs(qGreen(a) - b.green()) <= tolerance &&
         std::abs(qBlue(a) - b.blue()) <= tolerance;
}

}  // namespace

// Each private slot is one QtTest case; init and cleanup run around every one of them.
class ToolkitTest : public QObject {
  Q_OBJECT

 private:
  // Installed as the dialog service for each test, so message boxes and file dialogs are recorded
  // and answered from scripted lists instead of blocking on a real window.
  ScriptedDialogs dialogs_;

 private slots:
  void init() {
    // Reset per test so recorded messages, scripted answers and file names from one case cannot
    // leak into the next.
    dialogs_ = ScriptedDialogs();
    SetDialogService(&dialogs_);
  }
  // Clears the installed service; the tests that want real Qt dialogs clear it themselves before
  // they call Dialogs().
  void cleanup() { SetDialogService(nullptr); }

  // ---- string grid

  void gridKeepsCellsOutsideTheCounts() {
    TextGrid grid;
    // The tester checks every signal and count the model reports for consistency and fails the
    // current test through QtTest if any is wrong.
    QAbstractItemModelTester tester(grid.Model(),
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
    grid.SetColCount(4);
    grid.SetRowCount(5);
    // The first point of a run writes column 4 and row 1 before the counts grow.
    grid.SetCells(4, 0, QStringLiteral("禁制帯幅Eg[eV]"));
    // Row 7 lies beyond the five rows; the grid stores the text anyway, while the model keeps
    // reporting the old counts.
    grid.SetCells(2, 7, QStringLiteral("y"));
    QCOMPARE(grid.Cells(4, 0), QStringLiteral("禁制帯幅Eg[eV]"));
    QCOMPARE(grid.Model()->columnCount(), 4);
    QCOMPARE(grid.Model()->rowCount(), 5);

    // Raising the column count to 5 exposes the cell that was written earlier at column 4.
    grid.SetColCount(5);
    QCOMPARE(GridText(grid, 4, 0), QStringLiteral("禁制帯幅Eg[eV]"));
    grid.SetRowCount(8);
    QCOMPARE(GridText(grid, 2, 7), QStringLiteral("y"));

    // Lowering the counts hides cells without losing them.
    grid.SetRowCount(2);
    // Lowering both counts only hides cells: the model shrinks, but the stored texts survive and
    // reappear once the counts grow back.
    grid.SetColCount(1);
    QCOMPARE(grid.Model()->rowCount(), 2);
    QCOMPARE(grid.Cells(2, 7), QStringLiteral("y"));
    grid.SetColCount(5);
    grid.SetRowCount(8);
    QCOMPARE(GridText(grid, 2, 7), QStringLiteral("y"));
    QCOMPARE(GridText(grid, 4, 0), QStringLiteral("禁制帯幅Eg[eV]"));
    // Reads outside anything stored, or at a negative column, give an empty string rather than an
    // error.
    QCOMPARE(grid.Cells(3, 100), QString());
    QCOMPARE(grid.Cells(-1, 0), QString());
  }

  void gridNewColumnsTakeTheDefaultWidth() {
    TextGrid grid;
    // The default width applies to columns that exist when a column count is set as well as to new
    // ones.
    grid.SetDefaultColWidth(100);
    grid.SetColCount(4);
    // Growing from 4 to 5 columns adds column 4, which takes the default of 100.
    grid.SetColCount(5);
    grid.SetColWidth(0, 50);
    QCOMPARE(grid.ColWidth(0), 50);
    QCOMPARE(grid.ColWidth(4), 100);
    // Setting the default again resets every column, including one sized explicitly: column 0 goes
    // from 50 to 105.
    grid.SetDefaultColWidth(105);
    QCOMPARE(grid.ColWidth(0), 105);
  }

  void gridClearRowAndColumn_data() {
    // Indices 0, 2 and 5 lie inside both counts of the 6 by 7 grid; 8 lies outside both.
    QTest::addColumn<int>("index");
    QTest::newRow("first") << 0;
    QTest::newRow("inner") << 2;
    QTest::newRow("last shown") << 5;
    QTest::newRow("beyond the counts") << 8;
  }
  void gridClearRowAndColumn() {
    QFETCH(int, index);
    TextGrid grid;
    grid.SetColCount(6);
    grid.SetRowCount(7);
    // Fills a 10 by 10 block, wider and taller than the shown 6 columns and 7 rows, to prove that
    // hidden cells are cleared too.
    for (int r = 0; r < 10; ++r)
      for (int c = 0; c < 10; ++c) grid.SetCells(c, r, QStringLiteral("%1,%2").arg(c).arg(r));
    QSignalSpy changed(grid.Model(), &QAbstractItemModel::dataChanged);
    // Clears row `index` and column `index` together, so a cell is emptied when either its row or
    // its column matches.
    grid.ClearRowAndColumn(index);
    for (int r = 0; r < 10; ++r)
      for (int c = 0; c < 10; ++c) {
        const QString expected =
            c == index || r == index ? QString() : QStringLiteral("%1,%2").arg(c).arg(r);
        QCOMPARE(grid.Cells(c, r), expected);
      }
    QCOMPARE(grid.ColCount(), 6);
    // The counts stay at 6 by 7; for index 5 both the row and the column are shown, giving two
    // dataChanged signals, while index 8 is outside both and gives none.
    QCOMPARE(grid.RowCount(), 7);
    // Shown cells that changed are announced, each line in one signal.
    QCOMPARE(changed.count(), index < 6 ? 2 : 0);
  }

  void gridStartRequestEmptiesColumnsZeroToFour() {
    TextGrid grid;
    grid.SetColCount(5);
    grid.SetRowCount(101);
    for (int r = 0; r < 101; ++r)
      for (int c = 0; c < 5; ++c) grid.SetCells(c, r, QStringLiteral("v"));
    // Call i empties row i and column i; columns 0 to 4 together cover every cell of the
    // five-column grid, whatever the row count, and rows 0 to 4 are emptied along the way.
    for (int i = 0; i <= 4; ++i) grid.ClearRowAndColumn(i);
    for (int r = 0; r < 101; ++r)
      for (int c = 0; c < 5; ++c) QVERIFY(grid.Cells(c, r).isEmpty());
    QCOMPARE(grid.RowCount(), 101);
  }

  void gridEditsOnlyWhenEditable() {
    TextGrid grid;
    grid.SetColCount(3);
    grid.SetRowCount(3);
    grid.SetCells(1, 1, QStringLiteral("1e16"));
    const QModelIndex cell = grid.Model()->index(1, 1);
    // Read-only is the default: the flags lack ItemIsEditable and setData is refused, leaving the
    // text unchanged.
    QVERIFY(!(grid.Model()->flags(cell) & Qt::ItemIsEditable));
    QVERIFY(!grid.Model()->setData(cell, QStringLiteral("x"), Qt::EditRole));
    QCOMPARE(grid.Cells(1, 1), QStringLiteral("1e16"));
    QCOMPARE(grid.editTriggers(), QAbstractItemView::NoEditTriggers);

    // Switching editing on changes both the model flags and the view's edit triggers.
    grid.SetEditable(true);
    QVERIFY(grid.Model()->flags(cell) & Qt::ItemIsEditable);
    QVERIFY(grid.editTriggers() != QAbstractItemView::NoEditTriggers);
    // In place: the view opens an editor on the cell and writes it back.
    grid.show();
    // The grid must be exposed for edit() to open an editor and give it focus.
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    grid.setCurrentIndex(cell);
    grid.edit(cell);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY(editor);
    // Selecting all makes the typed text replace the old value instead of being inserted into it.
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("2e15"));
    // Return commits the editor, which writes the text back to the model through setData.
    QTest::keyClick(editor, Qt::Key_Return);
    // QTRY because the commit may reach the model through queued events.
    QTRY_COMPARE(grid.Cells(1, 1), QStringLiteral("2e15"));

    grid.SetEditable(false);
    // Once editing is off again, setData is refused and the edited value stays.
    QVERIFY(!grid.Model()->setData(cell, QStringLiteral("x"), Qt::EditRole));
    QCOMPARE(grid.Cells(1, 1), QStringLiteral("2e15"));
  }

  void gridAppendsManyRows() {
    // The result table of a long sweep: one row per point, row 0 rewritten
    // every time, the row count raised by one.
    TextGrid grid;
    // A fixed size keeps the visible part of the table small while the row count grows.
    grid.resize(385, 313);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    grid.SetColCount(4);
    grid.SetRowCount(5);
    constexpr int kRows = 100000;
    for (int r = 1; r <= kRows; ++r) {
      // Column 4 is written on the first pass while the grid has only four columns; SetColCount(5)
      // follows later in the same pass.
      for (int c = 0; c < 5; ++c) grid.SetCells(c, 0, QStringLiteral("title"));
      for (int c = 0; c < 5; ++c) grid.SetCells(c, r, QString::number(r * 10 + c));
      // The row count grows by one per point, as in a sweep that appends a row for each result.
      grid.SetRowCount(r + 1);
      grid.SetColCount(5);
      grid.SetColWidth(0, 50);
      // Letting events through every 1000 rows gives deferred row growth a chance to reach the
      // view during the run.
      if (r % 1000 == 0) QCoreApplication::processEvents();
    }
    // The grid's own count is updated at once, while the model's count may lag until events have
    // been processed, hence QTRY on the next line.
    QCOMPARE(grid.RowCount(), kRows + 1);
    QTRY_COMPARE(grid.Model()->rowCount(), kRows + 1);
    // The last row holds r * 10 + c, here 100000 * 10 + 4 = 1000004.
    QCOMPARE(GridText(grid, 4, kRows), QString::number(kRows * 10 + 4));
    grid.scrollToBottom();
    QCoreApplication::processEvents();
  }

  void gridOnScreenShowsNewRowsOncePerFrame() {
    // Each new row would otherwise lay out and repaint the whole table.
    TextGrid grid;
    // Checks that rows inserted in one deferred batch still arrive with consistent insert signals
    // and counts.
    QAbstractItemModelTester tester(grid.Model(),
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
    grid.SetColCount(5);
    grid.SetRowCount(5);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    QSignalSpy inserted(grid.Model(), &QAbstractItemModel::rowsInserted);
    // A thousand growths with no event loop in between, so the on-screen grid can defer them.
    for (int r = 1; r <= 1000; ++r) {
      grid.SetCells(0, r, QString::number(r));
      grid.SetRowCount(r + 1);
    }
    QCOMPARE(grid.RowCount(), 1001);
    QCOMPARE(grid.Cells(0, 1000), QStringLiteral("1000"));
    QTRY_COMPARE(grid.Model()->rowCount(), 1001);
    // All thousand growths reach the model as a single insertion, rows 5 to 1000, once the event
    // loop runs.
    QCOMPARE(inserted.count(), 1);
    QCOMPARE(GridText(grid, 0, 1000), QStringLiteral("1000"));

    // Lowering the count reaches the views at once, also with growth pending.
    grid.SetRowCount(2000);
    // The pending growth to 2000 is dropped; the drop to 3 rows reaches the model at once, with no
    // QTRY.
    grid.SetRowCount(3);
    QCOMPARE(grid.Model()->rowCount(), 3);
    QCOMPARE(grid.RowCount(), 3);
    grid.SetRowCount(1001);
    // FlushRows applies the pending growth back to 1001 without waiting for the event loop; the
    // text in row 1000 survived the shrink.
    grid.Model()->FlushRows();
    QCOMPARE(GridText(grid, 0, 1000), QStringLiteral("1000"));

    // A grid that is not on screen has nothing to repaint: counts apply at once.
    grid.hide();
    grid.SetRowCount(1500);
    // Hidden, the grid applies the new count to the model immediately.
    QCOMPARE(grid.Model()->rowCount(), 1500);
  }

  // ---- worker thread

  void synchronizeWhileTheUiThreadWaits_data() {
    // One hand-over, and many, so that the worker blocks repeatedly while the UI thread waits.
    QTest::addColumn<int>("handOvers");
    QTest::newRow("one") << 1;
    QTest::newRow("many") << 2000;
  }
  void synchronizeWhileTheUiThreadWaits() {
    // The UI thread waits for the worker without returning to the event
    // loop while the worker is blocked handing over: WaitFor runs the hand-
    // overs itself, and the posted events that arrive later run nothing.
    QFETCH(int, handOvers);
    int runs = 0;
    bool allOnUiThread = true;
    const std::thread::id ui = std::this_thread::get_id();
    TestThread worker;
    // The callables write runs and allOnUiThread only from the thread that serves them; the test
    // expects that to be the UI thread, so plain variables are used.
    worker.Body = [&](TestThread& self) {
      for (int i = 0; i < handOvers; ++i)
        self.Synchronize([&] {
          ++runs;
          allOnUiThread = allOnUiThread && std::this_thread::get_id() == ui;
        });
    };
    // Resume starts the body; the test at 354 shows that a worker never resumed has no running
    // body.
    worker.Resume();
    // The UI thread blocks here without an event loop; the test expects WaitFor to serve every
    // pending hand-over itself, or the worker would stay blocked.
    worker.WaitFor();
    QVERIFY(worker.Finished());
    QCOMPARE(runs, handOvers);
    QVERIFY(allOnUiThread);
    // Posted events for hand-overs already served by WaitFor must run nothing: the count stays at
    // handOvers.
    QCoreApplication::processEvents();
    QCOMPARE(runs, handOvers);
  }

  void handOversRunOnceThroughTheEventLoop() {
    // The usual path: the event loop runs each hand-over; a WaitFor that
    // comes in the middle takes over without running one twice.
    static constexpr int kHandOvers = 100000;
    // Reserved so the callables, which run on the UI thread, never reallocate during the run.
    std::vector<int> seen;
    seen.reserve(kHandOvers);
    QEventLoop loop;
    TestThread worker;
    worker.Body = [&](TestThread& self) {
      for (int i = 0; i < kHandOvers; ++i)
        self.Synchronize([&seen, &loop, i] {
          seen.push_back(i);
          // Quits the loop after index 50000; exec returns with the rest still to come, and
          // WaitFor must serve them.
          if (i == kHandOvers / 2) loop.quit();
        });
    };
    worker.Resume();
    loop.exec();
    worker.WaitFor();
    QCOMPARE(int(seen.size()), kHandOvers);
    // Every index appears exactly once and in order: none skipped, none served by both the event
    // loop and WaitFor.
    for (int i = 0; i < kHandOvers; ++i) QCOMPARE(seen[i], i);
  }

  void synchronizeRethrowsInTheWorker() {
    QString caught;
    TestThread worker;
    worker.Body = [&](TestThread& self) {
      try {
        // The exception thrown by the callable on the UI thread is expected to come out of
        // Synchronize in the worker, where this handler catches it.
        self.Synchronize([] { throw std::runtime_error("display failed"); });
      } catch (const std::runtime_error& e) {
        caught = QString::fromUtf8(e.what());
      }
    };
    worker.Resume();
    worker.WaitFor();
    QCOMPARE(caught, QStringLiteral("display failed"));
    // The error handled inside the worker produces no message box.
    QVERIFY(dialogs_.Messages.empty());
  }

  void synchronizeOnTheUiThreadRunsAtOnce() {
    TestThread worker;  // never started
    int runs = 0;
    // Called from the UI thread, Synchronize runs the callable directly, so runs is 1 on the next
    // line.
    worker.Synchronize([&] { ++runs; });
    QCOMPARE(runs, 1);
    worker.WaitFor();  // returns at once
  }

  void pauseHoldsTheWorkerAtItsCheckPoint() {
    std::atomic<int> points{0};
    std::atomic<bool> leftByTerminate{false};
    TestThread worker;
    worker.Body = [&](TestThread& self) {
      // The bound is far above what the test lets run; the loop is meant to end through CheckPause
      // returning false.
      for (int i = 0; i < 1000000; ++i) {
        self.Synchronize([&] { ++points; });
        // CheckPause blocks while paused and returns false once the worker is terminated.
        if (!self.CheckPause()) {
          leftByTerminate = true;
          return;
        }
      }
    };
    // Pausing before the first Resume: the body starts but stops at its first check point, after
    // exactly one point.
    worker.Pause();
    worker.Resume();  // starts the body; the pause stays in force
    QTRY_COMPARE(points.load(), 1);
    QTest::qWait(50);
    QCOMPARE(points.load(), 1);

    // A second Resume while paused releases the hold.
    worker.Resume();  // releases the pause
    QTRY_VERIFY(points.load() > 10);
    worker.Pause();
    QTest::qWait(20);  // at most one more point after the request
    // After the pause request has had time to take effect, the count must not move any more.
    const int held = points.load();
    QTest::qWait(50);
    QCOMPARE(points.load(), held);
    QVERIFY(!worker.Finished());

    worker.Terminate();  // releases the held worker, which ends at once
    QTRY_VERIFY(worker.Finished());
    // The body left through CheckPause returning false, not by finishing its loop, and no point
    // was added after the terminate.
    QVERIFY(leftByTerminate.load());
    QCOMPARE(points.load(), held);
  }

  void freedOnTerminateAfterOnTerminate() {
    std::atomic<bool> destroyed{false};
    // Allocated on the heap because the worker deletes itself when its run ends.
    auto* worker = new TestThread;
    // QPointer turns null when the QObject is destroyed, which is how the test sees the
    // self-deletion.
    QPointer<TestThread> watch(worker);
    // Stands in for an owner's reference that OnTerminate must clear before the object goes away.
    TestThread* current = worker;  // the owner's plain reference
    bool terminateRan = false;
    bool aliveInOnTerminate = false;
    worker->Destroyed = &destroyed;
    worker->SetFreeOnTerminate(true);
    worker->Body = [](TestThread& self) {
      for (int i = 0; i < 10; ++i) self.Synchronize([] {});
    };
    worker->OnTerminate = [&] {
      terminateRan = true;
      // Records whether the worker was still alive while OnTerminate ran, i.e. that OnTerminate
      // comes before the free.
      aliveInOnTerminate = !watch.isNull() && !destroyed;
      current = nullptr;
    };
    worker->Resume();
    // QTRY lets the event loop run the end-of-run handling and the deletion.
    QTRY_VERIFY(watch.isNull());
    QVERIFY(destroyed);
    QVERIFY(terminateRan);
    QVERIFY(aliveInOnTerminate);
    QCOMPARE(current, nullptr);
  }

  void waitForRunsOnTerminateOnce() {
    // A start request that stops the old run waits for it: its OnTerminate
    // must have run by then and must not run again later.
    int terminateRuns = 0;
    auto* worker = new TestThread;
    QPointer<TestThread> watch(worker);
    worker->SetFreeOnTerminate(true);
    // Hands over repeatedly until CheckPause reports termination.
    worker->Body = [](TestThread& self) {
      while (self.CheckPause()) self.Synchronize([] {});
    };
    worker->OnTerminate = [&] { ++terminateRuns; };
    worker->Resume();
    QTRY_VERIFY(!worker->Finished());
    worker->Terminate();
    // WaitFor is expected to run OnTerminate before it returns; the later deletion through the
    // event loop must not run it a second time.
    worker->WaitFor();
    QCOMPARE(terminateRuns, 1);
    QTRY_VERIFY(watch.isNull());
    QCOMPARE(terminateRuns, 1);
  }

  void exceptionInExecuteIsShownInTheErrorBox() {
    bool terminateRan = false;
    auto* worker = new TestThread;
    QPointer<TestThread> watch(worker);
    worker->SetFreeOnTerminate(true);
    // The error leaves the worker through Execute; OnTerminate still runs, and the message reaches
    // the dialog service.
    worker->Body = [](TestThread&) { throw NotANumberError("abc"); };
    worker->OnTerminate = [&] { terminateRan = true; };
    worker->Resume();
    QTRY_VERIFY(watch.isNull());
    QVERIFY(terminateRan);
    QCOMPARE(dialogs_.Messages.size(), size_t(1));
    QCOMPARE(int(dialogs_.Messages[0].Kind), int(MessageKind::Error));
    // The shown text is the exception's message with a period added, under the application title,
    // as an error.
    QCOMPARE(dialogs_.Messages[0].Text, QStringLiteral("'abc' は浮動小数点数ではありません."));
    QCOMPARE(dialogs_.Messages[0].Caption, Q(kApplicationTitle));
  }

  void deletingAFinishedWorkerStillEndsIt() {
    // Deleted by its owner before the event loop has seen its end: the error
    // box and OnTerminate still come, once.
    int terminateRuns = 0;
    auto* worker = new FailingThread;
    worker->OnTerminate = [&] { ++terminateRuns; };
    worker->Resume();
    while (!worker->Finished()) std::this_thread::yield();
    // Deleted before the event loop has handled the end of the run; the destructor itself must
    // deliver the error box and OnTerminate.
    delete worker;
    // Both came during delete, and the processEvents below must not repeat them.
    QCOMPARE(terminateRuns, 1);
    QCOMPARE(dialogs_.Texts(), QStringList{QStringLiteral("stopped.")});
    QCoreApplication::processEvents();  // its finished event went with it
    QCOMPARE(terminateRuns, 1);
  }

  void deletingARunningWorkerStopsIt() {
    auto* worker = new LoopThread;
    worker->Resume();
    // Gives the loop time to start handing over before the delete.
    QTest::qWait(20);
    delete worker;  // terminates, serves the waiting hand-over, joins
  }

  void resumeAfterTerminateBeforeStartRunsTheBodyOnce() {
    // Terminate before the first Resume: the body still runs and sees the flag.
    std::atomic<int> bodies{0};
    std::atomic<bool> sawTerminated{false};
    TestThread worker;
    worker.Body = [&](TestThread& self) {
      ++bodies;
      sawTerminated = self.Terminated();
    };
    // The terminate request precedes the first Resume, yet the body still runs once and sees
    // Terminated() as true.
    worker.Terminate();
    worker.Resume();
    worker.WaitFor();
    QCOMPARE(bodies.load(), 1);
    QVERIFY(sawTerminated.load());
  }

  // ---- chart

  void chartKeepsAscendingX_data() {
    QTest::addColumn<QList<double>>("xs");
    // x values arrive descending, ascending, unordered, and with repeats.
    QTest::newRow("rising temperature (descending x)") << QList<double>{100, 50, 10, 5, 1};
    QTest::newRow("falling temperature (ascending x)") << QList<double>{1, 5, 10, 50, 100};
    QTest::newRow("mixed") << QList<double>{10, 1, 100, 5, 50};
    QTest::newRow("equal x") << QList<double>{2, 2, 1, 2};
  }
  void chartKeepsAscendingX() {
    QFETCH(QList<double>, xs);
    SeriesChart chart;
    // y = 3x ties each y to its x, so the check can see that reordering moved both together.
    for (double x : xs) chart.AddXY(x, x * 3);
    QCOMPARE(chart.PointCount(), int(xs.size()));
    QList<double> sorted = xs;
    // The expected order is a plain ascending sort; in the equal-x row, 2, 2, 1, 2 becomes 1, 2,
    // 2, 2, and equal x values carry equal y, so their relative order does not matter.
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < chart.PointCount(); ++i) {
      QCOMPARE(chart.XValue(i), sorted[i]);
      QCOMPARE(chart.YValue(i), sorted[i] * 3);  // y travels with its x
    }
    chart.Clear();
    QCOMPARE(chart.PointCount(), 0);
  }

  void chartLongRisingSweep() {
    // 1000/T for T = 0.01, 0.02, ... arrives in descending x.
    SeriesChart chart;
    constexpr int kPoints = 200000;
    // x = 1000 / (i * 0.01) = 100000 / i, from 100000 at i = 1 down to 0.5 at i = 200000, so every
    // new point has the smallest x yet.
    for (int i = 1; i <= kPoints; ++i) chart.AddXY(1000.0 / (i * 0.01), i);
    QCOMPARE(chart.PointCount(), kPoints);
    // After sorting, the smallest x (i = 200000) comes first with y = 200000, and the largest (i =
    // 1) comes last with y = 1.
    QCOMPARE(chart.YValue(0), double(kPoints));
    QCOMPARE(chart.YValue(kPoints - 1), 1.0);
    for (int i = 1; i < kPoints; ++i) QVERIFY(chart.XValue(i - 1) <= chart.XValue(i));
  }

  void chartMergesRedraws() {
    SeriesChart chart;
    chart.resize(385, 345);
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    // Waits for the redraw caused by showing the chart, so the count below starts from rest.
    QTRY_VERIFY(!chart.RedrawPending());
    const int before = chart.RedrawCount();
    for (int i = 1; i <= 5000; ++i) chart.AddXY(1000.0 / i, i);
    // Adding points only marks a redraw as pending; none runs while the test holds the UI thread.
    QVERIFY(chart.RedrawPending());
    QCOMPARE(chart.RedrawCount(), before);
    QTRY_VERIFY(!chart.RedrawPending());
    // All 5000 points are served by one redraw once the event loop runs.
    QCOMPARE(chart.RedrawCount(), before + 1);
    // The ranges follow the points at redraw time.
    QCOMPARE(chart.xAxis->range().lower, 1000.0 / 5000);
    // The points span x from 1000 / 5000 = 0.2 at i = 5000 to 1000 at i = 1, and the range is
    // expected to match them exactly.
    QCOMPARE(chart.xAxis->range().upper, 1000.0);
  }

  void hiddenChartRedrawsWhenShown() {
    QWidget page;
    // A child of the shown page, so hiding it later leaves the page on screen.
    auto* chart = new SeriesChart(&page);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    chart->hide();
    QTRY_VERIFY(!chart->RedrawPending());
    const int before = chart->RedrawCount();
    chart->AddXY(1, 2);
    QTRY_VERIFY(!chart->RedrawPending());
    // A point added while hidden clears the pending flag without redrawing.
    QCOMPARE(chart->RedrawCount(), before);
    chart->show();
    // Showing the chart redraws at once, without the event loop, and the axis is centred on the
    // single y of 2.
    QCOMPARE(chart->RedrawCount(), before + 1);
    QCOMPARE(chart->yAxis->range().center(), 2.0);
  }

  void chartLabelFormats_data() {
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("label");
    // The expected labels have no plus sign, no leading zeros in the exponent and no trailing
    // zeros in the mantissa; 9.96e3 rounds to 10.0e3 at one decimal and is shown as 1e4.
    QTest::newRow("n 1e16") << "#.#e-##" << 1e16 << "1e16";
    QTest::newRow("n 1e15") << "#.#e-##" << 1e15 << "1e15";
    QTest::newRow("n 1e-5") << "#.#e-##" << 1e-5 << "1e-5";
    QTest::newRow("n 1") << "#.#e-##" << 1.0 << "1e0";
    QTest::newRow("n 2.5e3") << "#.#e-##" << 2.5e3 << "2.5e3";
    QTest::newRow("n rounds into next decade") << "#.#e-##" << 9.96e3 << "1e4";
    QTest::newRow("n negative") << "#.#e-##" << -2.5e-3 << "-2.5e-3";
    // The pattern with one exponent digit gives the same labels for these values.
    QTest::newRow("p 1e15") << "#.#e-#" << 1e15 << "1e15";
    QTest::newRow("p 1e-5") << "#.#e-#" << 1e-5 << "1e-5";
    // Up to two decimals with trailing zeros dropped: 1.124 becomes 1.12, 0.5 stays 0.5, 2 becomes
    // 2.
    QTest::newRow("EF 1.124") << "#0.##" << 1.124 << "1.12";
    QTest::newRow("EF 0.5") << "#0.##" << 0.5 << "0.5";
    QTest::newRow("EF -0.25") << "#0.##" << -0.25 << "-0.25";
    QTest::newRow("EF 2") << "#0.##" << 2.0 << "2";
    QTest::newRow("EF 0") << "#0.##" << 0.0 << "0";
    // A tick value of about -1.1e-16 rounds to zero and is shown without its sign.
    QTest::newRow("EF tick near zero") << "#0.##" << -1.1102230246251565e-16 << "0";
    QTest::newRow("EF 0.05") << "#0.##" << 0.05 << "0.05";
    QTest::newRow("Eg 1.17") << "#0.##" << 1.17 << "1.17";
    QTest::newRow("EF 12.3") << "#0.##" << 12.3 << "12.3";
  }
  void chartLabelFormats() {
    QFETCH(QString, pattern);
    QFETCH(double, value);
    QFETCH(QString, label);
    SeriesChart chart;
    chart.SetLeftAxisLabelFormat(pattern);
    QCOMPARE(chart.FormatLeftLabel(value), label);
  }

  void chartAxisLabelsUseTheFormat() {
    SeriesChart chart;
    chart.resize(385, 345);
    chart.SetLeftAxisLogarithmic(true);
    chart.SetLeftAxisLabelFormat(QStringLiteral("#.#e-##"));
    // With y values 3e5 and 4e15 on a log axis, the range is expected to run from 1e5 to 1e16.
    chart.AddXY(1, 3e5);
    chart.AddXY(2, 4e15);
    // FlushRedraw applies the pending redraw without the event loop, so the ranges are current.
    chart.FlushRedraw();
    QCOMPARE(chart.yAxis->range().lower, 1e5);
    QCOMPARE(chart.yAxis->range().upper, 1e16);
    chart.toPixmap();  // lays out the axes and makes the tick labels
    const QVector<QString> labels = chart.yAxis->tickVectorLabels();
    QVERIFY(!labels.isEmpty());
    QVERIFY2(labels.contains(QStringLiteral("1e16")), qPrintable(QStringList(labels).join(u' ')));
    // No label uses a plus sign in the exponent or a raised-dot multiplication sign.
    for (const QString& l : labels) QVERIFY2(!l.contains(u'+') && !l.contains(u'·'), qPrintable(l));
    // Drawn as written: "1e16", not typeset as a power of ten.
    QVERIFY(!chart.yAxis->numberFormat().contains(u'b'));
  }

  void chartSurvivesPointsALogAxisCannotShow() {
    SeriesChart chart;
    chart.resize(385, 345);
    chart.SetLeftAxisLogarithmic(true);
    // Zero and negative y values cannot appear on a logarithmic axis; drawing must not fail with
    // only these.
    chart.AddXY(1, 0);
    chart.AddXY(2, -5);
    chart.FlushRedraw();
    chart.toPixmap();
    chart.AddXY(3, 1e10);
    // An infinite x and then a NaN y, neither of which can be placed on the axes.
    chart.AddXY(std::numeric_limits<double>::infinity(), 1e12);
    chart.AddXY(4, std::numeric_limits<double>::quiet_NaN());
    chart.FlushRedraw();
    QVERIFY(chart.yAxis->range().lower > 0);
    // The lower y bound stays positive, and the x range ends at 3: the infinite x and the point
    // with NaN y at x = 4 are left out of the range.
    QCOMPARE(chart.xAxis->range().upper, 3.0);
    QVERIFY(!chart.toPixmap().isNull());
    // All five points are kept in the series even though only some are drawn.
    QCOMPARE(chart.PointCount(), 5);
  }

  void chartLooks() {
    SeriesChart chart;
    chart.resize(385, 345);
    const QColor bottom(255, 202, 216);
    chart.SetGradient(Qt::white, bottom);
    QFont titleFont(QStringLiteral("IPAPMincho"));
    titleFont.setPixelSize(12);
    chart.SetTitle(QStringLiteral("電子濃度の温度依存性"), titleFont, Qt::red);
    chart.SetFooter(QStringLiteral("温度　1000/T  [1000/K]"), titleFont, Qt::black);
    chart.SetLeftAxisTitle(QStringLiteral("n(T)  [cm^-3]"), titleFont, Qt::black);
    chart.SetLine(Qt::red, 2);
    QCOMPARE(chart.Title(), QStringLiteral("電子濃度の温度依存性"));
    QCOMPARE(chart.Footer(), QStringLiteral("温度　1000/T  [1000/K]"));
    QCOMPARE(chart.yAxis->label(), QStringLiteral("n(T)  [cm^-3]"));
    // No legend, no markers on the points, and the line width set above.
    QVERIFY(!chart.legend->visible());
    QCOMPARE(chart.graph(0)->scatterStyle().shape(), QCPScatterStyle::ssNone);
    QCOMPARE(chart.graph(0)->pen().width(), 2);
    // The title has a row of its own above the axes.
    QCOMPARE(chart.plotLayout()->rowCount(), 2);
    // Row 0 of the layout holds the title text element.
    QVERIFY(qobject_cast<QCPTextElement*>(chart.plotLayout()->element(0, 0)));
    chart.SetTitle(QStringLiteral("x"), titleFont, Qt::red);
    // Setting the title again reuses its row rather than adding one.
    QCOMPARE(chart.plotLayout()->rowCount(), 2);

    // The gradient runs from white at the top to the colour at the bottom,
    // also behind the axes.
    const QImage image = chart.toPixmap(385, 345).toImage();
    // Near the top edge the background is white, near the bottom edge it is the chosen colour.
    QVERIFY(SameColour(PixelAt(image, 2, 1), Qt::white));
    QVERIFY(SameColour(PixelAt(image, 2, image.height() - 2), bottom));
    const QRect inner = chart.axisRect()->rect();
    const QRgb middle = PixelAt(image, inner.center().x(), inner.bottom() - 2);
    // Inside the axis rectangle near its bottom, the pixel must differ from white by more than 2
    // in some channel, showing the gradient behind the axes.
    QVERIFY2(!SameColour(middle, Qt::white, 2), "the back wall hides the gradient");
  }

  // ---- dialogs and the error guard

  void errorBoxText_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    // The rows expect a period to be added when the last character sorts after '.', and none
    // otherwise: '/' sorts after '.' and gets one, while ',' and ')' sort before it and do not;
    // empty stays empty.
    QTest::newRow("letter") << "abc" << "abc.";
    QTest::newRow("quote") << "'abc' は浮動小数点数ではありません"
                           << "'abc' は浮動小数点数ではありません.";
    QTest::newRow("ideographic full stop sorts after the period") << "終わり。" << "終わり。.";
    QTest::newRow("period") << "x." << "x.";
    QTest::newRow("comma sorts before the period") << "x," << "x,";
    QTest::newRow("closing bracket") << "x)" << "x)";
    QTest::newRow("slash") << "x/" << "x/.";
    QTest::newRow("empty") << "" << "";
  }
  void errorBoxText() {
    QFETCH(QString, message);
    QFETCH(QString, shown);
    QCOMPARE(ErrorBoxText(message), shown);
  }

  void fileFilters_data() {
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("qt");
    // Each "description|patterns" pair becomes "description (patterns)", with ';' between patterns
    // turned into spaces and pairs joined by ";;"; a description that already names its pattern
    // still gets it appended.
    QTest::newRow("result file") << "np(*.n_p)|*.n_p" << "np(*.n_p) (*.n_p)";
    QTest::newRow("two types") << "a|*.x;*.y|all|*.*" << "a (*.x *.y);;all (*.*)";
  }
  void fileFilters() {
    QFETCH(QString, filter);
    QFETCH(QString, qt);
    QCOMPARE(QtFileFilter(filter), qt);
  }

  void scriptedDialogsAnswerAndRecord() {
    // With no scripted answers, the test expects Ok for OkCancel and Yes for YesNo.
    QCOMPARE(Dialogs().MessageBox(nullptr, QStringLiteral("q"), QStringLiteral("お知らせ"),
                                  MessageButtons::OkCancel),
             MessageResult::Ok);
    QCOMPARE(Dialogs().MessageBox(nullptr, QStringLiteral("q"), QStringLiteral("終了"),
                                  MessageButtons::YesNo),
             MessageResult::Yes);
    // A scripted answer is used by the next box.
    dialogs_.Answers = {MessageResult::No};
    QCOMPARE(Dialogs().MessageBox(nullptr, QStringLiteral("終了してよろしいですか"),
                                  QStringLiteral("終了"), MessageButtons::YesNo),
             MessageResult::No);
    Dialogs().ShowMessage(QStringLiteral("値が入力されていません"));
    // With no scripted file names, the file dialog is expected to report no choice.
    QCOMPARE(Dialogs().GetSaveFileName(nullptr, QStringLiteral("np(*.n_p)|*.n_p"), QString()),
             std::nullopt);
    dialogs_.FileNames = {QStringLiteral("/tmp/a.n_p")};
    QCOMPARE(Dialogs().GetOpenFileName(nullptr, QStringLiteral("np(*.n_p)|*.n_p"),
                                       QStringLiteral("b.n_p")),
             std::optional<QString>(QStringLiteral("/tmp/a.n_p")));
    // Both file dialogs are counted, and the last records the offered name and that it was an open
    // dialog.
    QCOMPARE(dialogs_.FileDialogCount, 2);
    QCOMPARE(dialogs_.FileDialogs.back().Name, QStringLiteral("b.n_p"));
    QVERIFY(!dialogs_.FileDialogs.back().Save);
    // Every text is recorded in call order, the ShowMessage text included.
    QCOMPARE(dialogs_.Texts(), (QStringList{QStringLiteral("q"), QStringLiteral("q"),
                                            QStringLiteral("終了してよろしいですか"),
                                            QStringLiteral("値が入力されていません")}));
    // ShowMessage uses the application title as caption and the plain kind, while MessageBox keeps
    // the caption it was given.
    QCOMPARE(dialogs_.Messages[3].Caption, Q(kApplicationTitle));
    QCOMPARE(int(dialogs_.Messages[3].Kind), int(MessageKind::Plain));
    QCOMPARE(dialogs_.Messages[2].Caption, QStringLiteral("終了"));
  }

  void realMessageBoxes_data() {
    QTest::addColumn<int>("call");  // 0 ShowMessage, 1 MessageBox, 2 ShowError
    QTest::addColumn<int>("buttons");
    QTest::addColumn<int>("press");  // QMessageBox::StandardButton, NoButton: Escape
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("icon");
    QTest::addColumn<int>("offered");
    // The expected caption for the calls that take none.
    const QString app = Q(kApplicationTitle);
    const int none = QMessageBox::NoIcon;
    // In the Escape rows the expected result is Cancel for OkCancel and No for YesNo.
    QTest::newRow("plain message")
        << 0 << 0 << int(QMessageBox::Ok) << int(MessageResult::Ok) << app
        << "値が入力されていません" << none << int(QMessageBox::Ok);
    QTest::newRow("question, OK")
        << 1 << int(MessageButtons::OkCancel) << int(QMessageBox::Ok) << int(MessageResult::Ok)
        << "お知らせ" << "処理に時間がかかりますがよろしいですか" << none
        << int(QMessageBox::Ok | QMessageBox::Cancel);
    QTest::newRow("question, Cancel")
        << 1 << int(MessageButtons::OkCancel) << int(QMessageBox::Cancel) << int(MessageResult::Cancel)
        << "お知らせ" << "q" << none << int(QMessageBox::Ok | QMessageBox::Cancel);
    QTest::newRow("question, Escape")
        << 1 << int(MessageButtons::OkCancel) << int(QMessageBox::NoButton)
        << int(MessageResult::Cancel) << "お知らせ" << "q" << none
        << int(QMessageBox::Ok | QMessageBox::Cancel);
    QTest::newRow("exit, No")
        << 1 << int(MessageButtons::YesNo) << int(QMessageBox::No) << int(MessageResult::No) << "終了"
        << "終了してよろしいですか" << none << int(QMessageBox::Yes | QMessageBox::No);
    QTest::newRow("exit, Yes")
        << 1 << int(MessageButtons::YesNo) << int(QMessageBox::Yes) << int(MessageResult::Yes)
        << "終了" << "終了してよろしいですか" << none << int(QMessageBox::Yes | QMessageBox::No);
    QTest::newRow("exit, Escape")
        << 1 << int(MessageButtons::YesNo) << int(QMessageBox::NoButton) << int(MessageResult::No)
        << "終了" << "終了してよろしいですか" << none << int(QMessageBox::Yes | QMessageBox::No);
    QTest::newRow("warning")
        << 1 << int(MessageButtons::Ok) << int(QMessageBox::Ok) << int(MessageResult::Ok) << "警告"
        << "保存しませんでした。" << none << int(QMessageBox::Ok);
    // ShowError is expected to add the period and use the critical icon with only an OK button.
    QTest::newRow("error box")
        << 2 << 0 << int(QMessageBox::Ok) << int(MessageResult::Ok) << app
        << "'abc' は浮動小数点数ではありません." << int(QMessageBox::Critical)
        << int(QMessageBox::Ok);
  }
  void realMessageBoxes() {
    QFETCH(int, call);
    QFETCH(int, buttons);
    QFETCH(int, press);
    QFETCH(int, result);
    QFETCH(QString, title);
    QFETCH(QString, text);
    QFETCH(int, icon);
    QFETCH(int, offered);
    // Removes the scripted service so Dialogs() shows real Qt message boxes.
    SetDialogService(nullptr);
    QWidget owner;
    owner.show();
    // The owner must be on screen to serve as the parent of a modal box.
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    QString seenTitle, seenText;
    int seenIcon = -1;
    int seenButtons = 0;
    QWidget* seenParent = nullptr;
    // Armed before the call, because the call does not return until the modal box is closed.
    WhenModal<QMessageBox>([&](QMessageBox* box) {
      seenTitle = box->windowTitle();
      seenText = box->text();
      seenIcon = box->icon();
      seenButtons = int(box->standardButtons());
      seenParent = box->parentWidget();
      if (press == QMessageBox::NoButton)
        QTest::keyClick(box, Qt::Key_Escape);
      else
        box->button(QMessageBox::StandardButton(press))->click();
    });
    // Ok is the expected result for ShowMessage and ShowError, which return nothing.
    MessageResult answer = MessageResult::Ok;
    if (call == 0) Dialogs().ShowMessage(text);
    if (call == 1) answer = Dialogs().MessageBox(&owner, text, title, MessageButtons(buttons));
    if (call == 2) Dialogs().ShowError(QStringLiteral("'abc' は浮動小数点数ではありません"));
    QCOMPARE(int(answer), result);
    QCOMPARE(seenTitle, title);
    QCOMPARE(seenText, text);
    QCOMPARE(seenIcon, icon);
    QCOMPARE(seenButtons, offered);
    // Only MessageBox is given the owner, so only its parent is checked.
    if (call == 1) QCOMPARE(seenParent, &owner);
  }

  void realFileDialogs_data() {
    QTest::addColumn<bool>("save");
    QTest::addColumn<bool>("accept");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<bool>("exists");
    QTest::newRow("save") << true << true << "si.n_p" << "si.n_p" << false;
    // A name typed without an extension is expected to come back with .n_p added.
    QTest::newRow("save adds the extension") << true << true << "si" << "si.n_p" << false;
    // A question would hold the dialog open here.
    QTest::newRow("save replaces without asking") << true << true << "si.n_p" << "si.n_p" << true;
    QTest::newRow("save cancelled") << true << false << "si.n_p" << "" << false;
    QTest::newRow("open") << false << true << "ge.n_p" << "ge.n_p" << true;
    // Opening does not require the chosen file to exist.
    QTest::newRow("open a name that does not exist")
        << false << true << "none.n_p" << "none.n_p" << false;
    QTest::newRow("open cancelled") << false << false << "a.n_p" << "" << false;
  }
  void realFileDialogs() {
    QFETCH(bool, save);
    QFETCH(bool, accept);
    QFETCH(QString, typed);
    QFETCH(QString, chosen);
    QFETCH(bool, exists);
    SetDialogService(nullptr);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // An empty file with the typed name, for the rows where the name must already exist.
    if (exists) {
      QFile file(dir.filePath(typed));
      QVERIFY(file.open(QIODevice::WriteOnly));
    }
    // The name offered to the dialog, expected as its initial selection.
    const QString offered = dir.filePath(QStringLiteral("last.n_p"));
    QWidget owner;
    QStringList filters;
    QString selected;
    // Starts true so a save row fails if the dialog is never inspected.
    bool confirmsOverwrite = true;
    bool typedName = false;
    WhenModal<QFileDialog>([&](QFileDialog* dialog) {
      filters = dialog->nameFilters();
      selected = dialog->selectedFiles().value(0);
      confirmsOverwrite = !dialog->testOption(QFileDialog::DontConfirmOverwrite);
      if (!accept) {
        dialog->reject();
        return;
      }
      // As the user types the name into the dialog's name field.
      auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      // Without the name field the dialog is rejected, and typedName stays false, failing the
      // accepted rows at the check below.
      if (!edit) {
        dialog->reject();
        return;
      }
      typedName = true;
      // The directory is set so the typed relative name resolves inside the temporary directory.
      dialog->setDirectory(dir.path());
      edit->setText(typed);
      static_cast<QDialog*>(dialog)->accept();  // QFileDialog::accept is protected
    });
    const QString filter = QStringLiteral("np(*.n_p)|*.n_p");
    const std::optional<QString> name = save ? Dialogs().GetSaveFileName(&owner, filter, offered)
                                             : Dialogs().GetOpenFileName(&owner, filter, offered);
    // typedName equals accept only if the answer reached the name field in every accepted row.
    QCOMPARE(typedName, accept);
    QCOMPARE(filters, QStringList{QStringLiteral("np(*.n_p) (*.n_p)")});
    QCOMPARE(selected, offered);
    // Save dialogs are expected not to ask before replacing an existing file.
    if (save) QVERIFY(!confirmsOverwrite);
    if (chosen.isEmpty()) {
      QVERIFY(!name.has_value());
    } else {
      QVERIFY(name.has_value());
      // The result is the full path of the typed name, extension included.
      QCOMPARE(*name, dir.filePath(chosen));
    }
  }

  void guardShowsTheEscapedError_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("shown");
    // A failed conversion, a standard exception and a thrown int; the last gets a fixed message.
    QTest::newRow("conversion") << 0 << "'abc' は浮動小数点数ではありません.";
    QTest::newRow("standard") << 1 << "bad.";
    QTest::newRow("other") << 2 << "予期しないエラーが発生しました.";
  }
  void guardShowsTheEscapedError() {
    QFETCH(int, kind);
    QFETCH(QString, shown);
    bool after = false;
    // Guarded catches what the callable throws and shows it as an error; after stays false because
    // execution stops at the throw.
    Guarded([&] {
      if (kind == 0) StrToFloat("abc");
      if (kind == 1) throw std::logic_error("bad");
      if (kind == 2) throw 42;
      after = true;
    });
    QVERIFY(!after);
    QCOMPARE(dialogs_.Messages.size(), size_t(1));
    QCOMPARE(int(dialogs_.Messages[0].Kind), int(MessageKind::Error));
    QCOMPARE(dialogs_.Messages[0].Text, shown);
    QCOMPARE(dialogs_.Messages[0].Caption, Q(kApplicationTitle));
    // A callable that throws nothing adds no message.
    Guarded([&] { after = true; });
    QVERIFY(after);
    QCOMPARE(dialogs_.Messages.size(), size_t(1));
  }
};

// QTEST_MAIN creates the application object that the widget tests need; the moc include is
// required because Q_OBJECT is declared in this source file.
QTEST_MAIN(ToolkitTest)
#include "ToolkitTest.moc"
