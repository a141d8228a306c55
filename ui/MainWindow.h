#pragma once
// The main window. It owns every input: its controls and the working values
// below. Its handlers are spread over the folders of their subsystems:
//   app/Unit1.cpp            construction, layout, exit, dialogs, file drop
//   params/Selection.cpp     sample, species and mode selection
//   params/ImpurityLists.cpp add and delete of list rows
//   params/Defaults.cpp      "デフォルト値" and "デフォルト"
//   run/RunController.cpp    start, clear, abort, pause, resume
//   run/ResultDisplay.cpp    AppendPoint
//   run/ResultExport.cpp     the kept results, CSV and image export, band picture switch
//   resultfile/SaveOpen.cpp  Save and Open

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>

#include <functional>
#include <vector>

#include "core/physics/Model.h"
#include "core/text/ResultFormat.h"
#include "widgets/SeriesChart.h"
#include "widgets/Controls.h"
#include "widgets/TextGrid.h"

namespace olvasti {

class SweepWorker;
class BandLinesOverlay;
class AboutDialog;
class UsageDialog;

class MainWindow : public QMainWindow {
  Q_OBJECT
 public:
  explicit MainWindow(QWidget* parent = nullptr);
  ~MainWindow() override;

  // ---- working values
  SampleParams CurrentSample{};
  SweepRange CurrentRange{};
  int DonorRows = 0;
  int AcceptorRows = 0;
  int DefaultsPressCount = 0;
  SweepWorker* CurrentWorker = nullptr;  // cleared when the worker ends
  int PauseFlag = 0;

  // ---- top level
  QTabWidget* PageControl1 = nullptr;
  QWidget* TabSheet1 = nullptr;
  QWidget* TabSheet2 = nullptr;
  QWidget* TabSheet3 = nullptr;
  QWidget* TabSheet4 = nullptr;
  QWidget* TabSheet5 = nullptr;
  QWidget* TabSheet6 = nullptr;
  RadioGroupBox* RadioGroup1 = nullptr;
  QGroupBox* GroupBox1 = nullptr;
  QPushButton* Button1 = nullptr;
  QPushButton* Button2 = nullptr;
  QGroupBox* GroupBox2 = nullptr;
  QPushButton* Button3 = nullptr;
  QPushButton* Button4 = nullptr;
  QPushButton* Button5 = nullptr;
  QGroupBox* GroupBox3 = nullptr;
  QGroupBox* GroupBox4 = nullptr;
  QGroupBox* GroupBox5 = nullptr;
  QGroupBox* GroupBox6 = nullptr;
  PanelStatusBar* StatusBar1 = nullptr;

  // ---- temperature range
  QLineEdit* Edit5 = nullptr;
  QLineEdit* Edit6 = nullptr;
  QLineEdit* Edit7 = nullptr;

  // ---- sample selection
  EditableCombo* ComboBox1 = nullptr;
  QCheckBox* CheckBox1 = nullptr;
  QLabel* Label71 = nullptr;
  EditableCombo* ComboBox2 = nullptr;
  QLabel* Label72 = nullptr;
  EditableCombo* ComboBox3 = nullptr;
  QCheckBox* CheckBox2 = nullptr;

  // ---- impurity entry
  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* Label3 = nullptr;
  QLabel* Label4 = nullptr;
  QLabel* Label5 = nullptr;
  QLabel* Label6 = nullptr;
  QLabel* Label7 = nullptr;
  QLabel* Label8 = nullptr;
  QLineEdit* Edit1 = nullptr;
  QLineEdit* Edit2 = nullptr;
  QLineEdit* Edit3 = nullptr;
  QLineEdit* Edit4 = nullptr;

  // ---- sample details
  QLineEdit* Edit9 = nullptr;
  QLineEdit* Edit10 = nullptr;
  QLineEdit* Edit11 = nullptr;
  QLineEdit* Edit12 = nullptr;
  QLineEdit* Edit13 = nullptr;
  QLineEdit* Edit14 = nullptr;

  // ---- progress and results
  QLabel* Label73 = nullptr;
  QProgressBar* ProgressBar1 = nullptr;
  SeriesChart* Chart1 = nullptr;
  SeriesChart* Chart2 = nullptr;
  SeriesChart* Chart3 = nullptr;
  SeriesChart* Chart4 = nullptr;
  TextGrid* StringGrid1 = nullptr;
  QFrame* Panel1 = nullptr;
  QLabel* Label15 = nullptr;
  QLineEdit* Edit8 = nullptr;
  QLabel* Label76 = nullptr;
  QLineEdit* Edit19 = nullptr;
  BandLinesOverlay* BandLines3 = nullptr;  // over Chart3, owned by it
  QCheckBox* CheckBox3 = nullptr;    // shows BandLines3; under Chart3

  // ---- impurity lists
  QLabel* Label74 = nullptr;
  QPushButton* Button6 = nullptr;
  QPushButton* Button8 = nullptr;
  TextGrid* StringGrid2 = nullptr;
  QLabel* Label75 = nullptr;
  QPushButton* Button7 = nullptr;
  QPushButton* Button9 = nullptr;
  TextGrid* StringGrid3 = nullptr;

  // ---- menu
  QMenu* File1 = nullptr;
  QAction* Save1 = nullptr;
  QAction* Open1 = nullptr;
  QAction* Exit1 = nullptr;
  QMenu* N1 = nullptr;
  QAction* N2 = nullptr;
  QAction* N4 = nullptr;
  QMenu* Help1 = nullptr;
  QAction* N3 = nullptr;
  QAction* Tutorial1 = nullptr;
  QMenu* Export1 = nullptr;
  QAction* ExportCsv1 = nullptr;
  QAction* ExportImage1 = nullptr;

  AboutDialog* AboutBox = nullptr;
  UsageDialog* PagesDlg = nullptr;
  QString SaveDialog1FileName;  // the dialogs offer the last name again
  QString OpenDialog1FileName;
  // Filter of SaveDialog1 and OpenDialog1 ("text|patterns"); its pattern
  // also gives the default extension.
  static constexpr const char* kResultFileFilter = "np(*.n_p)|*.n_p";

  // ---- selection (params/Selection.cpp)
  void ComboBox1Change(QObject* Sender = nullptr);
  void ComboBox2Change(QObject* Sender = nullptr);
  void ComboBox3Change(QObject* Sender = nullptr);
  void CheckBox1Click(QObject* Sender = nullptr);
  void RadioGroup1Click(QObject* Sender = nullptr);
  void ApplyMaterial();
  void ShowSampleDetails();
  void ApplyModeEnabling();

  // ---- impurity lists (params/ImpurityLists.cpp)
  void AddDonor();
  void AddAcceptor();
  void DeleteDonor();
  void DeleteAcceptor();
  void Button6Click(QObject* = nullptr) { AddDonor(); }
  void Button7Click(QObject* = nullptr) { AddAcceptor(); }
  void Button8Click(QObject* = nullptr) { DeleteDonor(); }
  void Button9Click(QObject* = nullptr) { DeleteAcceptor(); }

  // ---- shared by the commands that empty a list (params/ImpurityLists.cpp)
  // Empties every cell of a list, title row and rows beyond the shown ones
  // included, and gives it its starting row count again. The row counter
  // (DonorRows, AcceptorRows) is the caller's to reset.
  void ClearImpurityList(TextGrid* grid);

  // ---- defaults (params/Defaults.cpp)
  void N2Click(QObject* Sender = nullptr);
  void N4Click(QObject* Sender = nullptr);

  // ---- run controller (run/RunController.cpp)
  void Button1Click(QObject* Sender = nullptr);
  void Button2Click(QObject* Sender = nullptr);
  void Button3Click(QObject* Sender = nullptr);
  void Button4Click(QObject* Sender = nullptr);
  void Button5Click(QObject* Sender = nullptr);

  // ---- result display (run/ResultDisplay.cpp)
  void AppendPoint(SweepWorker& worker);

  // ---- run state shared with the other commands (run/RunController.cpp)
  // Stops a running worker and waits until it has ended, running a hand-over
  // it may be waiting in (so the UI thread never deadlocks); PauseFlag
  // becomes 0. The start request calls it once its checks have passed;
  // "デフォルト" and Open call it before they empty anything; closing the
  // window calls it before any control goes away.
  void StopRun();
  // A worker exists whose body has not returned yet.
  bool RunInProgress() const;
  // Test seam: runs on the UI thread at the end of every AppendPoint.
  std::function<void()> AfterAppendPoint;

  // ---- kept results and export (run/ResultExport.cpp)
  // Every point shown since the charts were last emptied, for export.
  std::vector<ResultRecord> LastResults;
  // Part of AppendPoint: keeps the point and adds it to the band picture.
  void KeepPoint(const SweepWorker& worker, const ShownPoint& shown, double x);
  void ExportCsv1Click(QObject* Sender = nullptr);
  void ExportImage1Click(QObject* Sender = nullptr);
  void CheckBox3Click(QObject* Sender = nullptr);
  QString ExportCsvFileName;  // the dialogs offer the last name again
  QString ExportImageFileName;

  // ---- result file (resultfile/SaveOpen.cpp)
  void Save1Click(QObject* Sender = nullptr);
  void Open1Click(QObject* Sender = nullptr);

  // ---- shell (app/Unit1.cpp)
  void Exit1Click(QObject* Sender = nullptr);
  void N3Click(QObject* Sender = nullptr);
  void Tutorial1Click(QObject* Sender = nullptr);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  // Run before the controls are destroyed (close and destruction); defined
  // with the run controller (run/RunController.cpp).
  void StopWorkerForClose();
};

}  // namespace olvasti
