// SPDX-License-Identifier: GPL-3.0-or-later
// The dialog service: the error box's text and file filters, the scripted
// dialogs the tests answer with, the real message boxes and file dialogs,
// and the guard that shows an escaped error.

#include <QAbstractButton>
#include <QComboBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <stdexcept>

#include "QtTestHelpers.h"
#include "core/text/NumberText.h"
#include "widgets/ButtonCaptions.h"
#include "widgets/DialogService.h"
#include "widgets/QtText.h"
#include "widgets/QtTranslations.h"

using namespace olvasti;
using olvasti::test::WhenModal;
using olvasti::test::WriteBytes;

// Checks the dialog service in two ways. The first is ScriptedDialogs, installed by init before
// each test and removed by cleanup, which answers from queued results and records every call. The
// second is the real Qt message boxes and file dialogs, reached by setting the service to nullptr
// and handling each box in a WhenModal callback. That callback is set up before the call that
// opens the dialog, since the call returns only once the box is closed; what it sees is copied
// into locals and compared afterwards. The text helpers ErrorBoxText and QtFileFilter are checked
// by table, and Guarded by the message it leaves with the scripted service.
class DialogServiceTest : public QObject {
  Q_OBJECT

 private:
  ScriptedDialogs dialogs_;

 private slots:
  void init() {
    // Reassigned for every test, so no queued answers or records carry over from one test to the
    // next.
    dialogs_ = ScriptedDialogs();
    SetDialogService(&dialogs_);
  }
  // Cleared so that nothing after the test calls into the scripted service it set.
  void cleanup() { SetDialogService(nullptr); }

  // The rows expect a period after a letter, quote, kanji or slash. They expect none after a
  // period, comma, closing bracket, ideographic full stop or full-width question mark, and none
  // for an empty message.
  void errorBoxText_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    QTest::newRow("letter") << "abc" << "abc.";
    QTest::newRow("quote") << "'abc' is not a number" << "'abc' is not a number.";
    // Sorts after the period, but ends a sentence already.
    QTest::newRow("ideographic full stop") << "'abc' は浮動小数点数ではありません。"
                                           << "'abc' は浮動小数点数ではありません。";
    QTest::newRow("question mark") << "よろしいですか？" << "よろしいですか？";
    QTest::newRow("other Japanese") << "開始値" << "開始値.";
    QTest::newRow("period") << "x." << "x.";
    QTest::newRow("comma sorts before the period") << "x," << "x,";
    QTest::newRow("closing bracket") << "x)" << "x)";
    QTest::newRow("slash") << "x/" << "x/.";
    QTest::newRow("empty") << "" << "";
  }
  void errorBoxText() {
    QFETCH(QString, message);
    QFETCH(QString, shown);
    QCOMPARE(ErrorBoxText(message), shown);
  }

  // Entries come as name|patterns pairs; Qt takes each as "name (patterns)", with the patterns'
  // semicolons turned to spaces and ";;" between entries, as in the two types row.
  void fileFilters_data() {
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("qt");
    // A text that names its patterns already is not followed by them again.
    QTest::newRow("result file") << "np(*.n_p)|*.n_p" << "np (*.n_p)";
    QTest::newRow("CSV") << "CSV(*.csv)|*.csv" << "CSV (*.csv)";
    QTest::newRow("images") << "PNG(*.png)|*.png|SVG(*.svg)|*.svg|PDF(*.pdf)|*.pdf"
                            << "PNG (*.png);;SVG (*.svg);;PDF (*.pdf)";
    QTest::newRow("two types") << "a|*.x;*.y|all|*.*" << "a (*.x *.y);;all (*.*)";
    QTest::newRow("two patterns named") << "a(*.x;*.y)|*.x;*.y" << "a (*.x *.y)";
    // A name citing patterns other than its own is kept whole and still followed by the real ones.
    QTest::newRow("other patterns named") << "old(*.txt)|*.n_p" << "old(*.txt) (*.n_p)";
  }
  void fileFilters() {
    QFETCH(QString, filter);
    QFETCH(QString, qt);
    QCOMPARE(QtFileFilter(filter), qt);
  }

  // With nothing queued, the rows expect OK for OkCancel, Yes for YesNo and no name from a file
  // dialog.
  void scriptedDialogsAnswerAndRecord() {
    QCOMPARE(Dialogs().MessageBox(nullptr, QStringLiteral("q"), QStringLiteral("お知らせ"),
                                  MessageButtons::OkCancel),
             MessageResult::Ok);
    QCOMPARE(Dialogs().MessageBox(nullptr, QStringLiteral("q"), QStringLiteral("終了"),
                                  MessageButtons::YesNo),
             MessageResult::Yes);
    // One queued answer, taken by the next message box.
    dialogs_.Answers = {MessageResult::No};
    QCOMPARE(Dialogs().MessageBox(nullptr, QStringLiteral("終了してよろしいですか。"),
                                  QStringLiteral("終了"), MessageButtons::YesNo),
             MessageResult::No);
    Dialogs().ShowMessage(QStringLiteral("値が入力されていません。"));
    QCOMPARE(Dialogs().GetSaveFileName(nullptr, QStringLiteral("np(*.n_p)|*.n_p"), QString()),
             std::nullopt);
    dialogs_.FileNames = {QStringLiteral("/tmp/a.n_p")};
    QCOMPARE(Dialogs().GetOpenFileName(nullptr, QStringLiteral("np(*.n_p)|*.n_p"),
                                       QStringLiteral("b.n_p")),
             std::optional<QString>(QStringLiteral("/tmp/a.n_p")));
    // Both file dialogs count, the unanswered save as well as the open.
    QCOMPARE(dialogs_.FileDialogCount, 2);
    QCOMPARE(dialogs_.FileDialogs.back().Name, QStringLiteral("b.n_p"));
    QVERIFY(!dialogs_.FileDialogs.back().Save);
    // Texts holds the two default boxes, the queued-answer box and ShowMessage in call order; the
    // file dialogs add nothing to it.
    QCOMPARE(dialogs_.Texts(), (QStringList{QStringLiteral("q"), QStringLiteral("q"),
                                            QStringLiteral("終了してよろしいですか。"),
                                            QStringLiteral("値が入力されていません。")}));
    // ShowMessage takes no caption, so its record carries the application title and the plain
    // kind.
    QCOMPARE(dialogs_.Messages[3].Caption, Q(kApplicationTitle));
    QCOMPARE(int(dialogs_.Messages[3].Kind), int(MessageKind::Plain));
    QCOMPARE(dialogs_.Messages[2].Caption, QStringLiteral("終了"));
  }

  // Each row picks a call, the button pressed, the result expected, and the title, text, icon and
  // buttons the box must show; offered is an OR of QMessageBox standard buttons.
  void realMessageBoxes_data() {
    QTest::addColumn<int>("call");  // 0 ShowMessage, 1 MessageBox, 2 ShowError
    QTest::addColumn<int>("buttons");
    QTest::addColumn<int>("press");  // QMessageBox::StandardButton, NoButton: Escape
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("icon");
    QTest::addColumn<int>("offered");
    const QString app = Q(kApplicationTitle);
    const int none = QMessageBox::NoIcon;
    QTest::newRow("plain message")
        << 0 << 0 << int(QMessageBox::Ok) << int(MessageResult::Ok) << app
        << "値が入力されていません。" << none << int(QMessageBox::Ok);
    QTest::newRow("question, OK")
        << 1 << int(MessageButtons::OkCancel) << int(QMessageBox::Ok) << int(MessageResult::Ok)
        << "お知らせ" << "処理に時間がかかりますがよろしいですか。" << none
        << int(QMessageBox::Ok | QMessageBox::Cancel);
    QTest::newRow("question, Cancel")
        << 1 << int(MessageButtons::OkCancel) << int(QMessageBox::Cancel) << int(MessageResult::Cancel)
        << "お知らせ" << "q" << none << int(QMessageBox::Ok | QMessageBox::Cancel);
    // Escape counts as the refusing button: Cancel here, and No for YesNo below.
    QTest::newRow("question, Escape")
        << 1 << int(MessageButtons::OkCancel) << int(QMessageBox::NoButton)
        << int(MessageResult::Cancel) << "お知らせ" << "q" << none
        << int(QMessageBox::Ok | QMessageBox::Cancel);
    QTest::newRow("exit, No")
        << 1 << int(MessageButtons::YesNo) << int(QMessageBox::No) << int(MessageResult::No) << "終了"
        << "終了してよろしいですか。" << none << int(QMessageBox::Yes | QMessageBox::No);
    QTest::newRow("exit, Yes")
        << 1 << int(MessageButtons::YesNo) << int(QMessageBox::Yes) << int(MessageResult::Yes)
        << "終了" << "終了してよろしいですか。" << none << int(QMessageBox::Yes | QMessageBox::No);
    QTest::newRow("exit, Escape")
        << 1 << int(MessageButtons::YesNo) << int(QMessageBox::NoButton) << int(MessageResult::No)
        << "終了" << "終了してよろしいですか。" << none << int(QMessageBox::Yes | QMessageBox::No);
    QTest::newRow("warning")
        << 1 << int(MessageButtons::Ok) << int(QMessageBox::Ok) << int(MessageResult::Ok) << "警告"
        << "保存しませんでした。" << none << int(QMessageBox::Ok);
    // The only row with the critical icon; the text already ends in 。, so ErrorBoxText adds no
    // period and the box shows it as given.
    QTest::newRow("error box")
        << 2 << 0 << int(QMessageBox::Ok) << int(MessageResult::Ok) << app
        << "'abc' は浮動小数点数ではありません。" << int(QMessageBox::Critical)
        << int(QMessageBox::Ok);
  }
  void realMessageBoxes() {
    QFETCH(int, call);
    QFETCH(int, buttons);
    QFETCH(int, press);
    QFETCH(int, result);
    QFETCH(QString, title);
    QFETCH(QString, text);
    QFETCH(int, icon);
    QFETCH(int, offered);
    // Overrides the scripted service from init, so the real boxes open.
    SetDialogService(nullptr);
    // The owner is shown so the box has an exposed window to be parented to; the parent is checked
    // only for MessageBox, as the other two calls take no owner.
    QWidget owner;
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    QString seenTitle, seenText;
    // Values no box would report, so a box that never opened fails the checks.
    int seenIcon = -1;
    int seenButtons = 0;
    QWidget* seenParent = nullptr;
    WhenModal<QMessageBox>([&](QMessageBox* box) {
      seenTitle = box->windowTitle();
      seenText = box->text();
      seenIcon = box->icon();
      seenButtons = int(box->standardButtons());
      seenParent = box->parentWidget();
      if (press == QMessageBox::NoButton)
        QTest::keyClick(box, Qt::Key_Escape);
      else
        box->button(QMessageBox::StandardButton(press))->click();
    });
    // ShowMessage and ShowError return nothing, so their rows compare against this starting Ok.
    MessageResult answer = MessageResult::Ok;
    if (call == 0) Dialogs().ShowMessage(text);
    if (call == 1) answer = Dialogs().MessageBox(&owner, text, title, MessageButtons(buttons));
    if (call == 2) Dialogs().ShowError(QStringLiteral("'abc' は浮動小数点数ではありません。"));
    QCOMPARE(int(answer), result);
    QCOMPARE(seenTitle, title);
    QCOMPARE(seenText, text);
    QCOMPARE(seenIcon, icon);
    QCOMPARE(seenButtons, offered);
    if (call == 1) QCOMPARE(seenParent, &owner);
  }

  // exists creates the typed file first. An empty chosen means the dialog is cancelled and no name
  // is expected, while opening a missing name still yields that name.
  void realFileDialogs_data() {
    QTest::addColumn<bool>("save");
    QTest::addColumn<bool>("accept");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<bool>("exists");
    QTest::newRow("save") << true << true << "si.n_p" << "si.n_p" << false;
    QTest::newRow("save adds the extension") << true << true << "si" << "si.n_p" << false;
    // A question would hold the dialog open here.
    QTest::newRow("save replaces without asking") << true << true << "si.n_p" << "si.n_p" << true;
    QTest::newRow("save cancelled") << true << false << "si.n_p" << "" << false;
    QTest::newRow("open") << false << true << "ge.n_p" << "ge.n_p" << true;
    QTest::newRow("open a name that does not exist")
        << false << true << "none.n_p" << "none.n_p" << false;
    QTest::newRow("open cancelled") << false << false << "a.n_p" << "" << false;
  }
  void realFileDialogs() {
    QFETCH(bool, save);
    QFETCH(bool, accept);
    QFETCH(QString, typed);
    QFETCH(QString, chosen);
    QFETCH(bool, exists);
    SetDialogService(nullptr);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    if (exists) {
      // Opening for writing creates the empty file; it is closed when file leaves scope.
      QFile file(dir.filePath(typed));
      QVERIFY(file.open(QIODevice::WriteOnly));
    }
    // Never created; the dialog must preselect it, as checked after the call.
    const QString offered = dir.filePath(QStringLiteral("last.n_p"));
    QWidget owner;
    QStringList filters;
    QString selected;
    // Starts true so that a save dialog that never appeared cannot pass the overwrite check.
    bool confirmsOverwrite = true;
    bool typedName = false;
    WhenModal<QFileDialog>([&](QFileDialog* dialog) {
      filters = dialog->nameFilters();
      // value(0) gives an empty string when nothing is selected.
      selected = dialog->selectedFiles().value(0);
      confirmsOverwrite = !dialog->testOption(QFileDialog::DontConfirmOverwrite);
      if (!accept) {
        dialog->reject();
        return;
      }
      // As the user types the name into the dialog's name field.
      auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      // Without the name field the dialog is rejected and typedName stays false, so the accepting
      // rows fail the check after the call.
      if (!edit) {
        dialog->reject();
        return;
      }
      typedName = true;
      // The directory is set before the name so that the typed relative name resolves inside the
      // temporary folder, matching dir.filePath(chosen).
      dialog->setDirectory(dir.path());
      edit->setText(typed);
      static_cast<QDialog*>(dialog)->accept();  // QFileDialog::accept is protected
    });
    const QString filter = QStringLiteral("np(*.n_p)|*.n_p");
    const std::optional<QString> name = save ? Dialogs().GetSaveFileName(&owner, filter, offered)
                                             : Dialogs().GetOpenFileName(&owner, filter, offered);
    QCOMPARE(typedName, accept);
    QCOMPARE(filters, QStringList{QStringLiteral("np (*.n_p)")});
    QCOMPARE(selected, offered);
    // A save must not ask before replacing; the row with an existing file relies on it.
    if (save) QVERIFY(!confirmsOverwrite);
    if (chosen.isEmpty()) {
      QVERIFY(!name.has_value());
    } else {
      QVERIFY(name.has_value());
      QCOMPARE(*name, dir.filePath(chosen));
    }
  }

  // The type chosen in the save dialog decides the extension of a name
  // typed without one; a name with an extension keeps it.
  void saveDialogTakesTheSuffixOfTheChosenType_data() {
    // -1 stands for going down to SVG and then back up to PNG.
    QTest::addColumn<int>("type");  // the entry chosen in the type list
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("SVG") << 1 << "chart_ef" << "chart_ef.svg";
    QTest::newRow("PDF") << 2 << "chart_ef" << "chart_ef.pdf";
    QTest::newRow("the first type, PNG") << 0 << "chart_ef" << "chart_ef.png";
    QTest::newRow("SVG, then PNG again") << -1 << "chart_ef" << "chart_ef.png";
    QTest::newRow("SVG, name with its own extension") << 1 << "chart_ef.png" << "chart_ef.png";
  }
  void saveDialogTakesTheSuffixOfTheChosenType() {
    QFETCH(int, type);
    QFETCH(QString, typed);
    QFETCH(QString, chosen);
    SetDialogService(nullptr);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QStringList filters;
    bool typedName = false;
    WhenModal<QFileDialog>([&](QFileDialog* dialog) {
      filters = dialog->nameFilters();
      auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
      auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      if (!types || !edit) {
        dialog->reject();
        return;
      }
      // As the user picks the type from the list with the keyboard.
      const int steps = type < 0 ? 1 : type;
      for (int i = 0; i < steps; ++i) QTest::keyClick(types, Qt::Key_Down);
      if (type < 0) QTest::keyClick(types, Qt::Key_Up);
      typedName = true;
      dialog->setDirectory(dir.path());
      edit->setText(typed);
      static_cast<QDialog*>(dialog)->accept();
    });
    const std::optional<QString> name = Dialogs().GetSaveFileName(
        nullptr, Q(kImageFilter), dir.filePath(QStringLiteral("last.png")));
    QVERIFY(typedName);
    QCOMPARE(filters, (QStringList{"PNG (*.png)", "SVG (*.svg)", "PDF (*.pdf)"}));
    QVERIFY(name.has_value());
    // A name typed without an extension takes the chosen type's, so chart_ef under SVG gives
    // chart_ef.svg, while chart_ef.png keeps .png under SVG.
    QCOMPARE(*name, dir.filePath(chosen));
  }

  // Listing a folder opens none of its files: Qt's own icon provider reads a
  // file whose name says nothing to find its type, and in /proc that read
  // never returns (kmsg). inotify reports every open in the folder.
  void listingAFolderReadsNoFile() {
    SetDialogService(nullptr);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Its name has no extension but its first bytes are a PDF header, so only reading the file
    // could give it the PDF type.
    QVERIFY(WriteBytes(dir.filePath(QStringLiteral("notes")), "%PDF-1.4\n"));  // a PDF by its contents
    QVERIFY(WriteBytes(dir.filePath(QStringLiteral("si.n_p")), "Si\r\n"));
    // A FIFO with no writer: opening it would block like /proc/kmsg.
    QCOMPARE(mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("pipe"))).constData(), 0600), 0);
    // Non-blocking, so the read loop after the dialog ends once the queue is drained.
    const int events = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    QVERIFY(events >= 0);
    // IN_OPEN on the folder reports opens of the folder and of every file in it.
    QVERIFY(inotify_add_watch(events, QFile::encodeName(dir.path()).constData(), IN_OPEN) >= 0);

    bool listed = false;
    QString notesType;
    WhenModal<QFileDialog>([&](QFileDialog* dialog) {
      auto* model = dialog->findChild<QFileSystemModel*>();
      // Without a QFileSystemModel child, listed stays false and the test fails; with one, the
      // wait gives the listing up to ten seconds to type both files.
      if (model) {
        // The files listed with their types, which is what would read them.
        // (The dialog shows no FIFO, but its listing stats and types it.)
        listed = QTest::qWaitFor(
            [&] {
              for (const char* name : {"notes", "si.n_p"})
                if (model->type(model->index(dir.filePath(QLatin1String(name)))).isEmpty()) return false;
              return true;
            },
            10000);
        // Kept for the check that the type came from the name, not from the PDF bytes.
        notesType = model->type(model->index(dir.filePath(QStringLiteral("notes"))));
      }
      dialog->reject();
    });
    // The dialog is rejected, so no name comes back.
    QCOMPARE(Dialogs().GetOpenFileName(nullptr, QStringLiteral("all|*"), dir.filePath(QStringLiteral("si.n_p"))),
             std::nullopt);
    QStringList opened;
    // Aligned so that the buffer can be read as inotify_event records.
    alignas(inotify_event) char buffer[4096];
    for (ssize_t got; (got = read(events, buffer, sizeof buffer)) > 0;)
      for (char* at = buffer; at < buffer + got;) {
        const auto* event = reinterpret_cast<const inotify_event*>(at);
        if (event->len > 0) opened << QString::fromLocal8Bit(event->name);  // not the folder itself
        // Each record is its header followed by len bytes of padded name.
        at += sizeof(inotify_event) + event->len;
      }
    close(events);
    QVERIFY(listed);
    // Any name here is a file the listing opened.
    QCOMPARE(opened, QStringList());
    QVERIFY2(!notesType.contains(QStringLiteral("PDF")), qPrintable(notesType));
  }

  // Qt's own texts in Japanese: the standard buttons and the file dialogs;
  // their captions fit their buttons.
  void qtTextsInJapanese() {
    SetDialogService(nullptr);
    // Fails if the Japanese Qt translation could not be installed.
    QVERIFY(InstallQtTranslation(QLocale(QLocale::Japanese)));
    QWidget owner;
    QStringList buttons;
    bool fit = true;
    for (MessageButtons kind : {MessageButtons::OkCancel, MessageButtons::YesNo}) {
      WhenModal<QMessageBox>([&](QMessageBox* box) {
        QStringList texts;
        for (QAbstractButton* b : box->buttons()) {
          texts << b->text();
          fit = fit && CaptionFits(b);
        }
        // Sorted per box, so the expected list is the OkCancel pair, then the YesNo pair, each in
        // sorted order.
        texts.sort();
        buttons << texts;
        // Any button closes the box; the answer is not checked.
        box->buttons().front()->click();
      });
      Dialogs().MessageBox(&owner, QStringLiteral("q"), QStringLiteral("お知らせ"), kind);
    }
    QCOMPARE(buttons, (QStringList{"OK", "キャンセル", "いいえ(&N)", "はい(&Y)"}));
    QVERIFY(fit);

    QString title, lookIn, fileName;
    WhenModal<QFileDialog>([&](QFileDialog* dialog) {
      title = dialog->windowTitle();
      if (auto* l = dialog->findChild<QLabel*>(QStringLiteral("lookInLabel"))) lookIn = l->text();
      if (auto* l = dialog->findChild<QLabel*>(QStringLiteral("fileNameLabel"))) fileName = l->text();
      // Buttons without text, such as icon-only ones, have no caption to fit.
      for (QAbstractButton* b : dialog->findChildren<QAbstractButton*>())
        if (!b->text().isEmpty()) fit = fit && CaptionFits(b);
      dialog->reject();
    });
    // A save dialog, whose title is checked below.
    Dialogs().GetSaveFileName(&owner, QStringLiteral("np(*.n_p)|*.n_p"), QString());
    QCOMPARE(title, QStringLiteral("名前を付けて保存"));
    QCOMPARE(lookIn, QStringLiteral("アドレス:"));
    QCOMPARE(fileName, QStringLiteral("ファイル名(&N):"));
    QVERIFY(fit);
  }

  // Kind 0 throws from StrToFloat, 1 throws a standard exception whose text gains a period, and 2
  // throws a value of no exception type, which gets the fixed message.
  void guardShowsTheEscapedError_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("shown");
    QTest::newRow("conversion") << 0 << "'abc' は浮動小数点数ではありません。";
    QTest::newRow("standard") << 1 << "bad.";
    QTest::newRow("other") << 2 << "予期しないエラーが発生しました。";
  }
  void guardShowsTheEscapedError() {
    QFETCH(int, kind);
    QFETCH(QString, shown);
    bool after = false;
    Guarded([&] {
      if (kind == 0) StrToFloat("abc");
      if (kind == 1) throw std::logic_error("bad");
      if (kind == 2) throw 42;
      after = true;
    });
    // The guard stops the work at the throw and records exactly one error box with the application
    // title.
    QVERIFY(!after);
    QCOMPARE(dialogs_.Messages.size(), size_t(1));
    QCOMPARE(int(dialogs_.Messages[0].Kind), int(MessageKind::Error));
    QCOMPARE(dialogs_.Messages[0].Text, shown);
    QCOMPARE(dialogs_.Messages[0].Caption, Q(kApplicationTitle));
    // Work that does not throw runs to its end and shows nothing more.
    Guarded([&] { after = true; });
    QVERIFY(after);
    QCOMPARE(dialogs_.Messages.size(), size_t(1));
  }
};

QTEST_MAIN(DialogServiceTest)
#include "DialogServiceTest.moc"
