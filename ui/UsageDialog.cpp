// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/UsageDialog.h"

#include <QHBoxLayout>
#include <QVBoxLayout>


#include "core/materials/ImpurityLimits.h"
#include "core/physics/BoltzmannValidity.h"
#include "core/sweep/RangeCheck.h"
#include "ui/AboutDialog.h"
#include "widgets/ButtonCaptions.h"
#include "widgets/Fonts.h"
#include "widgets/Translation.h"

namespace olvasti {

namespace {

// At the main window's default size (697 × 554) the dialog fits over it
// with the window's edges in view.
constexpr int kDefaultWidth = 520;
constexpr int kDefaultHeight = 430;
constexpr int kMinimumWidth = 280;
constexpr int kMinimumHeight = 200;

static_assert(kMaxImpurities == 100, "the usage text names the list limit");
static_assert(kBoltzmannEdgeMargin == 3, "the usage text names the margin");
static_assert(kMaxTemperature == 1000, "the usage text names the highest temperature");

using K = UsageBlock::Kind;

// Each text is a paragraph of its own: no line breaks inside, the view
// wraps it. Menu items, tabs and buttons are named as the window names them.
constexpr UsageBlock kUsage[] = {
    {K::Heading, OLVASTI_TR_NOOP("Olvasti", "このプログラムでできること")},
    {K::Paragraph,
     OLVASTI_TR_NOOP("Olvasti",
                     "Si、Ge や材料ライブラリのほかの材料の試料にドナーとアクセプタを加えたときの電子密度 n(T)、正孔密度 p(T)、"
                     "フェルミ準位 EF(T)、禁制帯幅 Eg(T) を、指定した温度の範囲で計算します。"
                     "各温度で n 形・p 形・真性半導体のどれかを判定し、多数キャリヤを示します。")},

    {K::Heading, OLVASTI_TR_NOOP("Olvasti", "計算の手順")},
    {K::Item, OLVASTI_TR_NOOP("Olvasti",
                              "左上で「ドナーのみ」「アクセプタのみ」「ドナーとアクセプタ」のどれかを選びます。")},
    {K::Item, OLVASTI_TR_NOOP("Olvasti",
                              "「試料選択とドナー、アクセプタの選択」で試料（Si、Ge、GaAs などの組み込みの材料と"
                              "ユーザーの材料）を選び、ドナーとアクセプタの種類を選びます。種類のリストはその材料の"
                              "ドーパントで、準位には選んだ種類のその材料での値が入ります。")},
    {K::Item, OLVASTI_TR_NOOP("Olvasti",
                              "「オプション」→「材料…」は、材料ごとの数値、ドーパントと準位、出典を示します。"
                              "組み込みの材料は変えられません。「複製」で自分の材料を作り、「編集」「保存」で数値や名前、"
                              "ドーパント、出典を変え、「削除」で消します。自分の材料は "
                              "~/.local/share/olvasti/materials/ に1材料1ファイルの JSON で置かれ、"
                              "起動のたびに読まれます。")},
    {K::Item, OLVASTI_TR_NOOP("Olvasti",
                              "「ドナー,アクセプタ」の欄に密度 [cm^-3] と準位 [meV] を入れ、「値入れ」タブの"
                              "「追加」でリストに加えます。「削除」は選んだ行を、選んだ行がなければ最後の行を取り除きます。"
                              "ドナーとアクセプタはそれぞれ 100 行まで入れられます。")},
    {K::Item, OLVASTI_TR_NOOP("Olvasti",
                              "「温度範囲」に開始値、終了値、増加幅を K で入れます。開始値は 0 より大きく、"
                              "開始値と終了値は 1000 K までです。")},
    {K::Item, OLVASTI_TR_NOOP("Olvasti",
                              "「実行」で計算を始めます。計算中は「一時停止」「再開」「中止」が使えます。"
                              "「クリア」は今の結果とリストを空にします。残した結果は残ります。")},
    {K::Item, OLVASTI_TR_NOOP("Olvasti",
                              "「試料詳細」にチェックを入れると、禁制帯幅の式 Eg(T) = Eg(0) − αT²/(T+β) の定数、"
                              "有効質量比、伝導帯の谷の数を見て、書き換えることができます。")},

    {K::Heading, OLVASTI_TR_NOOP("Olvasti", "結果の見方")},
    {K::Item, OLVASTI_TR_NOOP("Olvasti",
                              "「電子濃度」「正孔濃度」「フェルミ準位」「バンドギャップ」の各タブは、その量を "
                              "1000/T に対して描きます。「結果」タブは各温度の値の表と、p/n の判定と多数キャリヤです。")},
    {K::Item, OLVASTI_TR_NOOP("Olvasti",
                              "「イオン化」タブは、リストの各ドナーと各アクセプタのイオン化率を 1000/T に対して描きます。")},
    {K::Item, OLVASTI_TR_NOOP("Olvasti",
                              "「輸送」タブは、抵抗率 ρ、導電率 σ、電子と正孔の移動度 μn と μp、ホール係数の大きさ "
                              "|R_H| のうち「表示する量」で選んだものを 1000/T に対して描きます。移動度は、Si では "
                              "Arora ら (1982) の式、Ge では格子散乱の移動度 (Prince 1953、温度の指数は Jacoboni ら 1981 "
                              "と Ottaviani ら 1973) に Hilsum (1974) の不純物濃度依存性を掛けた式で、各温度で"
                              "イオン化している不純物の密度から求めます。")},
    {K::Item, OLVASTI_TR_NOOP("Olvasti",
                              "ホール係数は R_H = r_H (p μp² − n μn²) / (q (p μp + n μn)²) で、正の範囲（正孔が優勢）と"
                              "負の範囲（電子が優勢）を別の色で描くので、符号の変わる温度がわかります。"
                              "「ホール因子 r_H」で係数 r_H を変えられます（既定は 1）。定数を入力した試料には移動度の"
                              "モデルがないので、輸送の量は描きません。")},
    {K::Item, OLVASTI_TR_NOOP("Olvasti",
                              "グラフはマウスのホイールで拡大・縮小し、ドラッグで動かせます。ダブルクリックで"
                              "元の範囲に戻ります。「フェルミ準位」タブでは、バンド端と不純物準位を重ねて描けます。")},
    {K::Item, OLVASTI_TR_NOOP("Olvasti",
                              "電子濃度と正孔濃度のグラフで、Shift キーを押しながらドラッグするか、右クリックの"
                              "「活性化エネルギーを求める範囲を選ぶ」で範囲を選ぶと、その範囲の点から活性化エネルギー "
                              "Ea を求めて示します。")},
    {K::Item, OLVASTI_TR_NOOP("Olvasti", "表で選んだ部分は Ctrl+C でコピーできます。")},

    {K::Heading, OLVASTI_TR_NOOP("Olvasti", "統計")},
    {K::Paragraph,
     OLVASTI_TR_NOOP("Olvasti",
                     "「オプション」→「統計」で、ボルツマン近似（既定）とフェルミ・ディラック統計のどちらで"
                     "計算するかを選びます。不純物の多い縮退した試料にはフェルミ・ディラック統計が必要です。"
                     "ボルツマン近似で EF がバンド端から 3kT 以内に入る温度があると、計算のあとに警告が出て、"
                     "フェルミ準位のグラフのその範囲に色が付きます。")},
    {K::Paragraph,
     OLVASTI_TR_NOOP("Olvasti",
                     "「オプション」→「高濃度効果」の「準位低下」は不純物の準位を密度とともに下げ、Mott 密度を"
                     "超えると不純物を常にイオン化したものとします。「禁制帯幅縮小」は禁制帯幅をドーピングとともに"
                     "縮めます（Si は Slotboom と de Graaff、Ge と GaAs は Jain と Roulston の式）。どちらも"
                     "既定では切ってあり、入れるとグラフの題に出ます。準位を固定したまま Mott 密度を超える試料を"
                     "計算すると、計算のあとにそう警告します。バンドは放物線、有効質量は温度によらないものとし、"
                     "準位低下なしでは不純物帯を考えません。")},

    {K::Heading, OLVASTI_TR_NOOP("Olvasti", "メニュー")},
    {K::Item, OLVASTI_TR_NOOP("Olvasti",
                              "「ファイル」→「保存」で入力を .n_p ファイルに書き、「開く」でそれを読み込んで"
                              "計算し直します。")},
    {K::Item, OLVASTI_TR_NOOP("Olvasti",
                              "「結果」→「この結果を残す」（Ctrl+K）で今の結果を残すと、次からの計算の下にその色で"
                              "描かれ、凡例に名前が出ます。「残した結果…」で表示と非表示、名前、色、削除を選び、"
                              "「入力に戻す」でその結果の入力をウィンドウに戻せます。")},
    {K::Item, OLVASTI_TR_NOOP("Olvasti",
                              "「結果」→「比較用に開く…」は選んだいくつもの .n_p ファイルを裏で計算し、残した結果として"
                              "並べます。残した結果の点も計算できる点の数に数えます。")},
    {K::Item, OLVASTI_TR_NOOP("Olvasti",
                              "「結果」→「測定データを開く…」は、見出しの行のある表（コンマ、タブか空白で区切る）を"
                              "読み、その点を印でグラフに重ねます。T_K の列と、n_cm3、p_cm3、rho_ohm_cm、hall_cm3_C の"
                              "どれかの列（それぞれ _err を付けた不確かさの列も）を読み、n は電子濃度、p は正孔濃度、"
                              "ρ と R_H は「輸送」タブのその量に描きます。測定データは「残した結果…」にファイルの名前と"
                              "「（測定）」で並び、表示と非表示、色、削除を選べます。")},
    {K::Item, OLVASTI_TR_NOOP("Olvasti",
                              "「結果」→「ドーピングを測定値に合わせる…」は、選んだ測定データに合うように、チェックを"
                              "入れたドナーとアクセプタの密度と準位を、ほかの入力はそのままで最小二乗法"
                              "（Levenberg–Marquardt 法、いくつかの初期値から）で動かします。n、p、ρ、|R_H| の対数の"
                              "残差を不確かさで重み付けします。値と標準誤差、相関、χ²/自由度、残差のグラフを示し、"
                              "「入力に反映」でその値をリストに書きます。")},
    {K::Item, OLVASTI_TR_NOOP("Olvasti",
                              "「エクスポート」で、最後の計算の結果を CSV に、開いているタブのグラフを PNG、SVG、"
                              "PDF の画像に保存します。画像には表示中の残した結果も描かれます。"
                              "「表示中の結果をすべてCSVで保存…」は、表示中の結果をすべて、先頭に run の欄を付けた"
                              "1つの CSV に書きます。")},
    {K::Item, OLVASTI_TR_NOOP("Olvasti",
                              "「オプション」→「デフォルト値」は入力を既定の値に戻し、「デフォルト」は Si に Sb と "
                              "B を加えた例を計算します。")},
    {K::Item, OLVASTI_TR_NOOP("Olvasti",
                              "「言語 / Language」で表示の言語（日本語か English）を選びます。次に起動したときから"
                              "その言語になります。")},
    {K::Item, OLVASTI_TR_NOOP("Olvasti", "「ヘルプ」→「バージョン」はバージョンとライセンスを示します。")},
};

// The blocks as HTML: a heading each, paragraphs, items in lists.
QString UsageHtml() {
  QString html;
  bool inList = false;
  for (const UsageBlock& block : kUsage) {
    const bool item = block.What == K::Item;
    if (item != inList) html += item ? QStringLiteral("<ul>") : QStringLiteral("</ul>");
    inList = item;
    const QString text = Tr(block.Text).toHtmlEscaped();
    switch (block.What) {
      case K::Heading: html += QStringLiteral("<h3>") + text + QStringLiteral("</h3>"); break;
      case K::Paragraph: html += QStringLiteral("<p>") + text + QStringLiteral("</p>"); break;
      case K::Item: html += QStringLiteral("<li>") + text + QStringLiteral("</li>"); break;
    }
  }
  if (inList) html += QStringLiteral("</ul>");
  return html;
}

}  // namespace

std::span<const UsageBlock> UsageText() { return kUsage; }

UsageDialog::UsageDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
  setWindowTitle(Tr(OLVASTI_TR_NOOP("Olvasti", "使い方")));
  setFont(GothicFont(12));
  setSizeGripEnabled(true);
  setMinimumSize(kMinimumWidth, kMinimumHeight);

  usageText_ = new QTextBrowser(this);
  usageText_->setObjectName(QStringLiteral("usageText"));
  // Words stay whole; Japanese, without blanks, breaks between characters
  // as its line-breaking rules allow.
  usageText_->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  usageText_->setLineWrapMode(QTextEdit::WidgetWidth);
  usageText_->setOpenLinks(false);
  usageText_->setHtml(UsageHtml());
  // Enter reaches the OK button.
  usageText_->setFocusPolicy(Qt::NoFocus);

  buttonStrip_ = new QFrame(this);
  buttonStrip_->setObjectName(QStringLiteral("buttonStrip"));
  buttonStrip_->setFrameStyle(QFrame::NoFrame);
  okButton_ = new QPushButton(QStringLiteral("OK"), buttonStrip_);
  okButton_->setObjectName(QStringLiteral("okButton"));
  okButton_->setFixedSize(69, 23);
  okButton_->setDefault(true);
  connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);
  auto* strip = new QHBoxLayout(buttonStrip_);
  strip->setContentsMargins(0, 2, 0, 4);
  strip->addStretch();
  strip->addWidget(okButton_);
  strip->addStretch();

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(usageText_, 1);
  layout->addWidget(buttonStrip_);
  okButton_->setFocus();

  resize(kDefaultWidth, kDefaultHeight);
  FitButtonCaptions(this);
  CentreOnScreen(this);
}

}  // namespace olvasti
