#include "ui/UsageDialog.h"

#include <array>

#include "ui/AboutDialog.h"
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

  Memo1 = new QPlainTextEdit(this);
  Memo1->setGeometry(0, 0, kClientWidth, kClientHeight - kButtonStripHeight);
  Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  // Read-only so that the text stays as shipped and Enter reaches the OK button.
  Memo1->setReadOnly(true);
  QStringList lines;
  for (const char* line : kHelpLines) lines << QString::fromUtf8(line);
  Memo1->setPlainText(lines.join(QLatin1Char('\n')));

  Panel2 = new QFrame(this);
  Panel2->setFrameStyle(QFrame::NoFrame);
  Panel2->setGeometry(0, kClientHeight - kButtonStripHeight, kClientWidth, kButtonStripHeight);

  OKBtn = new QPushButton(QStringLiteral("OK"), Panel2);
  OKBtn->setGeometry(133, 2, 69, 23);
  OKBtn->setDefault(true);
  connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
  OKBtn->setFocus();

  CentreOnScreen(this);
}

}  // namespace olvasti
