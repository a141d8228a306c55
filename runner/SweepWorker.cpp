#include "runner/SweepWorker.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>

#include "ui/MainWindow.h"
#include "core/physics/ConductionType.h"
#include "core/materials/MaterialTables.h"
#include "core/text/ResultFormat.h"
#include "core/text/NumberText.h"
#include "widgets/QtText.h"

namespace olvasti {

namespace {

// Cell texts of a list that the worker reads: density and level.
constexpr int kDensityColumn = 1;
constexpr int kLevelColumn = 2;

double FieldNumber(const QLineEdit* edit) { return StrToFloat(edit->text().toStdString()); }

// Reads a list from row 1 until the first row with both cells empty. A cell
// that is not a number (also the empty one of a half-filled row) throws
// NotANumberError; more entries than a run takes are refused.
std::vector<Impurity> ReadList(const TextGrid* grid, std::string_view tooMany) {
  std::vector<Impurity> list;
  for (int row = 1;; ++row) {
    const QString density = grid->Cells(kDensityColumn, row);
    const QString level = grid->Cells(kLevelColumn, row);
    if (density.isEmpty() && level.isEmpty()) break;
    if (static_cast<int>(list.size()) == kMaxImpurities) throw std::runtime_error(std::string(tooMany));
    list.push_back({StrToFloat(density.toStdString()), StrToFloat(level.toStdString())});
  }
  return list;
}

// The judgement's field texts, made once.
struct JudgementFields {
  QString PnType;
  QString MajorityCarrier;
};

const JudgementFields& FieldsOf(ConductionType type) {
  static const std::array<JudgementFields, 3> fields{{
      {Q(JudgementTexts(ConductionType::Intrinsic).PnType),
       Q(JudgementTexts(ConductionType::Intrinsic).MajorityCarrier)},
      {Q(JudgementTexts(ConductionType::NType).PnType),
       Q(JudgementTexts(ConductionType::NType).MajorityCarrier)},
      {Q(JudgementTexts(ConductionType::PType).PnType),
       Q(JudgementTexts(ConductionType::PType).MajorityCarrier)},
  }};
  return fields[static_cast<std::size_t>(type)];
}

void SetTextIfChanged(QLineEdit* edit, const QString& text) {
  if (edit->text() != text) edit->setText(text);
}

}  // namespace

// The window's side of the shared sweep loop. Runs on the worker thread.
class SweepWorker::Host {
 public:
  explicit Host(SweepWorker& worker) : w_(worker) {}

  // The index was read on the UI thread at the last visit.
  std::optional<SampleParams> MaterialRow() { return LookupMaterial(w_.materialIndex_); }

  bool HandOver(SweepPoint& point) {
    w_.Point = point.Point;
    w_.Synchronize([this, &point] { w_.HandOverPoint(point); });
    // The check point: false on abort, also when it ends a pause.
    return w_.CheckPause();
  }

  void ShowProgress(const SweepProgress& progress) {
    w_.StepCount = progress.StepCount;
    w_.dueProgress_ = progress;
  }

 private:
  SweepWorker& w_;
};

SweepWorker::SweepWorker(MainWindow& form) : form_(form) {
  Donors.reserve(kMaxImpurities);
  Acceptors.reserve(kMaxImpurities);
  donorTexts_.reserve(kMaxImpurities);
  acceptorTexts_.reserve(kMaxImpurities);
}

void SweepWorker::Execute() {
  try {
    Synchronize([this] { ReadInputs(); });
    Host host(*this);
    RunSweep(SweepInputs{Range, Sample, Donors, Acceptors}, host);
  } catch (...) {
    // The window goes back to Idle before the error box shows what stopped
    // the run (a list cell that is not a number names its text).
    Synchronize([this] { EndSteps(); });
    throw;
  }
  Synchronize([this] { EndSteps(); });
}

void SweepWorker::ReadInputs() {
  Range.Start = FieldNumber(form_.Edit5);
  Range.End = FieldNumber(form_.Edit6);
  Range.Step = FieldNumber(form_.Edit7);
  Sample.Eg0 = FieldNumber(form_.Edit9);
  Sample.Alpha = FieldNumber(form_.Edit10);
  Sample.Beta = FieldNumber(form_.Edit11);
  Sample.MeRatio = FieldNumber(form_.Edit12);
  Sample.MhRatio = FieldNumber(form_.Edit13);
  Sample.Mc = FieldNumber(form_.Edit14);

  for (int i = 0; i < kResultColumns; ++i) form_.StringGrid1->ClearRowAndColumn(i);
  RowCounter = 0;
  form_.Edit8->clear();
  for (SeriesChart* chart : {form_.Chart1, form_.Chart2, form_.Chart3, form_.Chart4}) chart->Clear();

  Donors = ReadList(form_.StringGrid2, kTooManyDonorsMessage);
  DonorCount = static_cast<int>(Donors.size());
  Acceptors = ReadList(form_.StringGrid3, kTooManyAcceptorsMessage);
  AcceptorCount = static_cast<int>(Acceptors.size());

  materialIndex_ = form_.ComboBox1->ItemIndex();
}

void SweepWorker::HandOverPoint(SweepPoint& point) {
  ShowDueProgress();

  // The density cells as they stand now, rows 1 to the counts of the start.
  donorTexts_.clear();
  for (int row = 1; row <= DonorCount; ++row)
    donorTexts_.push_back(form_.StringGrid2->Cells(kDensityColumn, row));
  acceptorTexts_.clear();
  for (int row = 1; row <= AcceptorCount; ++row)
    acceptorTexts_.push_back(form_.StringGrid3->Cells(kDensityColumn, row));
  const ConductionType type = point.Judge(donorTexts_, acceptorTexts_);
  if (type != ConductionType::Undecided) {
    const JudgementFields& fields = FieldsOf(type);
    SetTextIfChanged(form_.Edit8, fields.PnType);
    SetTextIfChanged(form_.Edit19, fields.MajorityCarrier);
  }

  form_.AppendPoint(*this);
  materialIndex_ = form_.ComboBox1->ItemIndex();
}

void SweepWorker::ShowDueProgress() {
  if (!dueProgress_) return;
  const SweepProgress p = *dueProgress_;
  dueProgress_.reset();
  static const QString running = Q(kStatusRunning);
  static const QString idle = Q(kStatusIdle);
  // A span raised to less than one kelvin gives 0; a Qt bar with an empty
  // range turns into a busy indicator, so it keeps a range of 1.
  form_.ProgressBar1->setMaximum(std::max(p.BarMax, 1));
  form_.ProgressBar1->setValue(p.BarPos);
  form_.StatusBar1->SetPanelText(running);
  form_.Label73->setText(QString::fromStdString(ProgressLabel(p)));  // "完 了" when complete
  if (p.Complete) {
    form_.ProgressBar1->setValue(0);
    form_.StatusBar1->SetPanelText(idle);
  }
}

void SweepWorker::EndSteps() {
  ShowDueProgress();
  form_.Button1->setEnabled(true);
  form_.Button2->setEnabled(true);
  form_.Button3->setEnabled(false);
  form_.Button4->setEnabled(false);
  form_.Button5->setEnabled(false);
  // A pause pressed after the last check point would otherwise outlive the
  // run and turn the next pause press into a resume.
  form_.PauseFlag = 0;
}

}  // namespace olvasti
