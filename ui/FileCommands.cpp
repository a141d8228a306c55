#include "ui/FileCommands.h"

#include <QFile>
#include <QFileInfo>

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "core/npfile/NpFormat.h"
#include "core/text/FixedTexts.h"
#include "ui/ImpurityLists.h"
#include "ui/SampleSelection.h"
#include "ui/StatisticsChoice.h"
#include "widgets/DialogService.h"
#include "widgets/FileWriting.h"
#include "widgets/QtText.h"

namespace olvasti {

namespace {

// The file type of the save and open dialogs ("text|patterns").
constexpr std::string_view kResultFileFilter = "np(*.n_p)|*.n_p";

// A name typed without an extension gets the filter's (".n_p"), as the
// dialogs' default suffix would give it.
QString WithDefaultExtension(const QString& name) {
  const QFileInfo info(name);
  if (!info.suffix().isEmpty() || info.fileName().isEmpty() || name.endsWith(u'.')) return name;
  return name + u'.' + DefaultSuffix(Q(kResultFileFilter));
}

void Warn(QWidget* owner, const QString& text) {
  Dialogs().MessageBox(owner, text, Q(kWarningCaption), MessageButtons::Ok);
}

// The whole file, or nullopt when it cannot be opened or read.
std::optional<std::string> ReadWholeFile(const QString& name) {
  QFile file(name);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  const QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) return std::nullopt;
  return bytes.toStdString();
}

}  // namespace

FileCommands::FileCommands(QWidget* window, const TemperatureRangeFields& range,
                           SampleSelection& selection, ImpurityLists& lists,
                           StatisticsChoice& statistics, RunCommands& runs)
    : window_(window),
      range_(range),
      selection_(selection),
      lists_(lists),
      statistics_(statistics),
      runs_(runs) {}

void FileCommands::SaveInputs() {
  const std::optional<QString> chosen =
      Dialogs().GetSaveFileName(window_, Q(kResultFileFilter), lastSavePath_);
  if (!chosen) {
    Warn(window_, Q(kNotSavedMessage));
    return;
  }
  const QString name = WithDefaultExtension(*chosen);
  lastSavePath_ = name;

  CalculationInputs inputs;
  inputs.SampleName = selection_.SampleName().toUtf8().toStdString();
  inputs.Donors = lists_.RowsForSave(ImpurityKind::Donor);
  inputs.Acceptors = lists_.RowsForSave(ImpurityKind::Acceptor);
  inputs.Range = runs_.CurrentRange();
  inputs.Sample = selection_.CurrentSample();
  inputs.CarrierStatistics = statistics_.Current();
  std::variant<std::string, NpWriteError> written = WriteNpFile(inputs);
  if (const auto* refused = std::get_if<NpWriteError>(&written)) {
    // Say which text could not be written, so that the user can change it.
    Warn(window_, Q(kNotSavedMessage) + u'\n' + Q(refused->Message()));
    return;
  }
  if (!WriteFileWhole(name, std::get<std::string>(written))) Warn(window_, Q(kNotSavedMessage));
}

void FileCommands::OpenInputs() {
  const std::optional<QString> chosen =
      Dialogs().GetOpenFileName(window_, Q(kResultFileFilter), lastOpenPath_);
  if (!chosen) {
    Warn(window_, Q(kNotOpenedMessage));
    return;
  }
  const QString name = WithDefaultExtension(*chosen);
  lastOpenPath_ = name;

  // The whole file is read and checked before anything in the window
  // changes: a damaged or foreign file leaves the user's inputs alone.
  const std::optional<std::string> bytes = ReadWholeFile(name);
  if (!bytes) {
    Warn(window_, Q(kNotOpenedMessage));
    return;
  }
  std::variant<NpFile, NpReadError> read = ReadNpFile(*bytes);
  if (const auto* failed = std::get_if<NpReadError>(&read)) {
    Dialogs().ShowError(Q(failed->Message()));
    return;
  }
  const NpFile& file = std::get<NpFile>(read);
  // A list longer than a run takes would be applied only in part.
  if (const std::string_view tooMany =
          TooManyImpuritiesMessage(file.Donors.size(), file.Acceptors.size());
      !tooMany.empty()) {
    Dialogs().ShowMessage(Q(tooMany));
    return;
  }
  const CalculationInputs inputs = OpenedInputs(file);

  // The running worker reads the lists that are about to be emptied.
  if (runs_.RunInProgress()) runs_.StopRun();

  // Empty the input side; the entry and range fields keep their texts for now.
  selection_.ClearChoices();
  lists_.EmptyBothLists();
  selection_.ShowSampleName(Q(inputs.SampleName));

  // Each record goes in through the add operation, as if typed.
  lists_.ResetRowCount(ImpurityKind::Donor);
  for (const ImpurityTexts& d : inputs.Donors) lists_.AddRestored(ImpurityKind::Donor, d);
  lists_.ResetRowCount(ImpurityKind::Acceptor);
  for (const ImpurityTexts& a : inputs.Acceptors) lists_.AddRestored(ImpurityKind::Acceptor, a);

  runs_.SetCurrentRange(inputs.Range);
  const auto rangeTexts = RangeFieldTexts(inputs.Range);
  QLineEdit* const rangeEdits[] = {range_.startTemperatureEdit, range_.endTemperatureEdit,
                                   range_.temperatureStepEdit};
  for (std::size_t i = 0; i < rangeTexts.size(); ++i) rangeEdits[i]->setText(Q(rangeTexts[i]));
  selection_.ShowRestoredSample(inputs.Sample);
  statistics_.Choose(inputs.CarrierStatistics);

  runs_.RequestRun();
}

void FileCommands::AskToExit() {
  const MessageResult answer =
      Dialogs().MessageBox(window_, Q(kExitQuestion), Q(kExitCaption), MessageButtons::YesNo);
  if (answer == MessageResult::Yes) window_->close();
}

}  // namespace olvasti
