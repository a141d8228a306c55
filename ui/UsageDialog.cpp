// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/UsageDialog.h"

#include <string_view>

#include "ui/AboutDialog.h"
#include "widgets/ButtonCaptions.h"
#include "widgets/Fonts.h"
#include "widgets/Translation.h"

namespace olvasti {

namespace {
constexpr int kClientWidth = 328;
constexpr int kClientHeight = 277;
constexpr int kButtonStripHeight = 31;

// The help text; the blanks at the ends of lines are U+3000. The English is
// a text of its own, not line for line: the dialog wraps it at its width.
constexpr std::string_view kHelpText = OLVASTI_TR_NOOP(
    "Olvasti",
    "　　　　　　　使い方\n"
    "１：RadioGroupのドナーのみ、アクセプタのみ、ドナー,アクセプ\n"
    "　　タのいずれかを選ぶ。\n"
    "２：試料を選び、次にドナーまたはアクセプタを選んで、ドナー密\n"
    "　　度アクセプタ密度を入力する。追加ボタンを押してドナー、ア\n"
    "　　クセプタをStringGridに入れる。\n"
    "３：実行ボタンを押す。保存する時は保存ボタンを押し、保存。\n"
    "４；開くボタンで再度グラフなどが表示されます。\n"
    "\n"
    "更新履歴2.0\n"
    "　試料、ドナー、アクセプタを追加しました。\n"
    "　中止、一時停止、再開ボタンを追加しました。グラフの描写が\n"
    "　遅いと思ったら、一時停止ボタンでグラフを止めれます。再開\n"
    "　ボタンでグラフを再開。中止ボタンでグラフを中止します。　\n"
    "更新履歴2.1\n"
    "　ドナー、アクセプタを５つまでOK\n"
    "注意\n"
    "　開くボタンを使う時はRadioGroupのドナー,アクセプタを選ん\n"
    "　でください。");
}  // namespace

UsageDialog::UsageDialog(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
  setWindowTitle(Tr(OLVASTI_TR_NOOP("Olvasti", "使い方")));
  setFont(GothicFont(12));
  setFixedSize(kClientWidth, kClientHeight);

  usageText_ = new QPlainTextEdit(this);

  usageText_->setObjectName(QStringLiteral("usageText"));
  usageText_->setGeometry(0, 0, kClientWidth, kClientHeight - kButtonStripHeight);
  usageText_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  // Read-only so that the text stays as shipped and Enter reaches the OK button.
  usageText_->setReadOnly(true);
  usageText_->setPlainText(Tr(kHelpText));

  buttonStrip_ = new QFrame(this);

  buttonStrip_->setObjectName(QStringLiteral("buttonStrip"));
  buttonStrip_->setFrameStyle(QFrame::NoFrame);
  buttonStrip_->setGeometry(0, kClientHeight - kButtonStripHeight, kClientWidth, kButtonStripHeight);

  okButton_ = new QPushButton(QStringLiteral("OK"), buttonStrip_);

  okButton_->setObjectName(QStringLiteral("okButton"));
  okButton_->setGeometry(133, 2, 69, 23);
  okButton_->setDefault(true);
  connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);
  okButton_->setFocus();

  FitButtonCaptions(this);
  CentreOnScreen(this);
}

}  // namespace olvasti
