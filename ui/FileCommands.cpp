// The Save and Open commands.
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "ui/MainWindow.h"
#include "core/physics/Solver.h"
#include "core/sweep/Sweep.h"
#include "core/npfile/NpFormat.h"
#include "core/npfile/CalculationInputs.h"
#include "widgets/DialogService.h"
#include "widgets/QtText.h"

namespace olvasti {

namespace {


std::string U8(const QString& text) { return text.toUtf8().toStdString(); }

QString ResultFileFilter() { return QString::fromUtf8(MainWindow::kResultFileFilter); }

// A name typed without an extension gets the one of the filter's pattern
// (".n_p"), as the dialogs' default extension would give it.
QString WithDefaultExtension(const QString& name) {
  const QString filter = ResultFileFilter();
  const QString extension = filter.mid(filter.lastIndexOf(QLatin1String("*.")) + 1);
  const QFileInfo info(name);
  if (!info.suffix().isEmpty() || info.fileName().isEmpty() || name.endsWith(u'.')) return name;
  return name + extension;
}

void Warn(QWidget* owner, const QString& text) {
  Dialogs().MessageBox(owner, text, Q(kWarningCaption), MessageButtons::Ok);
}

std::vector<ImpurityTexts> ListRows(const TextGrid* grid) {
  return CollectListRows(grid->RowCount(),
                         [grid](int col, int row) { return U8(grid->Cells(col, row)); });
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

void MainWindow::Save1Click(QObject*) {
  const std::optional<QString> chosen =
      Dialogs().GetSaveFileName(this, ResultFileFilter(), SaveDialog1FileName);
  if (!chosen) {
    Warn(this, Q(kNotSavedMessage));
    return;
  }
  const QString name = WithDefaultExtension(*chosen);
  SaveDialog1FileName = name;

  CalculationInputs record;
  record.SampleName = U8(ComboBox1->Text());
  record.Donors = ListRows(StringGrid2);
  record.Acceptors = ListRows(StringGrid3);
  record.Range = CurrentRange;
  record.Sample = CurrentSample;
  std::variant<std::string, NpWriteError> written = WriteNpFile(record);
  if (const auto* refused = std::get_if<NpWriteError>(&written)) {
    // Say which text could not be written, so that the user can change it.
    Warn(this, Q(kNotSavedMessage) + u'\n' + Q(refused->Message()));
    return;
  }
  const std::string& bytes = std::get<std::string>(written);

  // Written beside the old file and renamed over it only when every byte is
  // on disk, so a failed save leaves the earlier file as it was.
  QSaveFile file(name);
  const bool saved = file.open(QIODevice::WriteOnly) &&
                     file.write(bytes.data(), static_cast<qint64>(bytes.size())) ==
                         static_cast<qint64>(bytes.size()) &&
                     file.commit();
  if (!saved) {
    file.cancelWriting();
    Warn(this, Q(kNotSavedMessage));
  }
}

void MainWindow::Open1Click(QObject*) {
  const std::optional<QString> chosen =
      Dialogs().GetOpenFileName(this, ResultFileFilter(), OpenDialog1FileName);
  if (!chosen) {
    Warn(this, Q(kNotOpenedMessage));
    return;
  }
  const QString name = WithDefaultExtension(*chosen);
  OpenDialog1FileName = name;

  // The whole file is read and checked before anything in the window
  // changes: a damaged or foreign file leaves the user's inputs alone.
  const std::optional<std::string> bytes = ReadWholeFile(name);
  if (!bytes) {
    Warn(this, Q(kNotOpenedMessage));
    return;
  }
  std::variant<NpFile, NpReadError> read = ReadNpFile(*bytes);
  if (const auto* failed = std::get_if<NpReadError>(&read)) {
    Dialogs().ShowError(Q(failed->Message()));
    return;
  }
  const NpFile& file = std::get<NpFile>(read);
  // The lists take at most kMaxImpurities rows; a longer list would be
  // applied only in part.
  if (file.Donors.size() > static_cast<std::size_t>(kMaxImpurities)) {
    Dialogs().ShowMessage(Q(kTooManyDonorsMessage));
    return;
  }
  if (file.Acceptors.size() > static_cast<std::size_t>(kMaxImpurities)) {
    Dialogs().ShowMessage(Q(kTooManyAcceptorsMessage));
    return;
  }
  const CalculationInputs texts = OpenedInputs(file);

  // The running worker reads the lists that are about to be emptied.
  if (RunInProgress()) StopRun();

  // Empty the input side; Edit1 to Edit7 keep their texts for now.
  ComboBox1->SetText(QString());
  ComboBox2->SetText(QString());
  ComboBox3->SetText(QString());
  QLineEdit* const details[] = {Edit9, Edit10, Edit11, Edit12, Edit13, Edit14};
  for (QLineEdit* e : details) e->clear();
  ClearImpurityList(StringGrid2);
  ClearImpurityList(StringGrid3);

  // No index and no change handler: the run computes with the restored
  // sample constants, not a built-in material row.
  ComboBox1->SetText(Q(texts.SampleName));

  // Each record goes in through the add operation, as if typed.
  DonorRows = 0;
  for (const ImpurityTexts& d : texts.Donors) {
    StringGrid2->SetCells(0, DonorRows + 1, Q(d.Name));
    ComboBox2->SetText(StringGrid2->Cells(0, DonorRows + 1));
    Edit1->setText(Q(d.Density));
    Edit2->setText(Q(d.Level));
    AddDonor();
  }
  AcceptorRows = 0;
  for (const ImpurityTexts& a : texts.Acceptors) {
    StringGrid3->SetCells(0, AcceptorRows + 1, Q(a.Name));
    ComboBox3->SetText(StringGrid3->Cells(0, AcceptorRows + 1));
    Edit3->setText(Q(a.Density));
    Edit4->setText(Q(a.Level));
    AddAcceptor();
  }

  CurrentRange = file.Range;
  QLineEdit* const range[] = {Edit5, Edit6, Edit7};
  const auto rangeTexts = RangeFieldTexts(file.Range);
  for (std::size_t i = 0; i < rangeTexts.size(); ++i) range[i]->setText(Q(rangeTexts[i]));
  CurrentSample = file.Sample;
  const auto sampleTexts = SampleFieldTexts(file.Sample);
  for (std::size_t i = 0; i < sampleTexts.size(); ++i) details[i]->setText(Q(sampleTexts[i]));

  Button1Click();
}

}  // namespace olvasti
