// SPDX-License-Identifier: GPL-3.0-or-later
// The transport tab through the window: its curves fill during a run, the
// Hall coefficient's sign change shows as one curve handing over to the
// other, the Hall factor scales it, kept runs are drawn on it, and a sample
// of typed constants says why nothing is drawn; measured ρ and R_H follow
// the quantity chosen.

#include <QtTest>

#include <QComboBox>
#include <QFile>
#include <QTemporaryDir>

#include <cmath>

#include "Tolerance.h"
#include "WindowDriver.h"
#include "ui/KeptRunCommands.h"
#include "ui/MainWindow.h"
#include "ui/ResultView.h"
#include "ui/TransportView.h"
#include "widgets/ComputedCurves.h"
#include "widgets/MeasuredMarkers.h"
#include "widgets/RunCurves.h"

using namespace olvasti;
using namespace olvasti::test;

namespace {

// The drawn values of one curve, finite ones only, with their keys.
std::vector<std::pair<double, double>> Drawn(const ComputedCurves& curves, int curve) {
  std::vector<std::pair<double, double>> drawn;
  const std::vector<int>& points = curves.DrawnPoints();
  for (std::size_t k = 0; k < points.size(); ++k) {
    const double value = curves.DrawnValue(curve, static_cast<int>(k));
    if (std::isfinite(value)) drawn.emplace_back(static_cast<double>(points[k]), value);
  }
  return drawn;
}

}  // namespace

class TransportTest : public QObject {
  Q_OBJECT

  WindowDriver d_;

  const TransportView& Transport() const { return d_.Results().Transport(); }
  QComboBox* QuantityBox() const { return d_.Find<QComboBox>("transportQuantityBox"); }
  QLineEdit* HallFactorEdit() const { return d_.Find<QLineEdit>("hallFactorEdit"); }
  SeriesChart* Chart() const { return d_.Find<SeriesChart>("transportChart"); }
  void ShowQuantity(TransportQuantityId id) const { QuantityBox()->setCurrentIndex(static_cast<int>(id)); }
  void ShowTab() const { d_.resultTabs()->setCurrentWidget(Chart()->parentWidget()); }

  // Si with boron 1e14 alone, 100 to 1000 K: p-type at room temperature,
  // intrinsic electrons take over towards 1000 K.
  void RunLightBoron() {
    d_.sampleCombo()->SetItemIndex(int(Material::Si));
    d_.Selection().OnSampleChosen();
    WindowDriver::WriteListRow(d_.acceptorList(), 1, QStringLiteral("B"), QStringLiteral("1e14"), QStringLiteral("45"));
    d_.Lists().SetRowCounts(0, 1);
    d_.SetRange(QStringLiteral("100"), QStringLiteral("1000"), QStringLiteral("10"));
    d_.Start();
    WAIT_FOR_RUN_END(d_);
  }

 private slots:
  void init() { d_.Open(); }
  void cleanup() { d_.Close(); }

  // The curves are drawn from the first point shown on, and hold every
  // point shown so far.
  void chartFillsDuringARun() {
    ShowTab();
    std::vector<int> counts;
    bool drawnThroughout = true;
    d_.AtPoint = [&](int) {
      counts.push_back(Transport().Curves().PointCount());
      drawnThroughout = drawnThroughout && !Drawn(Transport().CurrentRunCurves(), 0).empty();
    };
    RunLightBoron();
    QVERIFY(counts.size() > 10);
    for (std::size_t i = 0; i < counts.size(); ++i) QVERIFY(counts[i] >= static_cast<int>(i) + 1);
    QVERIFY(drawnThroughout);
    QVERIFY(Transport().Note().isEmpty());
  }

  // R_H > 0 at the cold end (holes), < 0 at the hot end (electrons): the
  // two curves meet where the sign changes, never overlap.
  void hallSignChangeHandsOverFromOneCurveToTheOther() {
    ShowTab();
    ShowQuantity(TransportQuantityId::HallCoefficient);
    RunLightBoron();
    const ComputedCurves& curves = Transport().CurrentRunCurves();
    QCOMPARE(curves.CurveCount(), 2);
    const auto positive = Drawn(curves, 0), negative = Drawn(curves, 1);
    QVERIFY(!positive.empty());
    QVERIFY(!negative.empty());
    // Points rise in T: the positive curve's points all come before the negative's.
    QVERIFY(positive.back().first < negative.front().first);
  }

  // r_H scales R_H alone; a value that is no positive number is refused
  // with a message and the factor stays.
  void hallFactorScalesTheHallCoefficient() {
    ShowTab();
    ShowQuantity(TransportQuantityId::HallCoefficient);
    RunLightBoron();
    const double before = Drawn(Transport().CurrentRunCurves(), 0).front().second;
    HallFactorEdit()->setText(QStringLiteral("2"));
    emit HallFactorEdit()->editingFinished();
    QCOMPARE(Transport().HallFactor(), 2.0);
    QVERIFY(Near(Drawn(Transport().CurrentRunCurves(), 0).front().second, 2 * before, 1e-12));
    for (const char* text : {"0", "-1", "abc", ""}) {
      HallFactorEdit()->setText(QString::fromLatin1(text));
      emit HallFactorEdit()->editingFinished();
      QCOMPARE(Transport().HallFactor(), 2.0);
      QCOMPARE(HallFactorEdit()->text(), QStringLiteral("2"));
    }
    QCOMPARE(d_.Messages().size(), 4);
  }

  // The CSV export writes R_H with the tab's Hall factor, and nothing else
  // changes with it.
  void hallFactorReachesTheCsvExport() {
    RunLightBoron();
    QTemporaryDir folder;
    const auto exportedRows = [&](const QString& name) {
      d_.Dialogs().FileNames.push_back(folder.filePath(name));
      d_.Exports().ExportCsv();
      QFile file(folder.filePath(name));
      if (!file.open(QIODevice::ReadOnly)) qFatal("no CSV written");
      return file.readAll().trimmed().split('\n');
    };
    const QList<QByteArray> before = exportedRows(QStringLiteral("r1.csv"));
    HallFactorEdit()->setText(QStringLiteral("2"));
    emit HallFactorEdit()->editingFinished();
    const QList<QByteArray> after = exportedRows(QStringLiteral("r2.csv"));
    QCOMPARE(after.size(), before.size());
    constexpr int kHallColumn = 9;
    QCOMPARE(before[0].split(',')[kHallColumn], QByteArray("hall_cm3_C"));
    for (qsizetype r = 1; r < before.size(); ++r) {
      QList<QByteArray> one = before[r].split(','), two = after[r].split(',');
      QCOMPARE(StrToFloat(two[kHallColumn].toStdString()), 2 * StrToFloat(one[kHallColumn].toStdString()));
      one.removeAt(kHallColumn);
      two.removeAt(kHallColumn);
      QCOMPARE(two, one);
    }
  }

  // A kept run is drawn beside the current one, with each of its curves.
  void keptRunIsDrawnOnTheTransportChart() {
    ShowTab();
    RunLightBoron();
    d_.Window().Kept().KeepCurrentRun();
    ShowQuantity(TransportQuantityId::Mobility);
    RunLightBoron();
    const RunCurves& kept = Transport().KeptRunCurves();
    QCOMPARE(kept.DrawnRuns().size(), std::size_t{1});
    QVERIFY(kept.LegendShown());
    const std::vector<int> points = kept.DrawnPoints(0);
    QVERIFY(!points.empty());
    for (int curve : {0, 1}) QVERIFY(std::isfinite(kept.DrawnValue(0, curve, 0)));
  }

  // Typed constants have no mobility model: no curve, and a note says why.
  void typedConstantsSayWhyThereIsNoCurve() {
    ShowTab();
    d_.SetUpWorkedCase();
    d_.sampleCombo()->SetText(QStringLiteral("試料"));  // no material chosen
    d_.SetRange(QStringLiteral("300"), QStringLiteral("400"), QStringLiteral("50"));
    d_.Start();
    WAIT_FOR_RUN_END(d_);
    QVERIFY(!Transport().Note().isEmpty());
    QVERIFY(Drawn(Transport().CurrentRunCurves(), 0).empty());
    d_.Runs().ClearResults();
    QVERIFY(Transport().Note().isEmpty());
  }

  // Measured ρ is drawn while ρ is shown, measured R_H while |R_H| is,
  // split by sign, and neither over σ or the mobilities; the range takes
  // the points in.
  void measuredPointsFollowTheQuantity() {
    ShowTab();
    d_.Window().Kept().AddMeasuredFiles({TestData("measured-rho-hall.tsv")});
    const MeasuredMarkers& measured = Transport().MeasuredPoints();
    const struct {
      TransportQuantityId Shown;
      std::vector<double> Values;
    } cases[] = {
        {TransportQuantityId::Resistivity, {2.5, 4.0, 0.8}},
        {TransportQuantityId::Conductivity, {}},
        {TransportQuantityId::Mobility, {}},
        {TransportQuantityId::HallCoefficient, {900, 1200, 300}},
    };
    for (const auto& c : cases) {
      ShowQuantity(c.Shown);
      Chart()->FlushRedraw();
      std::vector<double> values;
      for (const MeasuredMarkers::Marker& m : measured.Markers(0)) values.push_back(m.Value);
      QCOMPARE(values, c.Values);
      for (const double value : c.Values) QVERIFY(Chart()->yAxis->range().contains(value));
    }
    // R_H < 0 at 300 and 500 K: the open markers of the electrons' side.
    const std::vector<MeasuredMarkers::Marker>& hall = measured.Markers(0);
    QVERIFY(hall[0].Measured > 0 && hall[1].Measured < 0 && hall[2].Measured < 0);
  }
};

QTEST_MAIN(TransportTest)
#include "TransportTest.moc"
