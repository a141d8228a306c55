#include "widgets/DialogService.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>

namespace olvasti {

namespace {

QString ApplicationTitle() { return QString::fromUtf8(kApplicationTitle); }

// The suffix of the first pattern when it is of the form "*.ext".
QString DefaultSuffix(const QString& filter) {
  const QStringList parts = filter.split(u'|');
  if (parts.size() < 2) return {};
  const QString first = parts[1].split(u';').front().trimmed();
  if (!first.startsWith(QLatin1String("*.")) || first.size() < 3) return {};
  const QString suffix = first.mid(2);
  if (suffix.contains(u'*') || suffix.contains(u'?')) return {};
  return suffix;
}

class TQtDialogs : public IDialogService {
 public:
  void ShowMessage(const QString& text) override {
    QMessageBox box(QMessageBox::NoIcon, ApplicationTitle(), text, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
  }

  TMsgResult MessageBox(QWidget* owner, const QString& text, const QString& caption,
                        TMsgButtons buttons) override {
    QMessageBox::StandardButtons standard = QMessageBox::Ok;
    QMessageBox::StandardButton escape = QMessageBox::Ok;
    switch (buttons) {
      case TMsgButtons::Ok:
        break;
      case TMsgButtons::OkCancel:
        standard = QMessageBox::Ok | QMessageBox::Cancel;
        escape = QMessageBox::Cancel;
        break;
      case TMsgButtons::YesNo:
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
      case QMessageBox::Cancel: return TMsgResult::Cancel;
      case QMessageBox::Yes: return TMsgResult::Yes;
      case QMessageBox::No: return TMsgResult::No;
      default: return TMsgResult::Ok;
    }
  }

  void ShowError(const QString& message) override {
    QMessageBox box(QMessageBox::Critical, ApplicationTitle(), ErrorBoxText(message),
                    QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
  }

  std::optional<QString> GetSaveFileName(QWidget* owner, const QString& filter,
                                         const QString& name) override {
    QFileDialog dialog(owner);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // An existing file is replaced without asking.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setDefaultSuffix(DefaultSuffix(filter));
    return Run(dialog, filter, name);
  }

  std::optional<QString> GetOpenFileName(QWidget* owner, const QString& filter,
                                         const QString& name) override {
    QFileDialog dialog(owner);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // The named file need not exist; opening it reports the failure.
    dialog.setFileMode(QFileDialog::AnyFile);
    return Run(dialog, filter, name);
  }

 private:
  static std::optional<QString> Run(QFileDialog& dialog, const QString& filter,
                                    const QString& name) {
    dialog.setNameFilter(QtFileFilter(filter));
    if (!name.isEmpty()) dialog.selectFile(name);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QStringList files = dialog.selectedFiles();
    if (files.isEmpty() || files.front().isEmpty()) return std::nullopt;
    return files.front();
  }
};

IDialogService* g_service = nullptr;  // UI thread only

}  // namespace

IDialogService& Dialogs() {
  static TQtDialogs real;
  return g_service ? *g_service : real;
}

void SetDialogService(IDialogService* service) { g_service = service; }

QString ErrorBoxText(const QString& message) {
  if (!message.isEmpty() && message.back().unicode() > u'.') return message + u'.';
  return message;
}

QString QtFileFilter(const QString& filter) {
  const QStringList parts = filter.split(u'|');
  QStringList entries;
  for (qsizetype i = 0; i < parts.size(); i += 2) {
    const QString text = parts[i];
    QString patterns = i + 1 < parts.size() ? parts[i + 1] : QStringLiteral("*");
    patterns.replace(u';', u' ');
    entries << text + QStringLiteral(" (") + patterns.simplified() + u')';
  }
  return entries.join(QStringLiteral(";;"));
}

// ---- TScriptedDialogs

void TScriptedDialogs::ShowMessage(const QString& text) {
  Messages.push_back({TMsgKind::Plain, text, ApplicationTitle(), TMsgButtons::Ok});
}

TMsgResult TScriptedDialogs::MessageBox(QWidget*, const QString& text, const QString& caption,
                                        TMsgButtons buttons) {
  Messages.push_back({TMsgKind::Box, text, caption, buttons});
  if (!Answers.empty()) {
    const TMsgResult answer = Answers.front();
    Answers.pop_front();
    return answer;
  }
  return buttons == TMsgButtons::YesNo ? TMsgResult::Yes : TMsgResult::Ok;
}

void TScriptedDialogs::ShowError(const QString& message) {
  Messages.push_back({TMsgKind::Error, ErrorBoxText(message), ApplicationTitle(), TMsgButtons::Ok});
}

std::optional<QString> TScriptedDialogs::GetSaveFileName(QWidget*, const QString& filter,
                                                         const QString& name) {
  ++FileDialogCount;
  FileDialogs.push_back({true, filter, name});
  return NextFileName();
}

std::optional<QString> TScriptedDialogs::GetOpenFileName(QWidget*, const QString& filter,
                                                         const QString& name) {
  ++FileDialogCount;
  FileDialogs.push_back({false, filter, name});
  return NextFileName();
}

std::optional<QString> TScriptedDialogs::NextFileName() {
  if (FileNames.empty()) return std::nullopt;
  QString name = FileNames.front().value_or(QString());
  const bool cancelled = !FileNames.front().has_value();
  FileNames.pop_front();
  if (cancelled) return std::nullopt;
  return name;
}

QStringList TScriptedDialogs::Texts() const {
  QStringList texts;
  for (const Record& r : Messages) texts << r.Text;
  return texts;
}

}  // namespace olvasti
