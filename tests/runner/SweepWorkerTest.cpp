// The sweep worker and the run controller without a window: a recording view
// stands in for it, so the order of what a run shows, the sample read at
// each point, pause and abort are checked on the runner alone.
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <string>
#include <vector>

#include "core/materials/MaterialTables.h"
#include "runner/RunController.h"
#include "runner/SweepView.h"

using namespace olvasti;

namespace {

// Records every call, in order, as text; answers the sample index it is set to.
class RecordingView : public SweepView {
 public:
  int Material = -1;
  std::vector<std::string> Calls;
  std::vector<double> Temperatures;
  std::function<void(int)> AtPoint;   // inside the hand-over of point k (1 for the first)

  int SelectedMaterial() const override { return Material; }
  void ShowPoint(SweepPoint& point) override {
    Temperatures.push_back(point.Point.T);
    Calls.push_back("point " + std::to_string(Temperatures.size()));
    gaps_.push_back(point.Point.Eg);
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
  r.MaterialIndex = material;
  return r;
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
