// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/FileCommands.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "core/npfile/BoundedRead.h"
#include "core/npfile/NpFormat.h"
#include "core/sweep/ImpurityCheck.h"
#include "core/text/FixedTexts.h"
#include "ui/ImpurityLists.h"
#include "ui/ResultView.h"
#include "ui/SampleSelection.h"
#include "ui/ModelChoice.h"
#include "widgets/DialogService.h"
#include "widgets/FileWriting.h"
#include "widgets/QtText.h"
#include "widgets/Translation.h"

namespace olvasti {

namespace {

// A name typed without an extension gets the filter's (".n_p"), as the
// dialogs' default suffix would give it.
QString WithDefaultExtension(const QString& name) {
  const QFileInfo info(name);
  if (!info.suffix().isEmpty() || info.fileName().isEmpty() || name.endsWith(u'.')) return name;
  return name + u'.' + DefaultSuffix(Q(kResultFileFilter));
}

// A FIFO (or socket) with no writer keeps open() waiting for ever: the
// window would hang on it.
bool WaitsForAWriter(const QString& name) {
  std::error_code error;
  const auto type = std::filesystem::status(QFile::encodeName(name).toStdString(), error).type();
  return type == std::filesystem::file_type::fifo || type == std::filesystem::file_type::socket;
}

void Warn(QWidget* owner, const QString& text) {
  Dialogs().MessageBox(owner, text, Tr(kWarningCaption), MessageButtons::Ok);
}

}  // namespace

FileCommands::FileCommands(QWidget* window, const TemperatureRangeFields& range,
                           SampleSelection& selection, ImpurityLists& lists,
                           ModelChoice& model, RunCommands& runs, ResultView& results)
    : window_(window),
      range_(range),
      selection_(selection),
      lists_(lists),
      model_(model),
      runs_(runs),
      results_(results) {}

void FileCommands::SaveInputs() {
  const std::optional<QString> chosen =
      Dialogs().GetSaveFileName(window_, Tr(kResultFileFilter), lastSavePath_);
  if (!chosen) {
    Warn(window_, Tr(kNotSavedMessage));
    return;
  }
  const QString name = WithDefaultExtension(*chosen);

  const CalculationInputs inputs = runs_.RecordOfInputs();
  std::variant<std::string, NpWriteError> written = WriteNpFile(inputs);
  if (const auto* refused = std::get_if<NpWriteError>(&written)) {
    // Say which text could not be written, so that the user can change it.
    Warn(window_, Tr(kNotSavedMessage) + u'\n' + Tr(refused->UserMessage()));
    return;
  }
  if (!WriteFileWhole(name, std::get<std::string>(written))) {
    Warn(window_, Tr(kNotSavedMessage));
    return;
  }
  // Only a name that worked is offered again: a folder that failed (say
  // /proc) could hang the next dialog that lists it.
  lastSavePath_ = name;
}

void FileCommands::OpenInputs() {
  const std::optional<QString> chosen =
      Dialogs().GetOpenFileName(window_, Tr(kResultFileFilter), lastOpenPath_);
  if (!chosen) {
    Warn(window_, Tr(kNotOpenedMessage));
    return;
  }
  OpenFile(*chosen);
}

void FileCommands::OpenFile(const QString& path) {
  // A name typed without an extension is the .n_p file Save made of it,
  // unless a file of that very name exists (such as /dev/zero).
  const QString name = QFileInfo::exists(path) ? path : WithDefaultExtension(path);

  // The whole file is read and checked before anything in the window
  // changes: a damaged or foreign file leaves the user's inputs alone. A
  // file far larger than any .n_p (or endless, like /dev/zero) is refused
  // after the bound, not read into memory.
  // Messages name the file as it was given.
  const std::string shownName = QDir::toNativeSeparators(name).toStdString();
  if (WaitsForAWriter(name)) {
    Warn(window_, Tr(FileReadMessage(shownName, {FileReadError::NotAFile})));
    return;
  }
  const std::variant<std::string, FileReadFailure> bytes =
      ReadBoundedFile(QFile::encodeName(name).toStdString());
  if (const auto* failed = std::get_if<FileReadFailure>(&bytes)) {
    Warn(window_, Tr(FileReadMessage(shownName, *failed)));
    return;
  }
  std::variant<NpFile, NpReadError> read = ReadNpFile(std::get<std::string>(bytes));
  if (const auto* failed = std::get_if<NpReadError>(&read)) {
    Dialogs().ShowError(Tr(failed->UserMessage(shownName)));
    return;
  }
  const NpFile& file = std::get<NpFile>(read);
  // A list longer than a run takes would be applied only in part.
  if (const std::string_view tooMany =
          TooManyImpuritiesMessage(file.Donors.size(), file.Acceptors.size());
      !tooMany.empty()) {
    Dialogs().ShowMessage(Tr(tooMany));
    return;
  }
  // A negative density or level would run as a sample no one has.
  if (const std::optional<Message> negative = CheckListValues(file.Donors, file.Acceptors)) {
    Dialogs().ShowMessage(Tr(*negative));
    return;
  }
  ShowInputs(OpenedInputs(file));
  lastOpenPath_ = name;  // opened; whether its run may start is the run's matter

  runs_.RequestRun();
}

void FileCommands::ShowInputs(const CalculationInputs& inputs) {
  // The running worker reads the lists that are about to be emptied.
  if (runs_.RunInProgress()) runs_.StopRun();
  // The results shown belong to the old inputs, also when the run of the
  // new ones is refused.
  results_.ClearForNewInputs();

  // Empty the input side; the entry and range fields keep their texts for now.
  selection_.ClearChoices();
  lists_.EmptyBothLists();
  selection_.ShowOpenedSample(Q(inputs.SampleName), inputs.Sample);

  // Each record goes in through the add operation, as if typed.
  lists_.ResetRowCount(ImpurityKind::Donor);
  for (const ImpurityTexts& d : inputs.Donors) lists_.AddRestored(ImpurityKind::Donor, d);
  lists_.ResetRowCount(ImpurityKind::Acceptor);
  for (const ImpurityTexts& a : inputs.Acceptors) lists_.AddRestored(ImpurityKind::Acceptor, a);
  // The mode follows the lists, so that the window does not say "ドナーのみ"
  // over a run of the file's acceptors.
  selection_.ShowDopingModeOfLists(!inputs.Donors.empty(), !inputs.Acceptors.empty());

  runs_.SetCurrentRange(inputs.Range);
  const auto rangeTexts = RangeFieldTexts(inputs.Range);
  QLineEdit* const rangeEdits[] = {range_.startTemperatureEdit, range_.endTemperatureEdit,
                                   range_.temperatureStepEdit};
  for (std::size_t i = 0; i < rangeTexts.size(); ++i) rangeEdits[i]->setText(Q(rangeTexts[i]));
  selection_.ShowRestoredSample(inputs.Sample);
  model_.Choose(inputs.CarrierStatistics);
  model_.ChooseDoping(inputs.Doping);
}

void FileCommands::AskToExit() {
  const MessageResult answer =
      Dialogs().MessageBox(window_, Tr(kExitQuestion), Tr(kExitCaption), MessageButtons::YesNo);
  if (answer == MessageResult::Yes) window_->close();
}

}  // namespace olvasti
