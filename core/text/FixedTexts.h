// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every fixed message, caption and status text that more than one place of
// the program shows, in UTF-8, marked for translation (core/text/Message.h).
// Widget captions live where the window lays its controls out; the chart
// titles with the chart styles; the batch command's usage with its parser.
// A %1, %2, ... stands for a part that Message fills in.

#include <array>
#include <cstddef>
#include <string_view>

#include "core/materials/ImpurityLimits.h"
#include "core/physics/BoltzmannValidity.h"
#include "core/physics/ConductionType.h"
#include "core/physics/Model.h"
#include "core/text/Message.h"

namespace olvasti {

// ---- the application
// The window's caption and the caption of its message and error boxes.
inline constexpr std::string_view kApplicationTitle = OLVASTI_TR_NOOP("Olvasti", "Olvastiのプログラム");
// Shown for an error that carries no text of its own.
inline constexpr std::string_view kUnexpectedErrorMessage =
    OLVASTI_TR_NOOP("Olvasti", "予期しないエラーが発生しました。");
// A text that is not a number, and one beyond the double range
// (NotANumberError); %1 is the text.
inline constexpr std::string_view kNotANumberMessage =
    OLVASTI_TR_NOOP("Olvasti", "'%1' は浮動小数点数ではありません。");
inline constexpr std::string_view kOutOfRangeMessage = OLVASTI_TR_NOOP(
    "Olvasti", "'%1' は範囲外です（数として扱えるのは -1.8E+308 から 1.8E+308 までです）。");
// The licence in one line: the version dialog and --version of both programs
// (LICENSE holds the text; QCustomPlot, which the program links, is GPL-3.0).
inline constexpr std::string_view kLicenceLine =
    OLVASTI_TR_NOOP("Olvasti", "GPL-3.0-or-later: 自由に使い、変え、配ることができますが、無保証です。");

// ---- status bar and percentage label during a run
// The status bar by the state of the run (ui/RunStatus): none in progress
// (also after a run that ended by itself), running, paused, aborted, and
// stopped at a point that was not finite (%1 is its T).
inline constexpr std::string_view kStatusRunning = OLVASTI_TR_NOOP("Olvasti", "計算中");
inline constexpr std::string_view kStatusIdle = OLVASTI_TR_NOOP("Olvasti", "待機中");
inline constexpr std::string_view kStatusPaused = OLVASTI_TR_NOOP("Olvasti", "一時停止中");
inline constexpr std::string_view kStatusAborted = OLVASTI_TR_NOOP("Olvasti", "中止");
inline constexpr std::string_view kStatusStoppedNotFinite =
    OLVASTI_TR_NOOP("Olvasti", "停止: T = %1 K で結果が有限の値になりませんでした");
inline constexpr std::string_view kCompleteLabel = OLVASTI_TR_NOOP("Olvasti", "完 了");
inline constexpr std::string_view kPercentSuffix = OLVASTI_TR_NOOP("Olvasti", " %　");  // ends in U+3000

// ---- the start request
// Before a run expected to take long (LongRunQuestion): %1 its points, %2
// the time, one of the durations below.
inline constexpr std::string_view kLongRunQuestion =
    OLVASTI_TR_NOOP("Olvasti", "%1 点の計算には約 %2かかりますが、続けてよろしいですか。");
inline constexpr std::string_view kDurationSeconds = OLVASTI_TR_NOOP("Olvasti", "%1 秒");
inline constexpr std::string_view kDurationMinutes = OLVASTI_TR_NOOP("Olvasti", "%1 分");
inline constexpr std::string_view kDurationHours = OLVASTI_TR_NOOP("Olvasti", "%1 時間");
inline constexpr std::string_view kLongRunCaption = OLVASTI_TR_NOOP("Olvasti", "お知らせ");
inline constexpr std::string_view kEndNotAboveStartMessage =
    OLVASTI_TR_NOOP("Olvasti", "終了値を開始値より大きくしてください。");
inline constexpr std::string_view kAboveLimitMessage =
    OLVASTI_TR_NOOP("Olvasti", "開始値または終了値を1000より大きくしないでください。");
inline constexpr std::string_view kStepNotPositiveMessage =
    OLVASTI_TR_NOOP("Olvasti", "増加幅を0より大きくしてください。");
inline constexpr std::string_view kStartNotPositiveMessage =
    OLVASTI_TR_NOOP("Olvasti", "開始値を0より大きくしてください。");
inline constexpr std::string_view kStepTooSmallMessage =
    OLVASTI_TR_NOOP("Olvasti", "増加幅が小さすぎて温度が上がりません。増加幅を大きくしてください。");
// The point count of the run, then the limit: "…（123,456,789 点）。…20,000,000 点までです。…"
inline constexpr std::string_view kTooManyPointsMessage = OLVASTI_TR_NOOP(
    "Olvasti", "計算する温度の点が多すぎます（%1 点）。一度に計算できるのは %2 点までです。増加幅を大きくしてください。");
// A run that fits alone but not with the kept runs' points (KeptPointsQuestion):
// %1 the points together, %2 the limit.
inline constexpr std::string_view kKeptPointsQuestion = OLVASTI_TR_NOOP(
    "Olvasti", "残した結果と合わせると %1 点になり、上限の %2 点を超えるので、残した結果をすべて削除して計算しますか。");

// The sample constants (SampleCheck): a field's name followed by what to do.
inline constexpr std::string_view kSampleNotChosenMessage = OLVASTI_TR_NOOP(
    "Olvasti", "試料が選ばれていません。試料を選ぶか、試料詳細に値を入れてください。");
inline constexpr std::array<std::string_view, 6> kSampleFieldNames{
    OLVASTI_TR_NOOP("Olvasti", "禁制帯幅 Eg(0)"),
    OLVASTI_TR_NOOP("Olvasti", "係数 α"),
    OLVASTI_TR_NOOP("Olvasti", "係数 β"),
    OLVASTI_TR_NOOP("Olvasti", "電子の有効質量比 me*/m0"),
    OLVASTI_TR_NOOP("Olvasti", "正孔の有効質量比 mh*/m0"),
    OLVASTI_TR_NOOP("Olvasti", "伝導帯の谷の数 Mc")};
// %1 is the field's name.
inline constexpr std::string_view kFieldNotPositiveMessage =
    OLVASTI_TR_NOOP("Olvasti", "%1 を0より大きくしてください。");
inline constexpr std::string_view kFieldNotFiniteMessage =
    OLVASTI_TR_NOOP("Olvasti", "%1 には有限の値を入れてください。");
// A point whose n, p, EF or Eg is not finite ends the run; %1 is its T.
inline constexpr std::string_view kNotFinitePointMessage = OLVASTI_TR_NOOP(
    "Olvasti",
    "T = %1 K で計算結果（n, p, EF, Eg）が有限の値になりませんでした。ここで計算を止めました。"
    "試料詳細の値を確かめてください。");

// A band gap below 0 at a temperature of the run (FirstNegativeGap); %1 is the T.
inline constexpr std::string_view kNegativeGapMessage = OLVASTI_TR_NOOP(
    "Olvasti", "T = %1 K で禁制帯幅 Eg(T) が 0 より小さくなるので、試料詳細の Eg(0)、α、β を見直してください。");

// A field that is not a number is named on the error box's second line.
inline constexpr std::array<std::string_view, 3> kRangeFieldNames{
    OLVASTI_TR_NOOP("Olvasti", "開始値"), OLVASTI_TR_NOOP("Olvasti", "終了値"),
    OLVASTI_TR_NOOP("Olvasti", "増加幅")};
// A list cell: "ドナー 2行目の密度" (the list's title, the row, the column's quantity).
inline constexpr std::string_view kListCellName = OLVASTI_TR_NOOP("Olvasti", "%1 %2行目の%3");
inline constexpr std::array<std::string_view, 2> kListCellQuantities{
    OLVASTI_TR_NOOP("Olvasti", "密度"), OLVASTI_TR_NOOP("Olvasti", "準位")};
// A negative density or level in a list (CheckListValue): the list's title,
// the row, the column's quantity.
inline constexpr std::string_view kNegativeListValueMessage =
    OLVASTI_TR_NOOP("Olvasti", "%1の %2 行目の%3が負なので、0 以上にしてください。");

static_assert(kMaxImpurities == 100, "the messages below name the limit");
inline constexpr std::string_view kTooManyDonorsMessage =
    OLVASTI_TR_NOOP("Olvasti", "ドナーは100個までにしてください。");
inline constexpr std::string_view kTooManyAcceptorsMessage =
    OLVASTI_TR_NOOP("Olvasti", "アクセプタは100個までにしてください。");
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
  return s == Statistics::FermiDirac ? OLVASTI_TR_NOOP("Olvasti", "フェルミ・ディラック統計")
                                     : OLVASTI_TR_NOOP("Olvasti", "ボルツマン近似");
}
// The heavy-doping effects, as the options menu and the chart titles name them.
inline constexpr std::string_view kLevelLoweringName = OLVASTI_TR_NOOP("Olvasti", "準位低下");
inline constexpr std::string_view kGapNarrowingName = OLVASTI_TR_NOOP("Olvasti", "禁制帯幅縮小");
// After a Boltzmann run with points outside the approximation
// (BoltzmannWarning); %1 is the list of their spans: "T = 30〜180 K, 790〜1000 K
// で EF がバンド端から 3kT 以内にあり、…".
static_assert(kBoltzmannEdgeMargin == 3, "the warning names the margin");
inline constexpr std::string_view kBoltzmannWarning = OLVASTI_TR_NOOP(
    "Olvasti",
    "T = %1 で EF がバンド端から 3kT 以内にあり、ボルツマン近似が成り立ちません。"
    "フェルミ・ディラック統計で計算してください。");
// The same for a sample with a species above its Mott density computed with
// fixed levels: Fermi-Dirac statistics alone would not make it metallic.
inline constexpr std::string_view kBoltzmannHeavyWarning = OLVASTI_TR_NOOP(
    "Olvasti",
    "T = %1 で EF がバンド端から 3kT 以内にあり、ボルツマン近似が成り立たないので、"
    "フェルミ・ディラック統計に高濃度効果（準位の低下）を加えて計算してください。");
// A run with fixed levels of a sample with a species above its Mott density
// (MottWarning); %1 the density of its kind, %2 the Mott density, in cm^-3.
inline constexpr std::string_view kMottWarning = OLVASTI_TR_NOOP(
    "Olvasti",
    "不純物の密度 %1 cm^-3 は Mott 密度 %2 cm^-3 を超えるので、準位を固定した結果は金属的な"
    "実際の試料と合わず、高濃度効果（準位の低下）を入れて計算する必要があります。");
// A span of the list, from its first to its last temperature.
inline constexpr std::string_view kFailingSpanText = OLVASTI_TR_NOOP("Olvasti", "%1〜%2 K");
// A span of one point, its separator and what stands for the spans not
// named read the same in every language.
inline constexpr std::string_view kFailingPointText = "%1 K";
inline constexpr std::string_view kSpanSeparator = ", ";
inline constexpr std::string_view kMoreSpansText = "…";

// ---- the judgement fields
struct JudgementFieldTexts {
  std::string_view PnType;           // conduction type field
  std::string_view MajorityCarrier;  // majority carrier field
};

// The field texts of an outcome; Undecided leaves both fields unchanged and
// has no texts (both empty).
constexpr JudgementFieldTexts JudgementTexts(ConductionType t) {
  switch (t) {
    case ConductionType::Intrinsic:
      return {OLVASTI_TR_NOOP("Olvasti", "真性半導体"), OLVASTI_TR_NOOP("Olvasti", "電子？正孔？")};
    case ConductionType::NType:
      return {OLVASTI_TR_NOOP("Olvasti", "n形半導体"), OLVASTI_TR_NOOP("Olvasti", "電子")};
    case ConductionType::PType:
      return {OLVASTI_TR_NOOP("Olvasti", "p形半導体"), OLVASTI_TR_NOOP("Olvasti", "正孔")};
    case ConductionType::Undecided: break;
  }
  return {};
}

// ---- the impurity lists
inline constexpr int kImpurityListColumns = 3;
inline constexpr std::array<std::string_view, kImpurityListColumns> kDonorListTitles{
    OLVASTI_TR_NOOP("Olvasti", "ドナー"), OLVASTI_TR_NOOP("Olvasti", "ドナー密度ND"),
    OLVASTI_TR_NOOP("Olvasti", "ドナー準位ΔED")};
inline constexpr std::array<std::string_view, kImpurityListColumns> kAcceptorListTitles{
    OLVASTI_TR_NOOP("Olvasti", "アクセプタ"), OLVASTI_TR_NOOP("Olvasti", "アクセプタ密度NA"),
    OLVASTI_TR_NOOP("Olvasti", "アクセプタ準位ΔEA")};
// An add whose density or level field is empty is refused with this.
inline constexpr std::string_view kEmptyFieldMessage = OLVASTI_TR_NOOP("Olvasti", "値が入力されていません。");

// ---- files
inline constexpr std::string_view kWarningCaption = OLVASTI_TR_NOOP("Olvasti", "警告");
inline constexpr std::string_view kNotSavedMessage = OLVASTI_TR_NOOP("Olvasti", "保存しませんでした。");
// The open dialog cancelled.
inline constexpr std::string_view kNotOpenedMessage =
    OLVASTI_TR_NOOP("Olvasti", "ファイルが開けませんでした。");
// A file that cannot be read (FileReadMessage): %1 is its name, %2 the
// system's reason.
inline constexpr std::string_view kFileNotOpenedMessage =
    OLVASTI_TR_NOOP("Olvasti", "%1 を開けませんでした（%2）。");
// A file over kNpFileLimit (or an endless input) is not a .n_p file; %1 is its name.
inline constexpr std::string_view kFileTooLargeMessage =
    OLVASTI_TR_NOOP("Olvasti", "%1 は大きすぎます。開けるのは 1 MiB までのファイルです。");
// A text Save cannot write (NpWriteError); %1 is the text.
inline constexpr std::string_view kUnencodableMessage =
    OLVASTI_TR_NOOP("Olvasti", "'%1' はShift-JISで書けない文字を含んでいます。");
inline constexpr std::string_view kControlCharacterMessage =
    OLVASTI_TR_NOOP("Olvasti", "'%1' は改行などの制御文字を含んでいます。");
inline constexpr std::string_view kTooLongMessage = OLVASTI_TR_NOOP("Olvasti", "'%1' は長すぎます。");
// The reader's refusal of a file (NpReadError): %1 is the file's name, %2
// the line's number; %3 what the line must hold, %4 the line as read.
inline constexpr std::string_view kNpWrongLineMessage =
    OLVASTI_TR_NOOP("Olvasti", "%1 の %2 行目には%3が必要ですが、'%4' がありました。");
inline constexpr std::string_view kNpOutOfRangeLineMessage = OLVASTI_TR_NOOP(
    "Olvasti",
    "%1 の %2 行目の%3 '%4' は範囲外です（数として扱えるのは -1.8E+308 から 1.8E+308 までです）。");
// A file that ends too soon: %2 is its number of lines, %3 the first line
// missing, %4 what it must hold.
inline constexpr std::string_view kNpEndOfFileMessage =
    OLVASTI_TR_NOOP("Olvasti", "%1 は %2 行しかなく、%3 行目にあるはずの%4がありません。");
// %3 is kNpLineLimit.
inline constexpr std::string_view kNpLineTooLongMessage =
    OLVASTI_TR_NOOP("Olvasti", "%1 の %2 行目は長すぎます（1 行は %3 バイトまでです）。");
// A line with a CR that ends no line; %3 is the line with the CR shown as <CR>.
inline constexpr std::string_view kStrayCarriageReturnMessage = OLVASTI_TR_NOOP(
    "Olvasti",
    "%1 の %2 行目 '%3' の行の途中に CR があり、読めません（CR は行末の CR LF にしか使えません）。");

// ---- leaving the program
inline constexpr std::string_view kExitQuestion = OLVASTI_TR_NOOP("Olvasti", "終了してよろしいですか。");
inline constexpr std::string_view kExitCaption = OLVASTI_TR_NOOP("Olvasti", "終了");

// ---- exports
// File types "text|patterns|...": a translation changes the texts only.
inline constexpr std::string_view kCsvFilter = OLVASTI_TR_NOOP("Olvasti", "CSV(*.csv)|*.csv");
inline constexpr std::string_view kImageFilter =
    OLVASTI_TR_NOOP("Olvasti", "PNG(*.png)|*.png|SVG(*.svg)|*.svg|PDF(*.pdf)|*.pdf");
inline constexpr std::string_view kNoResultsMessage = OLVASTI_TR_NOOP("Olvasti", "出力する結果がありません。");
inline constexpr std::string_view kCsvWriteFailedMessage =
    OLVASTI_TR_NOOP("Olvasti", "CSVを保存できませんでした。");
inline constexpr std::string_view kImageWriteFailedMessage =
    OLVASTI_TR_NOOP("Olvasti", "画像を保存できませんでした。");
inline constexpr std::string_view kNotAChartTabMessage = OLVASTI_TR_NOOP(
    "Olvasti",
    "グラフのタブ（電子濃度・正孔濃度・フェルミ準位・バンドギャップ・イオン化・輸送）を開いてから保存してください。");
inline constexpr std::string_view kUnknownImageTypeMessage =
    OLVASTI_TR_NOOP("Olvasti", "画像の形式はファイル名の拡張子（.png、.svg、.pdf）で選んでください。");

// ---- the language
// The menu that chooses it and its items read the same in every language,
// so that a user finds them in a language they cannot read.
inline constexpr std::string_view kLanguageMenuTitle = "言語 / Language";
inline constexpr std::string_view kJapaneseName = "日本語";
inline constexpr std::string_view kEnglishName = "English";
// After a choice, shown in the language chosen (the translation names
// English): the choice takes effect at the next start.
inline constexpr std::string_view kLanguageAtNextStart =
    OLVASTI_TR_NOOP("Olvasti", "次に起動したときから日本語で表示します。");
// A --lang value other than ja or en; %1 is the value.
inline constexpr std::string_view kUnknownLanguageMessage =
    OLVASTI_TR_NOOP("Olvasti", "--lang には ja か en を指定してください（'%1' は使えません）。");

// ---- the ionised fractions and the activation energies
// A species on the chart of ionised fractions: "Sb (ドナー1)"; %1 is the
// material's name, %2 the list's title (kDonorListTitles or
// kAcceptorListTitles) and row. A row without a name shows %2 alone.
inline constexpr std::string_view kSpeciesWithRow = OLVASTI_TR_NOOP("Olvasti", "%1 (%2)");
// The chart menu item that starts the selection of a span of 1000/T.
inline constexpr std::string_view kActivationSpanMenuText =
    OLVASTI_TR_NOOP("Olvasti", "活性化エネルギーを求める範囲を選ぶ");
// "Ea = 22.5 meV (15–30 K, 16点)": %1 the energy, %2–%3 the temperatures of
// the points used, %4 their number.
inline constexpr std::string_view kActivationCaption =
    OLVASTI_TR_NOOP("Olvasti", "Ea = %1 meV (%2–%3 K, %4点)");
// The same from exactly two points, with a caution on its second line:
// two points always lie on a line, so the fit tells nothing of how well
// the span follows one.
inline constexpr std::string_view kActivationTwoPointCaption = OLVASTI_TR_NOOP(
    "Olvasti", "Ea = %1 meV (%2–%3 K, %4点)\n2点は必ず直線に乗るので、目安にすぎません。");
// Why a span gave no energy: %1 the carrier (n or p), %2〜%3 the span in K.
inline constexpr std::string_view kActivationNoUsableMessage = OLVASTI_TR_NOOP(
    "Olvasti",
    "%1: T = %2〜%3 K の範囲に使える点（濃度が正の点）がなく、活性化エネルギーが求まりません。"
    "2点以上を含む範囲を選んでください。");
inline constexpr std::string_view kActivationOneUsableMessage = OLVASTI_TR_NOOP(
    "Olvasti",
    "%1: T = %2〜%3 K の範囲に使える点（濃度が正の点）が 1 点しかなく、活性化エネルギーが求まりません。"
    "2点以上を含む範囲を選んでください。");
inline constexpr std::string_view kActivationNoSpreadMessage = OLVASTI_TR_NOOP(
    "Olvasti", "%1: T = %2〜%3 K の範囲の点がすべて同じ温度で、活性化エネルギーが求まりません。");

// The file type of the save, open and compare dialogs ("text|patterns"); a
// translation changes the text only.
inline constexpr std::string_view kResultFileFilter = OLVASTI_TR_NOOP("Olvasti", "np(*.n_p)|*.n_p");

}  // namespace olvasti
