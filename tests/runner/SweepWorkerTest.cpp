// SPDX-License-Identifier: GPL-3.0-or-later
// The sweep worker and the run controller without a window: a recording view
// stands in for it, so the order of what a run shows, the sample read at
// each point, pause and abort are checked on the runner alone.
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <functional>
#include <string>
#include <vector>

#include "SweepCases.h"
#include "core/materials/MaterialTables.h"
#include "runner/RunController.h"
#include "runner/SweepView.h"

using namespace olvasti;

namespace {

// The sample list's index of a recording view: set, it is pushed to the
// controller showing into the view, as the window pushes its choice.
class PushedMaterial {
 public:
  PushedMaterial& operator=(int index) {
    index_ = index;
    if (runs_) runs_->SetMaterial(index >= 0 && index < kMaterialCount ? std::optional(Material(index)) : std::nullopt);
    return *this;
  }
  operator int() const { return index_; }
  void PushTo(RunController* runs) { runs_ = runs; }

 private:
  int index_ = -1;
  RunController* runs_ = nullptr;
};

// Records every call, in order, as text; pushes the sample index it is set to.
class RecordingView : public SweepView {
 public:
  PushedMaterial Material;
  std::vector<std::string> Calls;
  std::vector<double> Temperatures;
  std::vector<ConductionType> Types;  // as judged when shown
  std::function<void(int)> AtPoint;   // inside the hand-over of point k (1 for the first)

  void ShowRunsOf(RunController* runs) override { Material.PushTo(runs); }
  void ShowPoint(const SweepPoint& point) override {
    Temperatures.push_back(point.Point.T);
    Calls.push_back("point " + std::to_string(Temperatures.size()));
    gaps_.push_back(point.Point.Eg);
    Types.push_back(point.Type);
    if (AtPoint) AtPoint(static_cast<int>(Temperatures.size()));
  }
  void ShowProgress(const SweepProgress& p) override {
    Calls.push_back(p.Complete ? "complete" : "progress " + std::to_string(p.BarPos));
  }
  double Gap(int point) const { return gaps_.at(static_cast<std::size_t>(point - 1)); }

 private:
  std::vector<double> gaps_;
};

SweepRequest Request(double start, double end, double step, int material) {
  SweepRequest r;
  r.Inputs.Range = {start, end, step};
  r.Inputs.Sample = MaterialConstants(Material::Si);
  r.Inputs.Donors = {{1e16, 39}};
  r.Inputs.Acceptors = {{1e10, 45}};
  if (material >= 0) r.BuiltIn = Material(material);
  return r;
}

// Keeps the UI thread from the event loop while the worker computes ahead,
// so that points wait in the queue; the number waiting.
std::size_t LetPointsQueueUp(const RunController& runs) {
  QThread::msleep(150);
  return runs.Worker() ? runs.Worker()->PointsWaiting() : 0;
}

double SiliconGapJ(double T) {
  return static_cast<double>(BandGap(MaterialConstants(Material::Si), T));
}
double GermaniumGapJ(double T) {
  return static_cast<double>(BandGap(MaterialConstants(Material::Ge), T));
}

}  // namespace

class SweepWorkerTest : public QObject {
  Q_OBJECT

  RecordingView view_;

 private slots:
  void init() { view_ = RecordingView{}; }

  // The progress of a point shows at the next point's visit; the last one
  // with the end steps, before Ended.
  void progressFollowsAtTheNextVisit() {
    RunController runs(view_);
    QSignalSpy ended(&runs, &RunController::RunEnded);
    runs.Start(Request(10, 30, 10, int(Material::Si)));
    QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, 20000);
    QTRY_VERIFY(runs.Worker() == nullptr);
    const std::vector<std::string> expected{"point 1", "progress 0", "point 2", "progress 10",
                                            "point 3", "complete"};
    QCOMPARE(view_.Calls, expected);
    QCOMPARE(view_.Temperatures, (std::vector<double>{10, 20, 30}));
  }

  // A range whose start lies above its end gives no point: the end steps
  // come at once.
  void startAboveEndGivesNoPoint() {
    RunController runs(view_);
    QSignalSpy ended(&runs, &RunController::RunEnded);
    runs.Start(Request(500, 100, 10, int(Material::Si)));
    QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, 20000);
    QVERIFY(view_.Calls.empty());
  }

  // The sample index is read after each point for the next one: a change
  // during point 2's visit makes point 3 a germanium point.
  void sampleReadAtEachPoint() {
    RunController runs(view_);
    view_.Material = int(Material::Si);
    view_.AtPoint = [this](int k) {
      if (k == 2) view_.Material = int(Material::Ge);
    };
    QSignalSpy ended(&runs, &RunController::RunEnded);
    runs.Start(Request(100, 400, 100, int(Material::Si)));
    QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, 20000);
    QCOMPARE(view_.Gap(1), SiliconGapJ(100));
    QCOMPARE(view_.Gap(2), SiliconGapJ(200));
    QCOMPARE(view_.Gap(3), GermaniumGapJ(300));
    QCOMPARE(view_.Gap(4), GermaniumGapJ(400));
  }

  // No material chosen: the run keeps the request's sample constants.
  void noMaterialKeepsTheRequestSample() {
    RunController runs(view_);
    SweepRequest r = Request(100, 200, 100, -1);
    r.Inputs.Sample = MaterialConstants(Material::Ge);
    QSignalSpy ended(&runs, &RunController::RunEnded);
    runs.Start(r);
    QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, 20000);
    QCOMPARE(view_.Gap(1), GermaniumGapJ(100));
    QCOMPARE(view_.Gap(2), GermaniumGapJ(200));
  }

  // A pause pressed inside a point's visit holds the run at that point; an
  // abort then ends it without another point, and the pause is forgotten.
  void pauseHoldsAndAbortEnds() {
    RunController runs(view_);
    view_.AtPoint = [&runs](int k) {
      if (k == 3) runs.Pause();
    };
    QSignalSpy ended(&runs, &RunController::RunEnded);
    runs.Start(Request(10, 1000, 10, int(Material::Si)));
    QTRY_VERIFY_WITH_TIMEOUT(runs.Paused(), 20000);
    QTest::qWait(50);
    QCOMPARE(view_.Temperatures.size(), std::size_t{3});
    QVERIFY(runs.InProgress());
    runs.Abort();
    QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, 20000);
    QCOMPARE(view_.Temperatures.size(), std::size_t{3});
    QVERIFY(!runs.Paused());
  }

  // ---- with points computed ahead and waiting

  // An abort outside a visit, with many points waiting: the one in progress
  // at the press is shown, and none after it; its progress never shows.
  void abortWithPointsWaitingShowsOnlyThePointInProgress() {
    RunController runs(view_);
    QSignalSpy ended(&runs, &RunController::RunEnded);
    runs.Start(Request(1, 1000, 0.01, int(Material::Si)));
    QTRY_VERIFY_WITH_TIMEOUT(view_.Temperatures.size() >= 3, 20000);
    const std::size_t shown = view_.Temperatures.size();
    QVERIFY(LetPointsQueueUp(runs) > 100);
    runs.Abort();
    QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, 20000);
    QCOMPARE(view_.Temperatures.size(), shown + 1);
    const std::vector<double> all = RunTemperatures({1, 1000, 0.01});
    QCOMPARE(view_.Temperatures, std::vector<double>(all.begin(), all.begin() + static_cast<long>(shown + 1)));
    QCOMPARE(view_.Calls.back(), "point " + std::to_string(shown + 1));
  }

  // A pause outside a visit, with many points waiting, holds the view at
  // the next point; the sample chosen during the pause computes every point
  // after it, and the run goes on at the next temperature: no point lost,
  // none twice.
  void pauseWithPointsWaitingHoldsAtTheNextPoint() {
    RunController runs(view_);
    view_.Material = int(Material::Si);
    QSignalSpy ended(&runs, &RunController::RunEnded);
    const SweepRange range{1, 1000, 0.1};
    runs.Start(Request(range.Start, range.End, range.Step, int(Material::Si)));
    QTRY_VERIFY_WITH_TIMEOUT(view_.Temperatures.size() >= 3, 20000);
    const std::size_t shown = view_.Temperatures.size();
    QVERIFY(LetPointsQueueUp(runs) > 100);
    runs.Pause();
    QTest::qWait(100);
    QCOMPARE(view_.Temperatures.size(), shown + 1);
    QVERIFY(runs.InProgress());
    QCOMPARE(view_.Calls.back(), "point " + std::to_string(shown + 1));
    view_.Material = int(Material::Ge);
    runs.Resume();
    QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, 60000);
    QCOMPARE(view_.Temperatures, RunTemperatures(range));
    const int held = static_cast<int>(shown + 1);
    QCOMPARE(view_.Gap(held), SiliconGapJ(view_.Temperatures[shown]));
    QCOMPARE(view_.Gap(held + 1), GermaniumGapJ(view_.Temperatures[shown + 1]));
    QCOMPARE(view_.Calls.back(), std::string("complete"));
  }

  // Changes of sample inside visits, with the points after each computed
  // ahead with the old one: from the next point on, the new sample.
  void sampleChangesWithPointsWaitingTakeEffectAtTheNextPoint() {
    RunController runs(view_);
    view_.Material = int(Material::Si);
    // Every 500th point switches between Si and Ge.
    auto materialAt = [](int point) { return (point - 1) / 500 % 2 == 0 ? Material::Si : Material::Ge; };
    view_.AtPoint = [this, materialAt](int k) {
      view_.Material = int(materialAt(k + 1));
      // A display as slow as a window's: the points of a batch take more
      // than a delivery's time, and the worker runs ahead meanwhile.
      QThread::usleep(20);
    };
    QSignalSpy ended(&runs, &RunController::RunEnded);
    const SweepRange range{1, 1000, 0.1};
    runs.Start(Request(range.Start, range.End, range.Step, int(Material::Si)));
    QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, 60000);
    const std::vector<double>& T = view_.Temperatures;
    QCOMPARE(T, RunTemperatures(range));
    for (int k = 1; k <= static_cast<int>(T.size()); ++k) {
      const double T_k = T[static_cast<std::size_t>(k - 1)];
      const double expected = materialAt(k) == Material::Si ? SiliconGapJ(T_k) : GermaniumGapJ(T_k);
      if (view_.Gap(k) != expected) QFAIL(qPrintable(QStringLiteral("point %1: not the sample chosen").arg(k)));
    }
  }

  // ---- the store of runs and the choices pushed to the controller

  // Every point shown is the current run's, as it was shown, judged; the
  // sample is noted where it changed, at that point's index in the grid.
  // The run's record and name are the ones started with.
  void runFillsTheCurrentRunOfTheStore() {
    RunController runs(view_);
    view_.Material = int(Material::Si);
    view_.AtPoint = [this](int k) {
      if (k == 2) view_.Material = int(Material::Ge);
    };
    Run started;
    started.Name = "Si P 1e16 (MB)";
    started.Record.SampleName = "Si";
    runs.Runs().AddKept(Run{});  // a kept run stays as it is
    runs.SetDensityTotals(1e16, 1e10);
    QSignalSpy ended(&runs, &RunController::RunEnded);
    runs.Start(Request(100, 500, 100, int(Material::Si)), started);
    QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, 20000);
    const Run& current = runs.Runs().Current();
    QCOMPARE(current.Name, started.Name);
    QCOMPARE(current.Record.SampleName, std::string("Si"));
    QCOMPARE(current.Inputs.Range.End, 500.0);
    QCOMPARE(current.Points.size(), view_.Temperatures.size());
    for (std::size_t i = 0; i < current.Points.size(); ++i) {
      QCOMPARE(current.Points[i].Shown().T, view_.Temperatures[i]);
      QCOMPARE(current.Points[i].Point().Eg, view_.Gap(static_cast<int>(i + 1)));
      QCOMPARE(current.Points[i].Type(), ConductionType::NType);
    }
    const std::vector<RunSample> samples{
        {0, Material::Si, MaterialConstants(Material::Si)},
        {2, Material::Ge, MaterialConstants(Material::Ge)},
    };
    QCOMPARE(current.Samples, samples);
    QCOMPARE(runs.Runs().Kept().size(), std::size_t{1});
    // The clear command empties the current run only.
    runs.ClearCurrent();
    QVERIFY(runs.Runs().Current().Empty());
    QCOMPARE(runs.Runs().Kept().size(), std::size_t{1});
  }

  // A material pushed between two deliveries, with points computed ahead
  // with the old one, is read after the next point shown, as a window
  // read at every point would: that point keeps the old material, every
  // point after it has the new one, none is lost or shown twice.
  void materialPushedBetweenDeliveriesTakesEffectAfterTheNextPoint() {
    RunController runs(view_);
    view_.Material = int(Material::Si);
    QSignalSpy ended(&runs, &RunController::RunEnded);
    const SweepRange range{1, 1000, 0.1};
    runs.Start(Request(range.Start, range.End, range.Step, int(Material::Si)));
    QTRY_VERIFY_WITH_TIMEOUT(view_.Temperatures.size() >= 3, 20000);
    const std::size_t shown = view_.Temperatures.size();
    QVERIFY(LetPointsQueueUp(runs) > 100);
    runs.SetMaterial(Material::Ge);  // outside any visit
    QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, 60000);
    QCOMPARE(view_.Temperatures, RunTemperatures(range));
    for (std::size_t i = 0; i < view_.Temperatures.size(); ++i) {
      const double T = view_.Temperatures[i];
      const double expected = i <= shown ? SiliconGapJ(T) : GermaniumGapJ(T);
      if (view_.Gap(static_cast<int>(i + 1)) != expected)
        QFAIL(qPrintable(QStringLiteral("point %1: not the material in force").arg(i + 1)));
    }
    QCOMPARE(runs.Runs().Current().Samples.size(), std::size_t{2});
    QCOMPARE(runs.Runs().Current().Samples[1].FromIndex, std::uint64_t{shown + 1});
  }

  // Density totals pushed inside a point's visit judge the points after it;
  // the point being shown was judged before.
  void densityTotalsPushedJudgeFromTheNextPoint() {
    RunController runs(view_);
    runs.SetDensityTotals(1e16, 1e10);
    view_.AtPoint = [&runs](int k) {
      if (k == 2) runs.SetDensityTotals(1e10, 1e10);  // equal: intrinsic
    };
    QSignalSpy ended(&runs, &RunController::RunEnded);
    runs.Start(Request(100, 400, 100, int(Material::Si)));
    QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, 20000);
    const std::vector<ConductionType> expected{ConductionType::NType, ConductionType::NType,
                                               ConductionType::Intrinsic, ConductionType::Intrinsic};
    QCOMPARE(view_.Types, expected);
    std::vector<ConductionType> stored;
    for (const ResultRecord& r : runs.Runs().Current().Points) stored.push_back(r.Type());
    QCOMPARE(stored, expected);
  }

  // Stop waits for the run's end, running a visit the worker waits in, so
  // nothing of it arrives afterwards.
  void stopJoinsTheRun() {
    RunController runs(view_);
    QSignalSpy ended(&runs, &RunController::RunEnded);
    runs.Start(Request(10, 1000, 1, int(Material::Si)));
    QTRY_VERIFY_WITH_TIMEOUT(!view_.Temperatures.empty(), 20000);
    runs.Stop();
    QCOMPARE(ended.count(), 1);
    QVERIFY(!runs.InProgress());
    const std::size_t shown = view_.Calls.size();
    QTest::qWait(50);
    QCOMPARE(view_.Calls.size(), shown);
  }
};

QTEST_GUILESS_MAIN(SweepWorkerTest)
#include "SweepWorkerTest.moc"
