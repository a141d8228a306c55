// SPDX-License-Identifier: GPL-3.0-or-later
// The kept runs' dialog: a row a run as the list holds it, and each of the
// user's actions reported by the run's index, the list itself untouched
// until the owner changes it and calls Refresh.

#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QToolButton>
#include <QtTest>

#include <vector>

#include "widgets/KeptRunsDialog.h"
#include "widgets/RunColours.h"

using namespace olvasti;

namespace {

std::vector<Run> TwoRuns() {
  std::vector<Run> runs(2);
  runs[0].Name = "Si P 1e15 (MB)";
  runs[0].ColourSlot = 0;
  runs[1].Name = "Ge B 1e16 (FD)";
  runs[1].ColourSlot = 5;
  runs[1].Visible = false;
  return runs;
}

}  // namespace

class KeptRunsDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void rowsShowTheRuns() {
    const std::vector<Run> runs = TwoRuns();
    KeptRunsDialog dialog(runs);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("残した結果"));
    QVERIFY(dialog.isSizeGripEnabled());
    QTableWidget* table = dialog.Table();
    QCOMPARE(table->rowCount(), 2);
    QCOMPARE(table->item(0, KeptRunsDialog::kNameColumn)->text(), QStringLiteral("Si P 1e15 (MB)"));
    QCOMPARE(table->item(0, KeptRunsDialog::kShownColumn)->checkState(), Qt::Checked);
    QCOMPARE(table->item(1, KeptRunsDialog::kShownColumn)->checkState(), Qt::Unchecked);
    QCOMPARE(dialog.RemoveButton(1)->text(), QStringLiteral("削除"));
    QCOMPARE(dialog.RestoreButton(1)->text(), QStringLiteral("入力に戻す"));
    QCOMPARE(dialog.RemoveAllButton()->text(), QStringLiteral("すべて削除"));
    QVERIFY(dialog.EmptyNote()->isHidden());
  }

  // Each action is a signal by index; the runs stay as they were.
  void actionsAreReportedByIndex() {
    const std::vector<Run> runs = TwoRuns();
    KeptRunsDialog dialog(runs);
    QSignalSpy visible(&dialog, &KeptRunsDialog::VisibleChanged);
    QSignalSpy renamed(&dialog, &KeptRunsDialog::Renamed);
    QSignalSpy colour(&dialog, &KeptRunsDialog::ColourChanged);
    QSignalSpy removed(&dialog, &KeptRunsDialog::Removed);
    QSignalSpy restore(&dialog, &KeptRunsDialog::RestoreRequested);
    QSignalSpy removeAll(&dialog, &KeptRunsDialog::RemoveAllRequested);
    QTableWidget* table = dialog.Table();

    table->item(1, KeptRunsDialog::kShownColumn)->setCheckState(Qt::Checked);
    QCOMPARE(visible.size(), 1);
    QCOMPARE(visible[0], (QVariantList{1, true}));

    table->item(0, KeptRunsDialog::kNameColumn)->setText(QStringLiteral("  焼鈍前 "));
    QCOMPARE(renamed.size(), 1);
    QCOMPARE(renamed[0], (QVariantList{0, QStringLiteral("焼鈍前")}));
    // An emptied name is refused: the old one shows again, nothing reported.
    table->item(1, KeptRunsDialog::kNameColumn)->setText(QStringLiteral(" "));
    QCOMPARE(renamed.size(), 1);
    QCOMPARE(table->item(1, KeptRunsDialog::kNameColumn)->text(), QStringLiteral("Ge B 1e16 (FD)"));

    // The colour menu offers the palette, the run's own checked.
    QMenu* menu = dialog.ColourButton(1)->menu();
    QCOMPARE(menu->actions().size(), kChosenRunColours);
    QVERIFY(menu->actions()[5]->isChecked());
    menu->actions()[7]->trigger();
    QCOMPARE(colour.size(), 1);
    QCOMPARE(colour[0], (QVariantList{1, 7}));

    dialog.RemoveButton(1)->click();
    QCOMPARE(removed.size(), 1);
    QCOMPARE(removed[0].at(0).toInt(), 1);
    dialog.RestoreButton(0)->click();
    QCOMPARE(restore.size(), 1);
    QCOMPARE(restore[0].at(0).toInt(), 0);
    dialog.RemoveAllButton()->click();
    QCOMPARE(removeAll.size(), 1);
    QCOMPARE(runs[0].Name, std::string("Si P 1e15 (MB)"));
  }

  // Refresh shows the runs as the owner changed them; with none, a note
  // and no "すべて削除"; a slot beyond the palette is offered as well.
  void refreshFollowsTheRuns() {
    std::vector<Run> runs = TwoRuns();
    KeptRunsDialog dialog(runs);
    QSignalSpy visible(&dialog, &KeptRunsDialog::VisibleChanged);
    runs.erase(runs.begin());
    runs[0].ColourSlot = 20;
    dialog.Refresh();
    QCOMPARE(visible.size(), 0);  // Refresh reports nothing
    QCOMPARE(dialog.Table()->rowCount(), 1);
    QCOMPARE(dialog.Table()->item(0, KeptRunsDialog::kNameColumn)->text(), QStringLiteral("Ge B 1e16 (FD)"));
    QMenu* menu = dialog.ColourButton(0)->menu();
    QCOMPARE(menu->actions().size(), kChosenRunColours + 1);
    QVERIFY(menu->actions().back()->isChecked());
    runs.clear();
    dialog.Refresh();
    QCOMPARE(dialog.Table()->rowCount(), 0);
    QVERIFY(!dialog.EmptyNote()->isHidden());
    QVERIFY(!dialog.RemoveAllButton()->isEnabled());
  }

  // Measured sets follow the runs, marked as measured, their name fixed
  // and nothing to restore; their actions are reported by the set's index.
  void measuredSetsFollowTheRuns() {
    const std::vector<Run> runs = TwoRuns();
    std::vector<MeasuredSet> measured(1);
    measured[0].Name = "hall-300K";
    measured[0].ColourSlot = 2;
    KeptRunsDialog dialog(runs, measured);
    QTableWidget* table = dialog.Table();
    QCOMPARE(table->rowCount(), 3);
    const int row = dialog.MeasuredRow(0);
    QCOMPARE(row, 2);
    QTableWidgetItem* name = table->item(row, KeptRunsDialog::kNameColumn);
    QCOMPARE(name->text(), QStringLiteral("hall-300K（測定）"));
    QVERIFY(!(name->flags() & Qt::ItemIsEditable));
    QVERIFY(!dialog.RestoreButton(row)->isEnabled());
    QVERIFY(dialog.RemoveButton(row)->isEnabled());

    QSignalSpy visible(&dialog, &KeptRunsDialog::VisibleChanged);
    QSignalSpy measuredVisible(&dialog, &KeptRunsDialog::MeasuredVisibleChanged);
    QSignalSpy removed(&dialog, &KeptRunsDialog::Removed);
    QSignalSpy measuredRemoved(&dialog, &KeptRunsDialog::MeasuredRemoved);
    table->item(row, KeptRunsDialog::kShownColumn)->setCheckState(Qt::Unchecked);
    QCOMPARE(measuredVisible.size(), 1);
    QCOMPARE(measuredVisible[0], (QVariantList{0, false}));
    QVERIFY(visible.isEmpty());
    dialog.RemoveButton(row)->click();
    QCOMPARE(measuredRemoved.size(), 1);
    QCOMPARE(measuredRemoved[0], QVariantList{0});
    QVERIFY(removed.isEmpty());

    // Only measured sets: the note stays hidden, すべて削除 enabled.
    const std::vector<Run> none;
    KeptRunsDialog onlyMeasured(none, measured);
    QVERIFY(onlyMeasured.EmptyNote()->isHidden());
    QVERIFY(onlyMeasured.RemoveAllButton()->isEnabled());
  }
};

QTEST_MAIN(KeptRunsDialogTest)
#include "KeptRunsDialogTest.moc"
