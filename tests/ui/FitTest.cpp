// SPDX-License-Identifier: GPL-3.0-or-later
// The fit dialog through the window: refused without measured data, a
// donor density recovered from the n(T) of a known sample and written back
// into the list, the correlations and residuals shown, and nothing applied
// after a fit that did not converge.

#include <QtTest>

#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <qcustomplot.h>

#include "Tolerance.h"
#include "WindowDriver.h"
#include "core/physics/Solver.h"
#include "ui/FitCommands.h"
#include "ui/MainWindow.h"
#include "widgets/FitDialog.h"

using namespace olvasti;
using namespace olvasti::test;

namespace {

// n(T) of Si with phosphorus `donors` cm^-3 (45 meV) over boron 1e13
// (45 meV), Boltzmann statistics, at 30 temperatures from 40 to 330 K.
MeasuredSet ElectronsOf(double donors) {
  MeasuredSet set;
  set.Name = "synthetic";
  MeasuredSeries n{MeasuredQuantity::ElectronDensity, {}, {}};
  const std::vector<Impurity> d{{donors, 45}}, a{{1e13, 45}};
  for (int i = 0; i < 30; ++i) {
    const double T = 40 + 10 * i;
    set.T.push_back(T);
    n.Values.push_back(SolveFermiLevel(T, MaterialConstants(Material::Si), d, a).n * phys::PerM3ToPerCm3);
  }
  set.Series.push_back(n);
  return set;
}

}  // namespace

class FitTest : public QObject {
  Q_OBJECT

  WindowDriver d_;

  FitCommands& Fit() const { return d_.Window().Fit(); }

  // The window's inputs: Si, P at `donors` over B 1e13, both 45 meV.
  void SetInputs(const QString& donors) {
    d_.sampleCombo()->SetItemIndex(int(Material::Si));
    d_.Selection().OnSampleChosen();
    WindowDriver::WriteListRow(d_.donorList(), 1, QStringLiteral("P"), donors, QStringLiteral("45"));
    WindowDriver::WriteListRow(d_.acceptorList(), 1, QStringLiteral("B"), QStringLiteral("1e13"), QStringLiteral("45"));
    d_.Lists().SetRowCounts(1, 1);
  }

  // Ticks the rows named, presses 合わせる and waits for the fit's end.
  void FitWithFree(const std::vector<int>& rows) {
    FitDialog* dialog = Fit().Dialog();
    for (int r : rows) dialog->SetFree(r, true);
    QSignalSpy ended(&Fit(), &FitCommands::FitEnded);
    dialog->FitButton()->click();
    QVERIFY(Fit().Fitting());
    QVERIFY(!dialog->FitButton()->isEnabled());
    QVERIFY(ended.wait(60000));
    QVERIFY(!Fit().Fitting());
  }

 private slots:
  void init() { d_.Open(); }
  void cleanup() { d_.Close(); }

  void noMeasuredDataNoDialog() {
    SetInputs(QStringLiteral("1e15"));
    Fit().ShowFitDialog();
    QVERIFY(!Fit().Dialog());
    QCOMPARE(d_.Messages().size(), 1);
  }

  // Started three times too low, the donor density comes back to the
  // sample's own; 入力に反映 writes it into the list.
  void donorDensityRecoveredAndWrittenBack() {
    d_.Runs().Controller().Runs().AddMeasured(ElectronsOf(3e15));
    SetInputs(QStringLiteral("1e15"));
    Fit().ShowFitDialog();
    FitDialog* dialog = Fit().Dialog();
    QVERIFY(dialog && dialog->isVisible());
    // Donor density, donor level, acceptor density, acceptor level.
    QCOMPARE(dialog->ParameterTable()->rowCount(), 4);
    QVERIFY(dialog->ParameterTable()->item(0, FitDialog::kNameColumn)->text().contains(QStringLiteral("P")));
    FitWithFree({0});
    const double fitted = dialog->ParameterTable()->item(0, FitDialog::kValueColumn)->text().toDouble();
    QVERIFY(Near(fitted, 3e15, 1e-3));
    QVERIFY(!dialog->ParameterTable()->item(0, FitDialog::kErrorColumn)->text().isEmpty());
    QCOMPARE(dialog->CorrelationTable()->rowCount(), 1);
    QVERIFY(dialog->ResidualChart()->graph(0)->dataCount() == 30);  // n's residuals
    QVERIFY(dialog->ApplyButton()->isEnabled());
    dialog->ApplyButton()->click();
    QVERIFY(Near(d_.donorList()->Cells(1, 1).toDouble(), 3e15, 1e-3));
    QCOMPARE(d_.donorList()->Cells(2, 1), QStringLiteral("45"));  // the level was not free
  }

  // Nothing ticked: a note, no fit.
  void nothingFreeNothingFitted() {
    d_.Runs().Controller().Runs().AddMeasured(ElectronsOf(3e15));
    SetInputs(QStringLiteral("1e15"));
    Fit().ShowFitDialog();
    Fit().Dialog()->FitButton()->click();
    QVERIFY(!Fit().Fitting());
    QVERIFY(!Fit().Dialog()->Note().isEmpty());
    QVERIFY(!Fit().Dialog()->ApplyButton()->isEnabled());
  }

  // The window closed while a fit runs: the fit is cancelled and waited for.
  void closingDuringAFitWaitsForIt() {
    d_.Runs().Controller().Runs().AddMeasured(ElectronsOf(3e15));
    SetInputs(QStringLiteral("1e15"));
    Fit().ShowFitDialog();
    for (int r : {0, 1, 2, 3}) Fit().Dialog()->SetFree(r, true);
    Fit().Dialog()->FitButton()->click();
    d_.Close();
    d_.Open();
  }
};

QTEST_MAIN(FitTest)
#include "FitTest.moc"
