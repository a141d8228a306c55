// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Message boxes and file dialogs behind a replaceable service, so that tests
// can answer them. The application's title is the caption of the plain
// message dialog and of the error box.

#include <QString>
#include <QStringList>
#include <QWidget>
#include <deque>
#include <optional>
#include <vector>

#include "core/text/FixedTexts.h"

namespace olvasti {


enum class MessageButtons { Ok, OkCancel, YesNo };
enum class MessageResult { Ok, Cancel, Yes, No };
enum class MessageKind { Plain, Box, Error };

class DialogService {
 public:
  virtual ~DialogService() = default;
  // Plain message dialog: the text, OK, the application's title as caption.
  virtual void ShowMessage(const QString& text) = 0;
  // Message box owned by `owner`, with a caption of its own, no icon.
  virtual MessageResult MessageBox(QWidget* owner, const QString& text, const QString& caption,
                                MessageButtons buttons) = 0;
  // Error box: the message (with "." appended by ErrorBoxText), error icon, OK.
  virtual void ShowError(const QString& message) = 0;
  // File dialogs; nullopt when cancelled. `name` is the name offered. The
  // save dialog gives a name typed without an extension the suffix of the
  // file type chosen in it. The dialogs read no file while they list a folder.
  virtual std::optional<QString> GetSaveFileName(QWidget* owner, const QString& filter,
                                                 const QString& name) = 0;
  virtual std::optional<QString> GetOpenFileName(QWidget* owner, const QString& filter,
                                                 const QString& name) = 0;
  // Several existing files at once; nullopt when cancelled. A service
  // without such a dialog offers one file.
  virtual std::optional<QStringList> GetOpenFileNames(QWidget* owner, const QString& filter,
                                                      const QString& name) {
    std::optional<QString> one = GetOpenFileName(owner, filter, name);
    if (!one) return std::nullopt;
    return QStringList{*one};
  }
  // A small form: a text field for each label, filled with `values`, OK and
  // Cancel; the texts as typed, or nullopt when cancelled. The caller checks
  // them and asks again with a message when they will not do.
  virtual std::optional<QStringList> AskFields(QWidget* owner, const QString& caption,
                                               const QStringList& labels, const QStringList& values) = 0;
};

// The service in force (the real dialogs unless a test has set another).
DialogService& Dialogs();
// Replaces the service; nullptr restores the real dialogs. Not owned.
void SetDialogService(DialogService* service);

// The error box's text: a "." is appended when the last character sorts
// after the period, unless it ends a sentence already (。, ？, !, ...).
QString ErrorBoxText(const QString& message);

// A file-type filter written "text|patterns|text|patterns" (patterns separated
// by ';') in the form of Qt's file dialogs: "text (patterns);;text (patterns)".
// A text that already ends in its patterns in parentheses ("np(*.n_p)") is
// not followed by them again: "np (*.n_p)".
QString QtFileFilter(const QString& filter);
// The suffix of the first pattern of the filter's type `index` (from 0) when
// it is of the form "*.ext" ("svg" for type 1 of "PNG|*.png|SVG|*.svg");
// empty otherwise.
QString FilterSuffix(const QString& filter, int index);
// The suffix of the first type: "n_p" for "np(*.n_p)|*.n_p".
QString DefaultSuffix(const QString& filter);

// Records every message and answers from a script; for tests. An error is
// recorded with the text the error box shows (ErrorBoxText).
class ScriptedDialogs : public DialogService {
 public:
  struct Record {
    MessageKind Kind;
    QString Text;
    QString Caption;
    MessageButtons Buttons;
  };
  struct FileDialogRecord {
    bool Save;
    QString Filter;
    QString Name;  // the name offered
  };
  struct FieldsRecord {
    QString Caption;
    QStringList Labels;
    QStringList Values;  // as offered
  };
  std::vector<Record> Messages;
  std::vector<FileDialogRecord> FileDialogs;
  std::deque<MessageResult> Answers;                 // for MessageBox; default: Ok or Yes
  std::deque<std::optional<QString>> FileNames;   // for the file dialogs; default: cancel
  std::vector<FieldsRecord> FieldDialogs;
  std::deque<std::optional<QStringList>> FieldAnswers;  // for AskFields; default: cancel
  int FileDialogCount = 0;

  void ShowMessage(const QString& text) override;
  MessageResult MessageBox(QWidget* owner, const QString& text, const QString& caption,
                        MessageButtons buttons) override;
  void ShowError(const QString& message) override;
  std::optional<QString> GetSaveFileName(QWidget* owner, const QString& filter,
                                         const QString& name) override;
  std::optional<QString> GetOpenFileName(QWidget* owner, const QString& filter,
                                         const QString& name) override;
  std::optional<QStringList> AskFields(QWidget* owner, const QString& caption, const QStringList& labels,
                                       const QStringList& values) override;
  QStringList Texts() const;

 private:
  std::optional<QString> NextFileName();
};

// Runs a command handler; an exception escaping it is shown in the error box
// and the program goes on.
template <class F>
void Guarded(F&& handler) noexcept;

}  // namespace olvasti

#include "widgets/GuardedImpl.h"
