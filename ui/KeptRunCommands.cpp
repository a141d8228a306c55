// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/KeptRunCommands.h"

#include <QDir>
#include <QFileInfo>

#include "core/measured/MeasuredData.h"
#include "core/sweep/RangeCheck.h"
#include "core/text/FixedTexts.h"
#include "runner/BackgroundRuns.h"
#include "ui/FileCommands.h"
#include "ui/ResultView.h"
#include "ui/RunCommands.h"
#include "widgets/DialogService.h"
#include "widgets/KeptRunsDialog.h"
#include "widgets/QtText.h"
#include "widgets/Translation.h"

namespace olvasti {

namespace {

constexpr std::string_view kNothingToKeepMessage =
    OLVASTI_TR_NOOP("Olvasti", "残す結果がありません。先に計算してください。");
constexpr std::string_view kTooManyKeptMessage =
    OLVASTI_TR_NOOP("Olvasti", "残せる結果は %1 件までなので、残した結果を削除してからにしてください。");
constexpr std::string_view kRemoveAllQuestion = OLVASTI_TR_NOOP("Olvasti", "残した結果をすべて削除しますか？");
constexpr std::string_view kRemoveAllWithMeasuredQuestion =
    OLVASTI_TR_NOOP("Olvasti", "残した結果と測定データをすべて削除しますか？");
// File types "text|patterns|...": the tables the measured data come in.
constexpr std::string_view kMeasuredFileFilter = OLVASTI_TR_NOOP(
    "Olvasti", "測定データ(*.csv *.txt *.dat *.tsv)|*.csv;*.txt;*.dat;*.tsv|すべてのファイル(*)|*");
constexpr std::string_view kTooManyMeasuredMessage =
    OLVASTI_TR_NOOP("Olvasti", "測定データは %1 件までしか開けないので、%2 は開きませんでした。");
constexpr std::string_view kRemoveAllCaption = OLVASTI_TR_NOOP("Olvasti", "残した結果の削除");
constexpr std::string_view kComparisonLabel = OLVASTI_TR_NOOP("Olvasti", "比較用に計算しています…");
constexpr std::string_view kComparisonCaption = OLVASTI_TR_NOOP("Olvasti", "比較用に開く");
constexpr std::string_view kOverPointLimitMessage = OLVASTI_TR_NOOP(
    "Olvasti", "%1 は残した結果と合わせると点の上限 %2 を超えるので、残しませんでした。");
// The progress dialog's bar: whole per cent of every file together.
constexpr int kProgressSteps = 100;

Message Count(std::string_view text, double count) { return Message{text, {Verbatim(CountText(count))}}; }

}  // namespace

KeptRunCommands::KeptRunCommands(QWidget* window, RunCommands& runs, ResultView& results,
                                 FileCommands& files)
    : window_(window), runs_(runs), results_(results), files_(files) {
  // A run request may remove every kept run to make room for its points.
  connect(&runs_.Controller(), &RunController::KeptRunsChanged, this, [this] { KeptRunsChanged(); });
}

KeptRunCommands::~KeptRunCommands() {
  // The comparison's signals reach this object: they stop before it goes.
  comparison_.reset();
}

RunStore& KeptRunCommands::Store() { return runs_.Controller().Runs(); }

void KeptRunCommands::KeptRunsChanged() {
  // The dialog's rows are indexes into the store: they follow first.
  if (dialog_) dialog_->Refresh();
  results_.KeptRunsChanged();
}

void KeptRunCommands::KeepCurrentRun() {
  if (Store().Current().Empty()) {
    Dialogs().ShowMessage(Tr(kNothingToKeepMessage));
    return;
  }
  if (!Store().KeepCurrent()) {
    Dialogs().ShowMessage(Tr(Count(kTooManyKeptMessage, RunStore::kMostKept)));
    return;
  }
  KeptRunsChanged();
}

void KeptRunCommands::ShowKeptRuns() {
  if (!dialog_) {
    dialog_ = new KeptRunsDialog(Store().Kept(), Store().Measured(), window_);
    dialog_->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog_, &KeptRunsDialog::VisibleChanged, this, [this](int run, bool visible) {
      Store().SetVisible(static_cast<std::size_t>(run), visible);
      KeptRunsChanged();
    });
    connect(dialog_, &KeptRunsDialog::Renamed, this, [this](int run, const QString& name) {
      Store().Rename(static_cast<std::size_t>(run), name.toStdString());
      KeptRunsChanged();
    });
    connect(dialog_, &KeptRunsDialog::ColourChanged, this, [this](int run, int slot) {
      Store().SetColourSlot(static_cast<std::size_t>(run), slot);
      KeptRunsChanged();
    });
    connect(dialog_, &KeptRunsDialog::Removed, this, [this](int run) {
      Store().RemoveKept(static_cast<std::size_t>(run));
      KeptRunsChanged();
    });
    connect(dialog_, &KeptRunsDialog::RemoveAllRequested, this, [this] { RemoveAllKeptRuns(); });
    connect(dialog_, &KeptRunsDialog::RestoreRequested, this, [this](int run) { RestoreInputs(run); });
    connect(dialog_, &KeptRunsDialog::MeasuredVisibleChanged, this, [this](int set, bool visible) {
      Store().SetMeasuredVisible(static_cast<std::size_t>(set), visible);
      KeptRunsChanged();
    });
    connect(dialog_, &KeptRunsDialog::MeasuredColourChanged, this, [this](int set, int slot) {
      Store().SetMeasuredColourSlot(static_cast<std::size_t>(set), slot);
      KeptRunsChanged();
    });
    connect(dialog_, &KeptRunsDialog::MeasuredRemoved, this, [this](int set) {
      Store().RemoveMeasured(static_cast<std::size_t>(set));
      KeptRunsChanged();
    });
  }
  dialog_->Refresh();
  dialog_->show();
  dialog_->raise();
  dialog_->activateWindow();
}

void KeptRunCommands::RemoveAllKeptRuns() {
  const bool measured = !Store().Measured().empty();
  if (Store().Kept().empty() && !measured) return;
  const std::string_view question = measured ? kRemoveAllWithMeasuredQuestion : kRemoveAllQuestion;
  if (Dialogs().MessageBox(window_, Tr(question), Tr(kRemoveAllCaption), MessageButtons::YesNo) != MessageResult::Yes)
    return;
  Store().RemoveAllKept();
  Store().RemoveAllMeasured();
  KeptRunsChanged();
}

void KeptRunCommands::RestoreInputs(int run) {
  // A copy: putting the inputs back may change the store.
  const CalculationInputs record = Store().KeptAt(static_cast<std::size_t>(run)).Record;
  files_.ShowInputs(record);
}

void KeptRunCommands::OpenForComparison() {
  const std::optional<QStringList> paths =
      Dialogs().GetOpenFileNames(window_, Tr(kResultFileFilter), QString());
  if (!paths || paths->isEmpty()) return;
  CompareFiles(*paths);
}

void KeptRunCommands::OpenMeasuredData() {
  const std::optional<QStringList> paths =
      Dialogs().GetOpenFileNames(window_, Tr(kMeasuredFileFilter), QString());
  if (!paths || paths->isEmpty()) return;
  AddMeasuredFiles(*paths);
}

void KeptRunCommands::AddMeasuredFiles(const QStringList& paths) {
  QStringList refused;
  bool added = false;
  for (const QString& path : paths) {
    std::variant<MeasuredSet, Message> read = ReadMeasuredFile(path.toStdString());
    if (const Message* message = std::get_if<Message>(&read)) {
      refused << Tr(*message);
      continue;
    }
    if (!Store().AddMeasured(std::move(std::get<MeasuredSet>(read)))) {
      refused << Tr(Message{kTooManyMeasuredMessage,
                            {Verbatim(CountText(RunStore::kMostKept)), Verbatim(QFileInfo(path).fileName().toStdString())}});
      continue;
    }
    added = true;
  }
  if (added) KeptRunsChanged();
  if (!refused.isEmpty()) Dialogs().ShowMessage(refused.join(u'\n'));
}

void KeptRunCommands::CompareFiles(const QStringList& paths) {
  comparison_.reset();
  comparisonFailures_.clear();
  comparison_ = std::make_unique<BackgroundRuns>(paths);
  if (!progress_) {
    progress_ = new QProgressDialog(Tr(kComparisonLabel), Tr(kStatusAborted), 0, kProgressSteps, window_);
    progress_->setWindowTitle(Tr(kComparisonCaption));
    progress_->setAutoClose(false);
    progress_->setAutoReset(false);
    progress_->setMinimumDuration(0);
    connect(progress_, &QProgressDialog::canceled, this, [this] {
      if (comparison_) comparison_->Cancel();
    });
  }
  progress_->setValue(0);
  progress_->show();

  connect(comparison_.get(), &BackgroundRuns::RunReady, this, [this](const Run& run) {
    const std::size_t points = Store().KeptPoints() + Store().Current().Points.size() + run.Points.size();
    if (static_cast<double>(points) > kMaxSweepPoints) {
      comparisonFailures_ << Tr(Message{kOverPointLimitMessage, {Verbatim(run.Name), Verbatim(CountText(kMaxSweepPoints))}});
      return;
    }
    if (!Store().AddKept(run)) {
      comparisonFailures_ << Tr(Count(kTooManyKeptMessage, RunStore::kMostKept));
      return;
    }
    KeptRunsChanged();
  });
  connect(comparison_.get(), &BackgroundRuns::FileFailed, this,
          [this](const QString& path, const Message& message) {
            Q_UNUSED(path);  // the message names the file
            comparisonFailures_ << Tr(message);
          });
  connect(comparison_.get(), &BackgroundRuns::Progress, this, [this](int done, int count, int percent) {
    if (!progress_ || count <= 0) return;
    progress_->setValue((done * kProgressSteps + percent) / count);
  });
  connect(comparison_.get(), &BackgroundRuns::Finished, this, [this] { EndComparison(); });
  comparison_->Start();
}

void KeptRunCommands::EndComparison() {
  if (progress_) progress_->hide();
  // Not deleted here: this runs inside one of its signals.
  if (comparison_) comparison_.release()->deleteLater();
  if (!comparisonFailures_.isEmpty()) {
    comparisonFailures_.removeDuplicates();
    Dialogs().ShowMessage(comparisonFailures_.join(u'\n'));
    comparisonFailures_.clear();
  }
  emit ComparisonEnded();
}

}  // namespace olvasti
