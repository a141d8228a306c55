#include "ui/UsageDialog.h"

#include <array>

#include "ui/AboutDialog.h"
#include "widgets/ButtonCaptions.h"
#include "widgets/Fonts.h"

namespace olvasti {

namespace {
constexpr int kClientWidth = 328;
constexpr int kClientHeight = 277;
constexpr int kButtonStripHeight = 31;

// The help text, line by line; the blanks at the ends of lines are U+3000.
constexpr std::array<const char*, 19> kHelpLines{
    "　　　　　　　使い方",
    "１：RadioGroupのドナーのみ、アクセプタのみ、ドナー,アクセプ",
    "　　タのいずれかを選ぶ。",
    "２：試料を選び、次にドナーまたはアクセプタを選んで、ドナー密",
    "　　度アクセプタ密度を入力する。追加ボタンを押してドナー、ア",
    "　　クセプタをStringGridに入れる。",
    "３：実行ボタンを押す。保存する時は保存ボタンを押し、保存。",
    "４；開くボタンで再度グラフなどが表示されます。",
    "",
    "更新履歴2.0",
    "　試料、ドナー、アクセプタを追加しました。",
    "　中止、一時停止、再開ボタンを追加しました。グラフの描写が",
    "　遅いと思ったら、一時停止ボタンでグラフを止めれます。再開",
    "　ボタンでグラフを再開。中止ボタンでグラフを中止します。　",
    "更新履歴2.1",
    "　ドナー、アクセプタを５つまでOK",
    "注意",
    "　開くボタンを使う時はRadioGroupのドナー,アクセプタを選ん",
    "　でください。",
};
}  // namespace

UsageDialog::UsageDialog(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
  setWindowTitle(QStringLiteral("使い方"));
  setFont(GothicFont(12));
  setFixedSize(kClientWidth, kClientHeight);

  usageText_ = new QPlainTextEdit(this);

  usageText_->setObjectName(QStringLiteral("usageText"));
  usageText_->setGeometry(0, 0, kClientWidth, kClientHeight - kButtonStripHeight);
  usageText_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  // Read-only so that the text stays as shipped and Enter reaches the OK button.
  usageText_->setReadOnly(true);
  QStringList lines;
  for (const char* line : kHelpLines) lines << QString::fromUtf8(line);
  usageText_->setPlainText(lines.join(QLatin1Char('\n')));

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
