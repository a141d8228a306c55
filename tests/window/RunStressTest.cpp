// Random sequences of the run commands and the defaults commands on short
// sweeps, with the event loop turning between them. After every step the
// buttons must show the pattern of the run's real state; at the end of a
// sequence the run must come to its end. A deadlock hangs the test.
#include <QtTest>

#include <random>

#include "RunFixture.h"

using namespace olvasti;
using namespace olvasti::test;

namespace {

constexpr int kSequences = 300;
constexpr int kMaxActions = 12;
// Every so often a window is destroyed in the middle of its sequence.
constexpr int kWindowLife = 25;
constexpr unsigned kSeed = 20240611;

// Empty when the buttons, PauseFlag and the worker agree.
QString StateProblem(const MainWindow& f) {
  const TPattern pattern = ButtonPattern(f);
  const bool live = f.RunInProgress() && !f.CurrentWorker->Terminated();
  const QString seen = PatternName(pattern) + QStringLiteral(" with PauseFlag ") +
                       QString::number(f.PauseFlag) + (live ? QStringLiteral(", run live") : QString());
  switch (pattern) {
    case TPattern::Idle:
      // A run may still be ending here: aborted, or past its end steps.
      if (f.PauseFlag == 0) return {};
      break;
    case TPattern::Running:
      if (f.PauseFlag == 0 && live) return {};
      break;
    case TPattern::Paused:
      if (f.PauseFlag == 1 && live) return {};
      break;
    case TPattern::Other:
      break;
  }
  return seen;
}

enum class TAction { Start, Clear, Abort, Pause, Resume, Defaults, DefaultValues, Events };
constexpr int kActionCount = 8;

const char* ActionName(TAction a) {
  switch (a) {
    case TAction::Start: return "start";
    case TAction::Clear: return "clear";
    case TAction::Abort: return "abort";
    case TAction::Pause: return "pause";
    case TAction::Resume: return "resume";
    case TAction::Defaults: return "defaults";
    case TAction::DefaultValues: return "default values";
    case TAction::Events: return "events";
  }
  return "?";
}

}  // namespace

class RunStressTest : public QObject {
  Q_OBJECT

  TRunFixture f_;
  std::mt19937 rng_{kSeed};

  int Random(int below) { return static_cast<int>(rng_() % static_cast<unsigned>(below)); }

  void OpenWindow() {
    f_.Open();
    f_.Form->AfterAppendPoint = nullptr;
    SetUpWorkedCase(*f_.Form);
    SetRange(*f_.Form, "10", "60", "1");
  }

  // What a user can do: buttons only while enabled, the menu always.
  void Act(TAction action) {
    MainWindow& f = *f_.Form;
    auto press = [](QPushButton* button, auto handler) {
      if (button->isEnabled()) Guarded(handler);
    };
    switch (action) {
      case TAction::Start: press(f.Button1, [&f] { f.Button1Click(); }); break;
      case TAction::Clear: press(f.Button2, [&f] { f.Button2Click(); }); break;
      case TAction::Abort: press(f.Button3, [&f] { f.Button3Click(); }); break;
      case TAction::Pause: press(f.Button4, [&f] { f.Button4Click(); }); break;
      case TAction::Resume: press(f.Button5, [&f] { f.Button5Click(); }); break;
      case TAction::Defaults: Guarded([&f] { f.N4Click(); }); break;
      case TAction::DefaultValues: Guarded([&f] { f.N2Click(); }); break;
      case TAction::Events: break;
    }
  }

  void TurnEventLoop() {
    const int turns = Random(6);
    for (int i = 0; i < turns; ++i) QCoreApplication::processEvents();
    if (Random(4) == 0) QTest::qWait(Random(3));
  }

 private slots:
  void cleanup() { f_.Close(); }

  void randomSequences() {
    OpenWindow();
    for (int seq = 0; seq < kSequences; ++seq) {
      const int actions = 1 + Random(kMaxActions);
      QString trail;
      for (int i = 0; i < actions; ++i) {
        const auto action = static_cast<TAction>(Random(kActionCount));
        trail += QString::fromLatin1(ActionName(action)) + u' ';
        Act(action);
        QString problem = StateProblem(*f_.Form);
        QVERIFY2(problem.isEmpty(), qPrintable(QStringLiteral("sequence %1 after: %2-> %3")
                                                   .arg(seq).arg(trail, problem)));
        TurnEventLoop();
        problem = StateProblem(*f_.Form);
        QVERIFY2(problem.isEmpty(), qPrintable(QStringLiteral("sequence %1 after events: %2-> %3")
                                                   .arg(seq).arg(trail, problem)));
      }
      if (seq % kWindowLife == kWindowLife - 1) {
        // Closed in whatever state the sequence left.
        f_.Close();
        OpenWindow();
        continue;
      }
      MainWindow& f = *f_.Form;
      if (f.PauseFlag == 1) {
        QVERIFY2(f.Button5->isEnabled(), qPrintable(trail));
        f.Button5Click();
      }
      OLVASTI_WAIT_RUN_END(f_.Form);
      QCOMPARE(PatternName(ButtonPattern(f)), QStringLiteral("Idle"));
      QCOMPARE(f.PauseFlag, 0);
      // The four charts took the same points; a run has 51 at most.
      QCOMPARE(f.Chart4->PointCount(), f.Chart1->PointCount());
      QVERIFY(f.Chart1->PointCount() <= 51);
    }
  }
};

QTEST_MAIN(RunStressTest)
#include "RunStressTest.moc"
