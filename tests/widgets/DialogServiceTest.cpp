// The dialog service: the error box's text and file filters, the scripted
// dialogs the tests answer with, the real message boxes and file dialogs,
// and the guard that shows an escaped error.

#include <QAbstractButton>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QtTest>

#include <stdexcept>

#include "QtTestHelpers.h"
#include "core/text/NumberText.h"
#include "widgets/DialogService.h"
#include "widgets/QtText.h"

using namespace olvasti;
using olvasti::test::WhenModal;

class DialogServiceTest : public QObject {
  Q_OBJECT

 private:
  ScriptedDialogs dialogs_;

 private slots:
  void init() {
    dialogs_ = ScriptedDialogs();
    SetDialogService(&dialogs_);
  }
  void cleanup() { SetDialogService(nullptr); }

  void errorBoxText_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    QTest::newRow("letter") << "abc" << "abc.";
    QTest::newRow("quote") << "'abc' は浮動小数点数ではありません"
                           << "'abc' は浮動小数点数ではありません.";
    QTest::newRow("ideographic full stop sorts after the period") << "終わり。" << "終わり。.";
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

  void fileFilters_data() {
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("qt");
    QTest::newRow("result file") << "np(*.n_p)|*.n_p" << "np(*.n_p) (*.n_p)";
    QTest::newRow("two types") << "a|*.x;*.y|all|*.*" << "a (*.x *.y);;all (*.*)";
  }
  void fileFilters() {
    QFETCH(QString, filter);
    QFETCH(QString, qt);
    QCOMPARE(QtFileFilter(filter), qt);
  }

  void scriptedDialogsAnswerAndRecord() {
    QCOMPARE(Dialogs().MessageBox(nullptr, QStringLiteral("q"), QStringLiteral("お知らせ"),
                                  MessageButtons::OkCancel),
             MessageResult::Ok);
    QCOMPARE(Dialogs().MessageBox(nullptr, QStringLiteral("q"), QStringLiteral("終了"),
                                  MessageButtons::YesNo),
             MessageResult::Yes);
    dialogs_.Answers = {MessageResult::No};
    QCOMPARE(Dialogs().MessageBox(nullptr, QStringLiteral("終了してよろしいですか"),
                                  QStringLiteral("終了"), MessageButtons::YesNo),
             MessageResult::No);
    Dialogs().ShowMessage(QStringLiteral("値が入力されていません"));
    QCOMPARE(Dialogs().GetSaveFileName(nullptr, QStringLiteral("np(*.n_p)|*.n_p"), QString()),
             std::nullopt);
    dialogs_.FileNames = {QStringLiteral("/tmp/a.n_p")};
    QCOMPARE(Dialogs().GetOpenFileName(nullptr, QStringLiteral("np(*.n_p)|*.n_p"),
                                       QStringLiteral("b.n_p")),
             std::optional<QString>(QStringLiteral("/tmp/a.n_p")));
    QCOMPARE(dialogs_.FileDialogCount, 2);
    QCOMPARE(dialogs_.FileDialogs.back().Name, QStringLiteral("b.n_p"));
    QVERIFY(!dialogs_.FileDialogs.back().Save);
    QCOMPARE(dialogs_.Texts(), (QStringList{QStringLiteral("q"), QStringLiteral("q"),
                                            QStringLiteral("終了してよろしいですか"),
                                            QStringLiteral("値が入力されていません")}));
    QCOMPARE(dialogs_.Messages[3].Caption, Q(kApplicationTitle));
    QCOMPARE(int(dialogs_.Messages[3].Kind), int(MessageKind::Plain));
    QCOMPARE(dialogs_.Messages[2].Caption, QStringLiteral("終了"));
  }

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
        << "値が入力されていません" << none << int(QMessageBox::Ok);
    QTest::newRow("question, OK")
        << 1 << int(MessageButtons::OkCancel) << int(QMessageBox::Ok) << int(MessageResult::Ok)
        << "お知らせ" << "処理に時間がかかりますがよろしいですか" << none
        << int(QMessageBox::Ok | QMessageBox::Cancel);
    QTest::newRow("question, Cancel")
        << 1 << int(MessageButtons::OkCancel) << int(QMessageBox::Cancel) << int(MessageResult::Cancel)
        << "お知らせ" << "q" << none << int(QMessageBox::Ok | QMessageBox::Cancel);
    QTest::newRow("question, Escape")
        << 1 << int(MessageButtons::OkCancel) << int(QMessageBox::NoButton)
        << int(MessageResult::Cancel) << "お知らせ" << "q" << none
        << int(QMessageBox::Ok | QMessageBox::Cancel);
    QTest::newRow("exit, No")
        << 1 << int(MessageButtons::YesNo) << int(QMessageBox::No) << int(MessageResult::No) << "終了"
        << "終了してよろしいですか" << none << int(QMessageBox::Yes | QMessageBox::No);
    QTest::newRow("exit, Yes")
        << 1 << int(MessageButtons::YesNo) << int(QMessageBox::Yes) << int(MessageResult::Yes)
        << "終了" << "終了してよろしいですか" << none << int(QMessageBox::Yes | QMessageBox::No);
    QTest::newRow("exit, Escape")
        << 1 << int(MessageButtons::YesNo) << int(QMessageBox::NoButton) << int(MessageResult::No)
        << "終了" << "終了してよろしいですか" << none << int(QMessageBox::Yes | QMessageBox::No);
    QTest::newRow("warning")
        << 1 << int(MessageButtons::Ok) << int(QMessageBox::Ok) << int(MessageResult::Ok) << "警告"
        << "保存しませんでした。" << none << int(QMessageBox::Ok);
    QTest::newRow("error box")
        << 2 << 0 << int(QMessageBox::Ok) << int(MessageResult::Ok) << app
        << "'abc' は浮動小数点数ではありません." << int(QMessageBox::Critical)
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
    SetDialogService(nullptr);
    QWidget owner;
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    QString seenTitle, seenText;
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
    MessageResult answer = MessageResult::Ok;
    if (call == 0) Dialogs().ShowMessage(text);
    if (call == 1) answer = Dialogs().MessageBox(&owner, text, title, MessageButtons(buttons));
    if (call == 2) Dialogs().ShowError(QStringLiteral("'abc' は浮動小数点数ではありません"));
    QCOMPARE(int(answer), result);
    QCOMPARE(seenTitle, title);
    QCOMPARE(seenText, text);
    QCOMPARE(seenIcon, icon);
    QCOMPARE(seenButtons, offered);
    if (call == 1) QCOMPARE(seenParent, &owner);
  }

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
      QFile file(dir.filePath(typed));
      QVERIFY(file.open(QIODevice::WriteOnly));
    }
    const QString offered = dir.filePath(QStringLiteral("last.n_p"));
    QWidget owner;
    QStringList filters;
    QString selected;
    bool confirmsOverwrite = true;
    bool typedName = false;
    WhenModal<QFileDialog>([&](QFileDialog* dialog) {
      filters = dialog->nameFilters();
      selected = dialog->selectedFiles().value(0);
      confirmsOverwrite = !dialog->testOption(QFileDialog::DontConfirmOverwrite);
      if (!accept) {
        dialog->reject();
        return;
      }
      // As the user types the name into the dialog's name field.
      auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      if (!edit) {
        dialog->reject();
        return;
      }
      typedName = true;
      dialog->setDirectory(dir.path());
      edit->setText(typed);
      static_cast<QDialog*>(dialog)->accept();  // QFileDialog::accept is protected
    });
    const QString filter = QStringLiteral("np(*.n_p)|*.n_p");
    const std::optional<QString> name = save ? Dialogs().GetSaveFileName(&owner, filter, offered)
                                             : Dialogs().GetOpenFileName(&owner, filter, offered);
    QCOMPARE(typedName, accept);
    QCOMPARE(filters, QStringList{QStringLiteral("np(*.n_p) (*.n_p)")});
    QCOMPARE(selected, offered);
    if (save) QVERIFY(!confirmsOverwrite);
    if (chosen.isEmpty()) {
      QVERIFY(!name.has_value());
    } else {
      QVERIFY(name.has_value());
      QCOMPARE(*name, dir.filePath(chosen));
    }
  }

  void guardShowsTheEscapedError_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("shown");
    QTest::newRow("conversion") << 0 << "'abc' は浮動小数点数ではありません.";
    QTest::newRow("standard") << 1 << "bad.";
    QTest::newRow("other") << 2 << "予期しないエラーが発生しました.";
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
    QVERIFY(!after);
    QCOMPARE(dialogs_.Messages.size(), size_t(1));
    QCOMPARE(int(dialogs_.Messages[0].Kind), int(MessageKind::Error));
    QCOMPARE(dialogs_.Messages[0].Text, shown);
    QCOMPARE(dialogs_.Messages[0].Caption, Q(kApplicationTitle));
    Guarded([&] { after = true; });
    QVERIFY(after);
    QCOMPARE(dialogs_.Messages.size(), size_t(1));
  }
};

QTEST_MAIN(DialogServiceTest)
#include "DialogServiceTest.moc"
