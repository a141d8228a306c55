#pragma once
// Every fixed message, caption and status text that more than one place of
// the program shows, in UTF-8. Widget captions live where the window lays
// its controls out; the chart titles with the chart styles.

#include <array>
#include <cstddef>
#include <string_view>

#include "core/materials/ImpurityLimits.h"
#include "core/physics/BoltzmannValidity.h"
#include "core/physics/ConductionType.h"
#include "core/physics/Model.h"

namespace olvasti {

// ---- the application
inline constexpr std::string_view kApplicationTitle = "Olvastiのプログラム";
// Shown for an error that carries no text of its own.
inline constexpr std::string_view kUnexpectedErrorMessage = "予期しないエラーが発生しました";

// ---- status bar and percentage label during a run
inline constexpr std::string_view kStatusRunning = "計算中";
inline constexpr std::string_view kStatusIdle = "待機中";
inline constexpr std::string_view kCompleteLabel = "完 了";
inline constexpr std::string_view kPercentSuffix = " %　";  // ends in U+3000

// ---- the start request
inline constexpr std::string_view kLongRunQuestion = "処理に時間がかかりますがよろしいですか";
inline constexpr std::string_view kLongRunCaption = "お知らせ";
inline constexpr std::string_view kEndNotAboveStartMessage = "終了値を開始値より大きくしてください";
inline constexpr std::string_view kAboveLimitMessage =
    "開始値または終了値を1000より大きくしないでください";
inline constexpr std::string_view kStepNotPositiveMessage = "増加幅を0より大きくしてください";
inline constexpr std::string_view kStartNotPositiveMessage = "開始値を0より大きくしてください";
inline constexpr std::string_view kStepTooSmallMessage =
    "増加幅が小さすぎて温度が上がりません。増加幅を大きくしてください";
// "計算する温度の点が多すぎます（123,456,789 点）。…20,000,000 点までです。…"
inline constexpr std::string_view kTooManyPointsHead = "計算する温度の点が多すぎます（";
inline constexpr std::string_view kTooManyPointsMiddle = " 点）。一度に計算できるのは ";
inline constexpr std::string_view kTooManyPointsTail = " 点までです。増加幅を大きくしてください";

// The sample constants (SampleCheck): a field's name followed by what to do.
inline constexpr std::string_view kSampleNotChosenMessage =
    "試料が選ばれていません。試料を選ぶか、試料詳細に値を入れてください";
inline constexpr std::array<std::string_view, 6> kSampleFieldNames{
    "禁制帯幅 Eg(0)",          "係数 α",
    "係数 β",                  "電子の有効質量比 me*/m0",
    "正孔の有効質量比 mh*/m0", "伝導帯の谷の数 Mc"};
inline constexpr std::string_view kFieldNotPositiveSuffix = " を0より大きくしてください";
inline constexpr std::string_view kFieldNotFiniteSuffix = " には有限の値を入れてください";
// "T = 300 K で計算結果…": a point whose n, p, EF or Eg is not finite ends the run.
inline constexpr std::string_view kNotFinitePointHead = "T = ";
inline constexpr std::string_view kNotFinitePointTail =
    " K で計算結果（n, p, EF, Eg）が有限の値になりませんでした。ここで計算を止めました。"
    "試料詳細の値を確かめてください";

// A field that is not a number is named on the error box's second line.
inline constexpr std::array<std::string_view, 3> kRangeFieldNames{"開始値", "終了値", "増加幅"};
// A list cell: "ドナー 2行目の密度" (the list's title, the row, the column).
inline constexpr std::string_view kListRowMarker = "行目の";
inline constexpr std::array<std::string_view, 2> kListCellQuantities{"密度", "準位"};

static_assert(kMaxImpurities == 100, "the messages below name the limit");
inline constexpr std::string_view kTooManyDonorsMessage = "ドナーは100個までにしてください";
inline constexpr std::string_view kTooManyAcceptorsMessage = "アクセプタは100個までにしてください";
// The refusal of lists longer than a run takes; empty when both fit.
constexpr std::string_view TooManyImpuritiesMessage(std::size_t donors, std::size_t acceptors) {
  if (donors > static_cast<std::size_t>(kMaxImpurities)) return kTooManyDonorsMessage;
  if (acceptors > static_cast<std::size_t>(kMaxImpurities)) return kTooManyAcceptorsMessage;
  return {};
}

// ---- carrier statistics
// The menu items of the choice, and the name the window gives the statistics
// that the results on screen were computed with.
constexpr std::string_view StatisticsName(Statistics s) {
  return s == Statistics::FermiDirac ? "フェルミ・ディラック統計" : "ボルツマン近似";
}
// After a Boltzmann run with points outside the approximation (BoltzmannWarning):
// "T = 120〜1000 K で EF がバンド端から 3kT 以内にあり、ボルツマン近似が…"
static_assert(kBoltzmannEdgeMargin == 3, "the warning names the margin");
inline constexpr std::string_view kBoltzmannWarningHead = "T = ";
inline constexpr std::string_view kBoltzmannWarningSpanSeparator = "〜";
inline constexpr std::string_view kBoltzmannWarningTail =
    " K で EF がバンド端から 3kT 以内にあり、ボルツマン近似が成り立ちません。"
    "フェルミ・ディラック統計で計算してください";

// ---- the judgement fields
struct JudgementFieldTexts {
  std::string_view PnType;           // conduction type field
  std::string_view MajorityCarrier;  // majority carrier field
};

// The field texts of an outcome; Undecided leaves both fields unchanged and
// has no texts (both empty).
constexpr JudgementFieldTexts JudgementTexts(ConductionType t) {
  switch (t) {
    case ConductionType::Intrinsic: return {"真性半導体", "電子？正孔？"};
    case ConductionType::NType: return {"n形半導体", "電子"};
    case ConductionType::PType: return {"p形半導体", "正孔"};
    case ConductionType::Undecided: break;
  }
  return {};
}

// ---- the impurity lists
inline constexpr int kImpurityListColumns = 3;
inline constexpr std::array<std::string_view, kImpurityListColumns> kDonorListTitles{
    "ドナー", "ドナー密度ND", "ドナー準位ΔED"};
inline constexpr std::array<std::string_view, kImpurityListColumns> kAcceptorListTitles{
    "アクセプタ", "アクセプタ密度NA", "アクセプタ準位ΔEA"};
// An add whose density or level field is empty is refused with this.
inline constexpr std::string_view kEmptyFieldMessage = "値が入力されていません";

// ---- files
inline constexpr std::string_view kWarningCaption = "警告";
inline constexpr std::string_view kNotSavedMessage = "保存しませんでした。";
inline constexpr std::string_view kNotOpenedMessage = "ファイルが開けませんでした。";
// A file over kNpFileLimit (or an endless input) is not a .n_p file.
inline constexpr std::string_view kFileTooLargeMessage =
    "ファイルが大きすぎます。開けるのは 1 MiB までのファイルです。";

// ---- leaving the program
inline constexpr std::string_view kExitQuestion = "終了してよろしいですか";
inline constexpr std::string_view kExitCaption = "終了";

// ---- exports
inline constexpr std::string_view kCsvFilter = "CSV(*.csv)|*.csv";
inline constexpr std::string_view kImageFilter =
    "PNG(*.png)|*.png|SVG(*.svg)|*.svg|PDF(*.pdf)|*.pdf";
inline constexpr std::string_view kNoResultsMessage = "出力する結果がありません";
inline constexpr std::string_view kCsvWriteFailedMessage = "CSVを保存できませんでした。";
inline constexpr std::string_view kImageWriteFailedMessage = "画像を保存できませんでした。";
inline constexpr std::string_view kNotAChartTabMessage =
    "グラフのタブ（電子濃度・正孔濃度・フェルミ準位・バンドギャップ・イオン化）を開いてから保存してください";
inline constexpr std::string_view kUnknownImageTypeMessage =
    "画像の形式はファイル名の拡張子で選んでください: .png, .svg, .pdf";

// ---- the ionised fractions and the activation energies
// A species on the chart of ionised fractions: "Sb (ドナー1)", or "ドナー1"
// for a row without a name; the list's title comes from kDonorListTitles
// or kAcceptorListTitles.
inline constexpr std::string_view kSpeciesRowOpen = " (";
inline constexpr std::string_view kSpeciesRowClose = ")";
// The chart menu item that starts the selection of a span of 1000/T.
inline constexpr std::string_view kActivationSpanMenuText = "活性化エネルギーを求める範囲を選ぶ";
// "Ea = 22.5 meV (15–30 K, 16点)"
inline constexpr std::string_view kActivationCaptionHead = "Ea = ";
inline constexpr std::string_view kActivationCaptionUnit = " meV (";
inline constexpr std::string_view kActivationCaptionDash = "–";
inline constexpr std::string_view kActivationCaptionTail = "点)";
// "n: T = 15〜30 K の範囲に使える点（濃度が正の点）が 1 点しかなく、…"
inline constexpr std::string_view kActivationSpanHead = ": T = ";
inline constexpr std::string_view kActivationSpanSeparator = "〜";
inline constexpr std::string_view kActivationUsableHead = " K の範囲に使える点（濃度が正の点）が";
inline constexpr std::string_view kActivationNoUsable = "なく";
inline constexpr std::string_view kActivationOneUsable = " 1 点しかなく";
inline constexpr std::string_view kActivationTooFewTail =
    "、活性化エネルギーが求まりません。2点以上を含む範囲を選んでください";
inline constexpr std::string_view kActivationNoSpreadTail =
    " K の範囲の点がすべて同じ温度で、活性化エネルギーが求まりません";

}  // namespace olvasti
