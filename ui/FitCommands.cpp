// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/FitCommands.h"

#include <QEvent>

#include "core/sweep/Run.h"
#include "runner/RunController.h"
#include "runner/WorkerEvents.h"
#include "ui/FieldInput.h"
#include "ui/ImpurityLists.h"
#include "ui/ResultView.h"
#include "ui/RunCommands.h"
#include "ui/SampleSelection.h"
#include "ui/ModelChoice.h"
#include "widgets/ChartStyles.h"
#include "widgets/DialogService.h"
#include "widgets/Translation.h"

namespace olvasti {

namespace {

constexpr std::string_view kHeavyDopingFitMessage = OLVASTI_TR_NOOP(
    "Olvasti", "高濃度効果を入れた計算にはドーピングを合わせられないので、オプションの高濃度効果を切ってから合わせてください。");
constexpr std::string_view kNoMeasuredMessage =
    OLVASTI_TR_NOOP("Olvasti", "合わせる測定データがないので、先に「測定データを開く…」で読み込んでください。");
constexpr std::string_view kNoSpeciesMessage =
    OLVASTI_TR_NOOP("Olvasti", "リストにドナーもアクセプタもないので、合わせるパラメータがありません。");
constexpr std::string_view kNothingFreeNote =
    OLVASTI_TR_NOOP("Olvasti", "自由にするパラメータにチェックを入れてください。");
constexpr std::string_view kListsChangedNote =
    OLVASTI_TR_NOOP("Olvasti", "リストの行が変わったので、自由にするパラメータを選び直してください。");
constexpr std::string_view kAppliedNote = OLVASTI_TR_NOOP("Olvasti", "合わせた値をリストに書きました。");
// %1 the species as the chart of ionised fractions names it: "P (ドナー1)".
constexpr std::string_view kDensityRow = OLVASTI_TR_NOOP("Olvasti", "%1 の密度 [cm^-3]");
constexpr std::string_view kLevelRow = OLVASTI_TR_NOOP("Olvasti", "%1 の準位 [meV]");

// Posted by the fit's thread when its result is in ended_.
const QEvent::Type kFitEndedEvent = static_cast<QEvent::Type>(QEvent::registerEventType());

}  // namespace

FitCommands::FitCommands(QWidget* window, RunCommands& runs, SampleSelection& selection, ImpurityLists& lists,
                         const ModelChoice& model, const ResultView& results)
    : window_(window),
      runs_(runs),
      selection_(selection),
      lists_(lists),
      model_(model),
      results_(results) {}

FitCommands::~FitCommands() {
  cancel_ = true;
  if (thread_.joinable()) thread_.join();
}

bool FitCommands::event(QEvent* e) {
  // Before the event is read: any event may be the one the thread made.
  TakeFromWorker(e);
  if (e->type() != kFitEndedEvent) return QObject::event(e);
  std::optional<FitResult> result;
  {
    const std::lock_guard<std::mutex> lock(endedMutex_);
    result.swap(ended_);
  }
  if (result) ShowFitResult(*result);
  return true;
}

FitRequest FitCommands::ReadRequest() const {
  selection_.ReadSampleDetails();
  FitRequest request;
  // As a run: the chosen material's row, else the detail fields.
  const std::optional<SampleMaterial> chosen = selection_.ChosenMaterial();
  request.Sample = chosen ? chosen->Sample : selection_.CurrentSample();
  request.MobilityMaterial = MobilityMaterial(RunSample{0, chosen, request.Sample}, runs_.RecordOfInputs().SampleName);
  request.Donors = lists_.ReadForRun(ImpurityKind::Donor);
  request.Acceptors = lists_.ReadForRun(ImpurityKind::Acceptor);
  request.CarrierStatistics = model_.Current();
  request.HallFactor = results_.Transport().HallFactor();
  return request;
}

std::vector<FitParameterRow> FitCommands::ParameterRows(const FitRequest& request) const {
  std::vector<FitParameterRow> rows;
  for (const bool donor : {true, false}) {
    const std::vector<Impurity>& list = donor ? request.Donors : request.Acceptors;
    const ImpurityKind kind = donor ? ImpurityKind::Donor : ImpurityKind::Acceptor;
    const std::vector<QString> names = lists_.SpeciesNames(kind, static_cast<int>(list.size()));
    for (std::size_t i = 0; i < list.size(); ++i) {
      const std::string species = SpeciesCurveName(donor, static_cast<int>(i) + 1, names[i]).toStdString();
      rows.push_back({Tr(Message{kDensityRow, {Verbatim(species)}}), list[i].Density,
                      {donor, i, FreeParameter::Kind::Density}});
      rows.push_back({Tr(Message{kLevelRow, {Verbatim(species)}}), list[i].Level, {donor, i, FreeParameter::Kind::Level}});
    }
  }
  return rows;
}

void FitCommands::ShowFitDialog() {
  // The fit moves the typed densities and levels, which lowered levels and a
  // narrowing set from the densities would not follow (refused on purpose).
  if (model_.Doping() != HeavyDoping{}) {
    Dialogs().ShowMessage(Tr(kHeavyDopingFitMessage));
    return;
  }
  const std::vector<MeasuredSet>& sets = runs_.Controller().Runs().Measured();
  if (sets.empty()) {
    Dialogs().ShowMessage(Tr(kNoMeasuredMessage));
    return;
  }
  const FitRequest request = ReadRequest();
  if (request.Donors.empty() && request.Acceptors.empty()) {
    Dialogs().ShowMessage(Tr(kNoSpeciesMessage));
    return;
  }
  if (!dialog_) {
    dialog_ = new FitDialog(window_);
    connect(dialog_, &FitDialog::FitRequested, this, [this] { Guarded([this] { StartFit(); }); });
    connect(dialog_, &FitDialog::CancelRequested, this, &FitCommands::CancelFit);
    connect(dialog_, &FitDialog::ApplyRequested, this, &FitCommands::ApplyFit);
  }
  std::vector<QString> names;
  for (const MeasuredSet& set : sets) names.push_back(QString::fromStdString(set.Name));
  dialog_->SetMeasuredSets(names);
  if (!Fitting()) {
    dialog_->SetParameters(ParameterRows(request));
    result_.reset();
  }
  dialog_->show();
  dialog_->raise();
}

void FitCommands::StartFit() {
  if (Fitting() || !dialog_) return;
  const std::vector<MeasuredSet>& sets = runs_.Controller().Runs().Measured();
  const int chosen = dialog_->ChosenSet();
  if (chosen < 0 || chosen >= static_cast<int>(sets.size())) {
    dialog_->ShowNote(Tr(kNoMeasuredMessage));
    return;
  }
  FitRequest request = ReadRequest();
  const std::vector<FitParameterRow> rows = ParameterRows(request);
  if (rows.size() != dialog_->Parameters().size()) {
    dialog_->SetParameters(rows);
    dialog_->ShowNote(Tr(kListsChangedNote));
    return;
  }
  request.Free = dialog_->FreeParameters();
  if (request.Free.empty()) {
    dialog_->ShowNote(Tr(kNothingFreeNote));
    return;
  }
  fitted_ = request.Free;
  result_.reset();
  cancel_ = false;
  dialog_->ShowRunning(true);
  // The worker owns copies of its inputs; its result comes back with an
  // event to this object, which waits for the thread when it goes first.
  thread_ = std::thread([this, request, set = sets[static_cast<std::size_t>(chosen)]] {
    FitResult result = FitDoping(request, set, &cancel_);
    {
      const std::lock_guard<std::mutex> lock(endedMutex_);
      ended_ = std::move(result);
    }
    PostFromWorker(this, kFitEndedEvent);
  });
}

void FitCommands::CancelFit() { cancel_ = true; }

void FitCommands::ShowFitResult(const FitResult& result) {
  // It has posted its result: only its return is left.
  if (thread_.joinable()) thread_.join();
  result_ = result;
  if (dialog_) {
    dialog_->ShowRunning(false);
    dialog_->ShowResult(result, fitted_);
  }
  emit FitEnded();
}

void FitCommands::ApplyFit() {
  if (!result_ || result_->Outcome != FitResult::Status::Converged || result_->Values.size() != fitted_.size()) return;
  for (std::size_t i = 0; i < fitted_.size(); ++i) {
    const FreeParameter& p = fitted_[i];
    lists_.WriteValue(p.Donor ? ImpurityKind::Donor : ImpurityKind::Acceptor, static_cast<int>(p.Row) + 1,
                      p.What == FreeParameter::Kind::Density, result_->Values[i]);
  }
  if (dialog_) dialog_->ShowNote(Tr(kAppliedNote));
}

}  // namespace olvasti
