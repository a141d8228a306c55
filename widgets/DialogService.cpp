#include "widgets/DialogService.h"

#include "widgets/QtText.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>

namespace olvasti {

namespace {

QString ApplicationTitle() { return Q(kApplicationTitle); }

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

DialogService* g_service = nullptr;  // UI thread only

}  // namespace

DialogService& Dialogs() {
  static QtDialogs real;
  return g_service ? *g_service : real;
}

void SetDialogService(DialogService* service) { g_service = service; }

QString ErrorBoxText(const QString& message) {
  if (!message.isEmpty() && message.back().unicode() > u'.') return message + u'.';
  return message;
}

QString DefaultSuffix(const QString& filter) {
  const QStringList parts = filter.split(u'|');
  if (parts.size() < 2) return {};
  const QString first = parts[1].split(u';').front().trimmed();
  if (!first.startsWith(QLatin1String("*.")) || first.size() < 3) return {};
  const QString suffix = first.mid(2);
  if (suffix.contains(u'*') || suffix.contains(u'?')) return {};
  return suffix;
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
  QString name = FileNames.front().value_or(QString());
  const bool cancelled = !FileNames.front().has_value();
  FileNames.pop_front();
  if (cancelled) return std::nullopt;
  return name;
}

QStringList ScriptedDialogs::Texts() const {
  QStringList texts;
  for (const Record& r : Messages) texts << r.Text;
  return texts;
}

}  // namespace olvasti
