// The Save and Open commands.
#include <QFileInfo>
#include <QSaveFile>

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "app/Unit1.h"
#include "resultfile/NpFormat.h"
#include "toolkit/Dialogs.h"

namespace olvasti {

namespace {

constexpr std::string_view kWarningCaption = "警告";
constexpr std::string_view kNotSavedMessage = "保存しませんでした。";

QString Q(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string U8(const QString& text) { return text.toUtf8().toStdString(); }

QString ResultFileFilter() { return QString::fromUtf8(TForm1::kResultFileFilter); }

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
  Dialogs().MessageBox(owner, text, Q(kWarningCaption), TMsgButtons::Ok);
}

std::vector<TNpRowCells> ListRows(const TStringGrid* grid) {
  return CollectListRows(grid->RowCount(),
                         [grid](int col, int row) { return U8(grid->Cells(col, row)); });
}

}  // namespace

void TForm1::Save1Click(QObject*) {
  const std::optional<QString> chosen =
      Dialogs().GetSaveFileName(this, ResultFileFilter(), SaveDialog1FileName);
  if (!chosen) {
    Warn(this, Q(kNotSavedMessage));
    return;
  }
  const QString name = WithDefaultExtension(*chosen);
  SaveDialog1FileName = name;

  TNpWriteRecord record;
  record.SampleName = U8(ComboBox1->Text());
  record.Donors = ListRows(StringGrid2);
  record.Acceptors = ListRows(StringGrid3);
  record.Range = CurrentRange;
  record.Sample = CurrentSample;
  std::variant<std::string, TNpWriteError> written = WriteNpFile(record);
  if (const auto* refused = std::get_if<TNpWriteError>(&written)) {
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

void TForm1::Open1Click(QObject*) {}

}  // namespace olvasti
