#pragma once
// Helpers of the run tests: a window with scripted dialogs, the worked case
// written into the lists, the button patterns, and what the display shows at
// each point.

#include <QtTest>

#include <array>
#include <memory>
#include <vector>

#include "ui/MainWindow.h"
#include "runner/SweepWorker.h"
#include "core/materials/MaterialTables.h"
#include "widgets/DialogService.h"

// Waits, with the event loop running, until the run's worker has ended.
#define OLVASTI_WAIT_RUN_END(form) \
  QTRY_VERIFY_WITH_TIMEOUT((form)->CurrentWorker == nullptr, 60000)

namespace olvasti::test {

enum class TPattern { Idle, Running, Paused, Other };

inline TPattern ButtonPattern(const MainWindow& f) {
  const std::array<bool, 5> on{f.Button1->isEnabled(), f.Button2->isEnabled(),
                               f.Button3->isEnabled(), f.Button4->isEnabled(),
                               f.Button5->isEnabled()};
  if (on == std::array<bool, 5>{true, true, false, false, false}) return TPattern::Idle;
  if (on == std::array<bool, 5>{false, false, true, true, false}) return TPattern::Running;
  if (on == std::array<bool, 5>{false, false, true, true, true}) return TPattern::Paused;
  return TPattern::Other;
}

inline QString PatternName(TPattern p) {
  switch (p) {
    case TPattern::Idle: return QStringLiteral("Idle");
    case TPattern::Running: return QStringLiteral("Running");
    case TPattern::Paused: return QStringLiteral("Paused");
    case TPattern::Other: break;
  }
  return QStringLiteral("Other");
}

inline void WriteListRow(TextGrid* grid, int row, const QString& name, const QString& density,
                         const QString& level) {
  if (grid->RowCount() <= row) grid->SetRowCount(row + 1);
  grid->SetCells(0, row, name);
  grid->SetCells(1, row, density);
  grid->SetCells(2, row, level);
}

inline void SetRange(MainWindow& f, const QString& start, const QString& end, const QString& step) {
  f.Edit5->setText(start);
  f.Edit6->setText(end);
  f.Edit7->setText(step);
}

// Silicon with one antimony donor of 1e16 and one boron acceptor of 1e10,
// the lists as the add operations leave them.
inline void SetUpWorkedCase(MainWindow& f) {
  f.ComboBox1->SetItemIndex(int(Material::Si));
  f.ComboBox1Change();
  WriteListRow(f.StringGrid2, 1, QStringLiteral("Sb"), QStringLiteral("1e16"), QStringLiteral("39"));
  WriteListRow(f.StringGrid3, 1, QStringLiteral("B"), QStringLiteral("1e10"), QStringLiteral("45"));
  f.DonorRows = 1;
  f.AcceptorRows = 1;
}

inline const std::vector<Impurity> kWorkedDonors{{1e16, 39}};
inline const std::vector<Impurity> kWorkedAcceptors{{1e10, 45}};

// The start request as the button runs it: an escaping error goes to the
// error box.
inline void Start(MainWindow& f) {
  Guarded([&f] { f.Button1Click(); });
}

// What the window shows when a point has just been appended.
struct TShot {
  int Points = 0;  // on Chart1
  QString Label;
  QString Status;
  int BarValue = 0;
  int BarMax = 0;
  QString PnType;
  QString Carrier;
  TPattern Pattern = TPattern::Other;
};

inline TShot Shoot(const MainWindow& f) {
  return {f.Chart1->PointCount(), f.Label73->text(), f.StatusBar1->PanelText(),
          f.ProgressBar1->value(), f.ProgressBar1->maximum(), f.Edit8->text(), f.Edit19->text(),
          ButtonPattern(f)};
}

struct TRunFixture {
  std::unique_ptr<ScriptedDialogs> Dialogs;
  std::unique_ptr<MainWindow> Form;
  std::vector<TShot> Shots;
  // Runs inside the hand-over of point `Shots.size()` (1 for the first), after
  // its shot was taken.
  std::function<void(int)> AtPoint;

  void Open() {
    Dialogs = std::make_unique<ScriptedDialogs>();
    SetDialogService(Dialogs.get());
    Form = std::make_unique<MainWindow>();
    Form->show();
    Shots.clear();
    AtPoint = nullptr;
    Form->AfterAppendPoint = [this] {
      Shots.push_back(Shoot(*Form));
      if (AtPoint) AtPoint(static_cast<int>(Shots.size()));
    };
  }

  void Close() {
    Form.reset();
    SetDialogService(nullptr);
    Dialogs.reset();
  }
};

}  // namespace olvasti::test
