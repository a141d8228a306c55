// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/DialogService.h"

#include "widgets/QtText.h"
#include "widgets/Translation.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QLineEdit>
#include <QFileIconProvider>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QRegularExpression>

namespace olvasti {

namespace {

QString ApplicationTitle() { return Tr(kApplicationTitle); }

// Icons and type names told from the name alone. Qt's own provider asks the
// MIME database, which opens and reads a file whose name tells nothing; in a
// folder such as /proc that read may never return (kmsg), and the dialog
// listing the folder hangs with it.
class NameOnlyIconProvider : public QFileIconProvider {
 public:
  NameOnlyIconProvider() { setOptions(DontUseCustomDirectoryIcons); }

  using QFileIconProvider::icon;
  QIcon icon(const QFileInfo& info) const override {
    if (info.isRoot()) return icon(Drive);
    return icon(info.isDir() ? Folder : File);
  }

  QString type(const QFileInfo& info) const override {
    if (info.isDir()) return QFileIconProvider::type(info);
    return QMimeDatabase().mimeTypeForFile(info.fileName(), QMimeDatabase::MatchExtension).comment();
  }
};

class QtDialogs : public DialogService {
 public:
  void ShowMessage(const QString& text) override {
    QMessageBox box(QMessageBox::NoIcon, ApplicationTitle(), text, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
  }

  MessageResult MessageBox(QWidget* owner, const QString& text, const QString& caption,
                        MessageButtons buttons) override {
    QMessageBox::StandardButtons standard = QMessageBox::Ok;
    QMessageBox::StandardButton escape = QMessageBox::Ok;
    switch (buttons) {
      case MessageButtons::Ok:
        break;
      case MessageButtons::OkCancel:
        standard = QMessageBox::Ok | QMessageBox::Cancel;
        escape = QMessageBox::Cancel;
        break;
      case MessageButtons::YesNo:
        standard = QMessageBox::Yes | QMessageBox::No;
        escape = QMessageBox::No;
        break;
    }
    QMessageBox box(QMessageBox::NoIcon, caption, text, standard, owner);
    box.setEscapeButton(escape);
    box.exec();
    // The close box counts as the escape button.
    QAbstractButton* clicked = box.clickedButton();
    const QMessageBox::StandardButton pressed = clicked ? box.standardButton(clicked) : escape;
    switch (pressed) {
      case QMessageBox::Cancel: return MessageResult::Cancel;
      case QMessageBox::Yes: return MessageResult::Yes;
      case QMessageBox::No: return MessageResult::No;
      default: return MessageResult::Ok;
    }
  }

  void ShowError(const QString& message) override {
    QMessageBox box(QMessageBox::Critical, ApplicationTitle(), ErrorBoxText(message),
                    QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
  }

  std::optional<QString> GetSaveFileName(QWidget* owner, const QString& filter,
                                         const QString& name) override {
    return RunFileDialog(owner, QFileDialog::AcceptSave, filter, name);
  }

  std::optional<QString> GetOpenFileName(QWidget* owner, const QString& filter,
                                         const QString& name) override {
    return RunFileDialog(owner, QFileDialog::AcceptOpen, filter, name);
  }

  std::optional<QStringList> GetOpenFileNames(QWidget* owner, const QString& filter,
                                              const QString& name) override {
    return RunFilesDialog(owner, QFileDialog::AcceptOpen, QFileDialog::ExistingFiles, filter, name);
  }

  std::optional<QStringList> AskFields(QWidget* owner, const QString& caption, const QStringList& labels,
                                       const QStringList& values) override {
    QDialog dialog(owner);
    dialog.setWindowTitle(caption);
    auto* form = new QFormLayout(&dialog);
    std::vector<QLineEdit*> edits;
    for (qsizetype i = 0; i < labels.size(); ++i) {
      auto* edit = new QLineEdit(i < values.size() ? values[i] : QString(), &dialog);
      form->addRow(labels[i], edit);
      edits.push_back(edit);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    form->addRow(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    QStringList texts;
    for (const QLineEdit* edit : edits) texts << edit->text();
    return texts;
  }

 private:
  static std::optional<QString> RunFileDialog(QWidget* owner, QFileDialog::AcceptMode mode,
                                              const QString& filter, const QString& name) {
    // Open: the named file need not exist; opening it reports the failure.
    std::optional<QStringList> files = RunFilesDialog(owner, mode, QFileDialog::AnyFile, filter, name);
    if (!files) return std::nullopt;
    return files->front();
  }

  static std::optional<QStringList> RunFilesDialog(QWidget* owner, QFileDialog::AcceptMode mode,
                                                   QFileDialog::FileMode files, const QString& filter,
                                                   const QString& name) {
    NameOnlyIconProvider icons;  // declared first: it outlives the dialog that uses it
    QFileDialog dialog(owner);
    // Qt's own dialog on every desktop, so that the icon provider below is
    // the one that lists the folder.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::DontUseCustomDirectoryIcons);
    dialog.setIconProvider(&icons);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(files);
    // Save: an existing file is replaced without asking.
    if (mode == QFileDialog::AcceptSave) dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setNameFilter(QtFileFilter(filter));
    // Save: a name typed without an extension takes the one of the file
    // type chosen in the dialog at the moment it is accepted.
    if (mode == QFileDialog::AcceptSave) {
      const auto followType = [&dialog, &filter](const QString& chosen) {
        dialog.setDefaultSuffix(FilterSuffix(filter, int(dialog.nameFilters().indexOf(chosen))));
      };
      followType(dialog.selectedNameFilter());
      QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, followType);
    }
    if (!name.isEmpty()) dialog.selectFile(name);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty() || chosen.front().isEmpty()) return std::nullopt;
    return chosen;
  }
};

DialogService* g_service = nullptr;  // UI thread only

}  // namespace

DialogService& Dialogs() {
  static QtDialogs real;
  return g_service ? *g_service : real;
}

void SetDialogService(DialogService* service) { g_service = service; }

QString ErrorBoxText(const QString& message) {
  // A sentence that has its ending keeps it alone: no "。." in Japanese.
  static const QString kSentenceEnds = QStringLiteral(".。？！?!");
  if (!message.isEmpty() && message.back().unicode() > u'.' && !kSentenceEnds.contains(message.back()))
    return message + u'.';
  return message;
}

QString FilterSuffix(const QString& filter, int index) {
  const QStringList parts = filter.split(u'|');
  if (index < 0 || 2 * qsizetype(index) + 1 >= parts.size()) return {};
  const QString first = parts[2 * index + 1].split(u';').front().trimmed();
  if (!first.startsWith(QLatin1String("*.")) || first.size() < 3) return {};
  const QString suffix = first.mid(2);
  if (suffix.contains(u'*') || suffix.contains(u'?')) return {};
  return suffix;
}

QString DefaultSuffix(const QString& filter) { return FilterSuffix(filter, 0); }

QString QtFileFilter(const QString& filter) {
  const QStringList parts = filter.split(u'|');
  QStringList entries;
  for (qsizetype i = 0; i < parts.size(); i += 2) {
    QString text = parts[i];
    QString patterns = i + 1 < parts.size() ? parts[i + 1] : QStringLiteral("*");
    patterns = patterns.replace(u';', u' ').simplified();
    // "np(*.n_p)" already names its patterns: they are not written twice.
    static const QRegularExpression trailingPatterns(QStringLiteral("\\(([^()]*)\\)\\s*$"));
    const QRegularExpressionMatch named = trailingPatterns.match(text);
    if (named.hasMatch() && QString(named.captured(1)).replace(u';', u' ').simplified() == patterns)
      text.truncate(named.capturedStart());
    text = text.trimmed();
    const QString shown = u'(' + patterns + u')';
    entries << (text.isEmpty() ? shown : text + u' ' + shown);
  }
  return entries.join(QStringLiteral(";;"));
}

// ---- ScriptedDialogs

void ScriptedDialogs::ShowMessage(const QString& text) {
  Messages.push_back({MessageKind::Plain, text, ApplicationTitle(), MessageButtons::Ok});
}

MessageResult ScriptedDialogs::MessageBox(QWidget*, const QString& text, const QString& caption,
                                        MessageButtons buttons) {
  Messages.push_back({MessageKind::Box, text, caption, buttons});
  if (!Answers.empty()) {
    const MessageResult answer = Answers.front();
    Answers.pop_front();
    return answer;
  }
  return buttons == MessageButtons::YesNo ? MessageResult::Yes : MessageResult::Ok;
}

void ScriptedDialogs::ShowError(const QString& message) {
  Messages.push_back({MessageKind::Error, ErrorBoxText(message), ApplicationTitle(), MessageButtons::Ok});
}

std::optional<QString> ScriptedDialogs::GetSaveFileName(QWidget*, const QString& filter,
                                                         const QString& name) {
  ++FileDialogCount;
  FileDialogs.push_back({true, filter, name});
  return NextFileName();
}

std::optional<QString> ScriptedDialogs::GetOpenFileName(QWidget*, const QString& filter,
                                                         const QString& name) {
  ++FileDialogCount;
  FileDialogs.push_back({false, filter, name});
  return NextFileName();
}

std::optional<QString> ScriptedDialogs::NextFileName() {
  if (FileNames.empty()) return std::nullopt;
  std::optional<QString> next = std::move(FileNames.front());
  FileNames.pop_front();
  return next;
}

std::optional<QStringList> ScriptedDialogs::AskFields(QWidget*, const QString& caption, const QStringList& labels,
                                                      const QStringList& values) {
  FieldDialogs.push_back({caption, labels, values});
  if (FieldAnswers.empty()) return std::nullopt;
  std::optional<QStringList> next = std::move(FieldAnswers.front());
  FieldAnswers.pop_front();
  return next;
}

QStringList ScriptedDialogs::Texts() const {
  QStringList texts;
  for (const Record& r : Messages) texts << r.Text;
  return texts;
}

}  // namespace olvasti
