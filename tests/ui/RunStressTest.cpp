// SPDX-License-Identifier: GPL-3.0-or-later
// Random sequences of the run commands and the defaults commands on short
// sweeps, with the event loop turning between them. After every step the
// buttons must show the pattern of the run's real state; at the end of a
// sequence the run must come to its end. A deadlock hangs the test.
#include <QtTest>

#include <random>

#include "WindowDriver.h"

using namespace olvasti;
using namespace olvasti::test;

namespace {

constexpr int kSequences = 300;
constexpr int kMaxActions = 12;
// Every so often a window is destroyed in the middle of its sequence.
constexpr int kWindowLife = 25;
constexpr unsigned kSeed = 20240611;

// Empty when the buttons, the pause state and the worker agree.
QString StateProblem(const WindowDriver& driver) {
  const ButtonPattern pattern = driver.Pattern();
  const bool paused = driver.Paused();
  const bool live = driver.RunInProgress() && !driver.Worker()->StopRequested();
  const QString seen = PatternName(pattern) + (paused ? QStringLiteral(", paused") : QString()) +
                       (live ? QStringLiteral(", run live") : QString());
  switch (pattern) {
    case ButtonPattern::Idle:
      // A run may still be ending here: aborted, or past its end steps.
      if (!paused) return {};
      break;
    case ButtonPattern::Running:
      if (!paused && live) return {};
      break;
    case ButtonPattern::Paused:
      if (paused && live) return {};
      break;
    case ButtonPattern::Other:
      break;
  }
  return seen;
}

enum class Action { Start, Clear, Abort, Pause, Resume, DefaultExample, DefaultValues, Events };
constexpr int kActionCount = 8;

const char* ActionName(Action a) {
  switch (a) {
    case Action::Start: return "start";
    case Action::Clear: return "clear";
    case Action::Abort: return "abort";
    case Action::Pause: return "pause";
    case Action::Resume: return "resume";
    case Action::DefaultExample: return "default example";
    case Action::DefaultValues: return "default values";
    case Action::Events: return "events";
  }
  return "?";
}

}  // namespace

class RunStressTest : public QObject {
  Q_OBJECT

  WindowDriver driver_;
  std::mt19937 rng_{kSeed};

  int Random(int below) { return static_cast<int>(rng_() % static_cast<unsigned>(below)); }

  void OpenWindow() {
    driver_.Open();
    driver_.Results().AfterAppendPoint = nullptr;
    driver_.SetUpWorkedCase();
    driver_.SetRange("10", "60", "1");
  }

  // What a user can do: buttons only while enabled, the menu always.
  void Act(Action action) {
    RunCommands& runs = driver_.Runs();
    DefaultCommands& defaults = driver_.Defaults();
    auto press = [](QPushButton* button, auto handler) {
      if (button->isEnabled()) Guarded(handler);
    };
    switch (action) {
      case Action::Start: press(driver_.runButton(), [&runs] { runs.RequestRun(); }); break;
      case Action::Clear: press(driver_.clearButton(), [&runs] { runs.ClearResults(); }); break;
      case Action::Abort: press(driver_.abortButton(), [&runs] { runs.AbortRun(); }); break;
      case Action::Pause: press(driver_.pauseButton(), [&runs] { runs.PauseRun(); }); break;
      case Action::Resume: press(driver_.resumeButton(), [&runs] { runs.ResumeRun(); }); break;
      case Action::DefaultExample: Guarded([&defaults] { defaults.RunDefaultExample(); }); break;
      case Action::DefaultValues: Guarded([&defaults] { defaults.ApplyDefaultValues(); }); break;
      case Action::Events: break;
    }
  }

  void TurnEventLoop() {
    const int turns = Random(6);
    for (int i = 0; i < turns; ++i) QCoreApplication::processEvents();
    if (Random(4) == 0) QTest::qWait(Random(3));
  }

 private slots:
  void cleanup() { driver_.Close(); }

  void randomSequences() {
    OpenWindow();
    for (int seq = 0; seq < kSequences; ++seq) {
      const int actions = 1 + Random(kMaxActions);
      QString trail;
      for (int i = 0; i < actions; ++i) {
        const auto action = static_cast<Action>(Random(kActionCount));
        trail += QString::fromLatin1(ActionName(action)) + u' ';
        Act(action);
        QString problem = StateProblem(driver_);
        QVERIFY2(problem.isEmpty(), qPrintable(QStringLiteral("sequence %1 after: %2-> %3")
                                                   .arg(seq).arg(trail, problem)));
        TurnEventLoop();
        problem = StateProblem(driver_);
        QVERIFY2(problem.isEmpty(), qPrintable(QStringLiteral("sequence %1 after events: %2-> %3")
                                                   .arg(seq).arg(trail, problem)));
      }
      if (seq % kWindowLife == kWindowLife - 1) {
        // Closed in whatever state the sequence left.
        driver_.Close();
        OpenWindow();
        continue;
      }
      if (driver_.Paused()) {
        QVERIFY2(driver_.resumeButton()->isEnabled(), qPrintable(trail));
        driver_.Runs().ResumeRun();
      }
      WAIT_FOR_RUN_END(driver_);
      QCOMPARE(PatternName(driver_.Pattern()), QStringLiteral("Idle"));
      QVERIFY(!driver_.Paused());
      // The four charts took the same points; a run has 51 at most.
      QCOMPARE(driver_.bandGapChart()->PointCount(), driver_.electronDensityChart()->PointCount());
      QVERIFY(driver_.electronDensityChart()->PointCount() <= 51);
    }
  }
};

QTEST_MAIN(RunStressTest)
#include "RunStressTest.moc"
