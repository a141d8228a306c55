// SPDX-License-Identifier: GPL-3.0-or-later
// olvasti-sweep: computes, from a .n_p file, the sweep that opening the file
// in the window would run, and writes every point to stdout; with --png or
// --svg also the four charts of the sweep, drawn offscreen as the window
// draws them; with --lang en its words in English (both in builds with Qt).

#include <unistd.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "core/fit/DopingFit.h"
#include "core/materials/MaterialLibrary.h"
#include "core/measured/MeasuredData.h"
#include "core/physics/ActivationEnergy.h"
#include "core/physics/BoltzmannValidity.h"
#include "core/physics/HeavyDoping.h"
#include "core/sweep/HeavyDopingInputs.h"
#include "core/physics/Transport.h"
#include "core/sweep/FileRun.h"
#include "core/sweep/ParallelSweep.h"
#include "core/sweep/Sweep.h"
#include "core/npfile/BoundedRead.h"
#include "core/npfile/NpFormat.h"
#include "core/npfile/CalculationInputs.h"
#include "core/sweep/ImpurityCheck.h"
#include "core/sweep/RangeCheck.h"
#include "core/sweep/Run.h"
#include "core/sweep/SampleCheck.h"
#include "core/text/ActivationText.h"
#include "core/text/ChartSize.h"
#include "core/text/FixedTexts.h"
#include "core/text/Language.h"
#include "core/text/Message.h"
#include "core/text/ResultFormat.h"
#include "core/text/NumberText.h"
#include "Version.h"  // generated from core/Version.h.in

// OLVASTI_SWEEP_CHARTS: a build with Qt, which draws the charts and translates.
#ifdef OLVASTI_SWEEP_CHARTS
#include <QApplication>

#include "cli/SweepCharts.h"
#include "widgets/ChartImageWriter.h"
#include "widgets/Translation.h"
#endif

namespace olvasti {
namespace {

constexpr int kExitOk = 0;
constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;

// The usage text; %1 is kExportCsvHeader, %2 the charts' size by default
// ("385x345"), %3 and %4 the least and the most pixels of a side, %5 the
// header of --materials.
constexpr std::string_view kUsage = OLVASTI_TR_NOOP(
    "Olvasti",
    "使い方: olvasti-sweep [--table | --ionisation | --activation T1:T2]\n"
    "                      [--transport [--hall-factor R]]\n"
    "                      [--fit 測定.csv --free 名前,...]\n"
    "                      [--png ファイル.png] [--svg ファイル.svg] [--chart-size 幅x高さ]\n"
    "                      [-j 数] [--material 名前]\n"
    "                      [--statistics boltzmann|fermi-dirac] [--level-lowering]\n"
    "                      [--gap-narrowing]\n"
    "                      [--lang ja|en] ファイル.n_p...\n"
    "       olvasti-sweep --materials [--lang ja|en]\n"
    "  .n_p ファイルの入力で温度掃引を計算し、各温度の結果を標準出力に書きます。\n"
    "  既定の出力は CSV: %1\n"
    "  ファイルが複数なら、与えた順に計算して1つの出力にし、各行の先頭に run の欄\n"
    "  (ファイル名から .n_p を除いたもの) を付けます。どのオプションも各ファイルに\n"
    "  同じように効き、--png と --svg は全部の結果を1組のグラフに描きます。\n"
    "  読めないファイルや正しくない入力があれば、1行も書かずに終わります。\n"
    "  バンドは放物線、有効質量は温度によらないものとし、--level-lowering なしでは\n"
    "  不純物帯を考えません\n"
    "  --table  結果の表を画面と同じ書式で書きます (タブ区切り、判定の2欄付き)\n"
    "  --ionisation  CSV の type のあとに各不純物のイオン化率 (0〜1) の欄を足します:\n"
    "           ionised_donor_1, ..., ionised_acceptor_1, ... (リストの順)\n"
    "  --transport  CSV の type のあと (イオン化率の欄の前) に移動度、抵抗率、ホール係数の\n"
    "           欄を足します: mu_n_cm2_Vs,mu_p_cm2_Vs,rho_ohm_cm,hall_cm3_C。\n"
    "           移動度はイオン化した不純物の密度と温度から、Si は Arora, Hauser, Roulston\n"
    "           (1982)、Ge は格子散乱 (Jacoboni 1981, Ottaviani 1973) と Hilsum (1974) の式\n"
    "           で求めます。組み込みの材料 (Si, Ge) でない試料の欄は空になります。\n"
    "           --ionisation と一緒に使えます\n"
    "  --hall-factor R  ホール係数のホール因子 r_H (正の数、既定は 1)\n"
    "  --activation T1:T2  掃引の代わりに、T1〜T2 [K] の点の ln(濃度) と 1/kT の\n"
    "           最小二乗の直線から n と p の活性化エネルギー [eV] を CSV で書きます:\n"
    "           carrier,activation_eV,points。求まらないキャリヤは値が空になり、\n"
    "           標準エラーに理由を書いて終了コード 1 で終わります\n"
    "  --fit 測定.csv  掃引の代わりに、1つの .n_p ファイルの入力から始めて、--free の\n"
    "           パラメータを測定データ (T_K か T の欄と n_cm3, p_cm3, rho_ohm_cm,\n"
    "           hall_cm3_C の欄、不確かさは名前_err の欄) に最小二乗で合わせ、CSV で\n"
    "           書きます: parameter,value,std_error (密度は cm^-3、準位は meV)。\n"
    "           χ²/自由度と相関行列は標準エラーに書きます。収束しないときや、\n"
    "           データで決まらないパラメータがあるときは終了コード 1 です\n"
    "  --free 名前,...  --fit で動かすパラメータ: donorI.density, donorI.level,\n"
    "           acceptorJ.density, acceptorJ.level (I, J はリストの行、1 から)。\n"
    "           ほかの値はファイルのまま固定します\n"
    "  --png ファイル.png  4つのグラフも画像に書きます: ファイル-n.png, ファイル-p.png,\n"
    "                      ファイル-EF.png, ファイル-Eg.png (ウィンドウなしで描きます)\n"
    "  --svg ファイル.svg  同じく SVG で: ファイル-n.svg, ... ファイル-Eg.svg\n"
    "  --chart-size 幅x高さ  --png と --svg のグラフの大きさ [ピクセル] (既定は %2、\n"
    "                      幅と高さは %3〜%4)\n"
    "  -j 数    計算に使うスレッドの数 (既定は CPU の数)。出力は -j 1 と同じです\n"
    "  --material 名前  試料の定数 (Eg0, α, β, me*/m0, mh*/m0, Mc) をファイルの代わりに\n"
    "           材料ライブラリの名前の材料から取ります。移動度のモデルがある材料\n"
    "           (Si, Ge) はそのモデルも使います\n"
    "  --materials  材料ライブラリを CSV で書きます (ファイルは要りません):\n"
    "           %5\n"
    "  --statistics boltzmann|fermi-dirac\n"
    "           キャリヤの統計: ボルツマン近似かフェルミ・ディラック統計。\n"
    "           省略するとファイルの指定に従います (指定のないファイルはボルツマン近似)。\n"
    "           ボルツマン近似で EF がバンド端から 3kT 以内の点があると、\n"
    "           結果のあとで標準エラーに警告を書きます\n"
    "  --level-lowering  高濃度効果: 不純物の準位を密度とともに下げ、密度が高いと一部\n"
    "           (Mott 密度を超えると全部) を常にイオン化したものとして計算します。\n"
    "           Si の P, As, B は Altermatt, Schenk, Heiser (2006)、ほかは Pearson,\n"
    "           Bardeen (1949) と Mott の基準 (1968) に従います。イオン化率と輸送の欄も\n"
    "           これに従います。省略するとファイルの指定に従います。\n"
    "           これなしで Mott 密度を超える不純物があると、標準エラーに警告を書きます\n"
    "  --gap-narrowing  高濃度効果: 禁制帯幅をドーピングとともに縮めます (Si は Slotboom,\n"
    "           de Graaff (1976)、Ge と GaAs は Jain, Roulston (1991))。Eg_eV の欄は縮めた\n"
    "           禁制帯幅です。モデルのない材料では縮めず、標準エラーにそう書きます。\n"
    "           省略するとファイルの指定に従います\n"
    "  --lang ja|en  メッセージ、使い方、表の見出しと判定の言語:\n"
    "           ja は日本語 (既定)、en は英語。数と CSV は同じです\n"
    "  -h, --help  この使い方を表示します\n"
    "  --version   バージョンとライセンスを表示します\n");
constexpr std::string_view kMaterialOption = "--material";
constexpr std::string_view kMaterialsOption = "--materials";
// %1 is the name given, %2 the library's names.
constexpr std::string_view kUnknownMaterial = OLVASTI_TR_NOOP(
    "Olvasti", "--material の %1 は材料ライブラリにないので、%2 のどれかを指定してください。");
// The title of the table's first column with several files: each row's
// run, named after its file.
constexpr std::string_view kRunTitle = OLVASTI_TR_NOOP("Olvasti", "ファイル");
// More threads than any machine this runs on has cores gain nothing.
constexpr int kMaxJobs = 256;
// %1 is kMaxJobs: "-j には 1 から 256 までの整数を指定してください。"
constexpr std::string_view kJobsRefused =
    OLVASTI_TR_NOOP("Olvasti", "-j には 1 から %1 までの整数を指定してください。");
constexpr std::string_view kActivationOption = "--activation";
constexpr std::string_view kActivationRefused = OLVASTI_TR_NOOP(
    "Olvasti", "--activation には T1:T2 の形で温度の範囲 [K] を指定してください（0 <= T1 <= T2）。");
constexpr std::string_view kHallFactorOption = "--hall-factor";
constexpr std::string_view kHallFactorRefused =
    OLVASTI_TR_NOOP("Olvasti", "--hall-factor には正の有限の数を指定してください。");
constexpr std::string_view kFitOption = "--fit";
constexpr std::string_view kFreeOption = "--free";
// %1 is the name that is not one.
constexpr std::string_view kFreeRefused = OLVASTI_TR_NOOP(
    "Olvasti",
    "--free の %1 はパラメータの名前ではないので、donor1.density, donor1.level, acceptor1.density, "
    "acceptor1.level のように書いてください。");
// The fit's summary on stderr: %1 chi^2/dof, %2 the values, %3 the starts,
// %4 the iterations of the best; then the correlations, %1 the parameters.
constexpr std::string_view kFitSummary =
    OLVASTI_TR_NOOP("Olvasti", "χ²/自由度 = %1（測定値 %2 個、開始値 %3 通り、反復 %4 回）。");
constexpr std::string_view kFitCorrelationTitle = OLVASTI_TR_NOOP("Olvasti", "相関行列（%1 の順）:");
// The header of --fit's rows.
constexpr std::string_view kFitCsvHeader = "parameter,value,std_error";
// %1 is the file.
constexpr std::string_view kNoMobilityModel = OLVASTI_TR_NOOP(
    "Olvasti", "%1 の試料は組み込みの材料（Si, Ge）ではなく移動度のモデルがないので、輸送の欄は空です。");
constexpr std::string_view kWriteFailed = OLVASTI_TR_NOOP("Olvasti", "結果を書き込めませんでした。");
// %1 is the option: --png, --svg, or "--lang en".
constexpr std::string_view kNeedsQt =
    OLVASTI_TR_NOOP("Olvasti", "%1 はこのビルドでは使えません（Qt なしでビルドされています）。");
// %1 is the file that failed.
[[maybe_unused]] constexpr std::string_view kImageWriteFailed =
    OLVASTI_TR_NOOP("Olvasti", "グラフの画像 %1 を書き込めませんでした。");

// Our words in the language in force: --lang en puts English in force in a
// build with Qt; without Qt there is no translator, and Japanese only.
#ifdef OLVASTI_SWEEP_CHARTS
std::string Say(std::string_view text) { return Tr(text).toStdString(); }
std::string Say(const Message& message) { return Tr(message).toStdString(); }
#else
std::string Say(std::string_view text) { return std::string(text); }
std::string Say(const Message& message) { return message.Format(); }
#endif

// The words of --statistics.
constexpr std::string_view kStatisticsOption = "--statistics";
constexpr std::string_view kLevelLoweringOption = "--level-lowering";
constexpr std::string_view kGapNarrowingOption = "--gap-narrowing";
constexpr std::string_view kBoltzmannWord = "boltzmann";
constexpr std::string_view kFermiDiracWord = "fermi-dirac";

std::optional<Statistics> StatisticsWord(std::string_view word) {
  if (word == kBoltzmannWord) return Statistics::Boltzmann;
  if (word == kFermiDiracWord) return Statistics::FermiDirac;
  return std::nullopt;
}

// Where the chart images go; empty when not asked for.
struct ImageRequest {
  std::string Png;
  std::string Svg;
  ChartSize Size;
  bool Any() const { return !Png.empty() || !Svg.empty(); }
};

// The temperatures of --activation, in K.
struct TemperatureSpan {
  double T1 = 0;
  double T2 = 0;
};

// "T1:T2": two numbers, 0 <= T1 <= T2; nullopt for anything else.
std::optional<TemperatureSpan> ActivationSpan(std::string_view text) {
  const std::size_t colon = text.find(':');
  if (colon == std::string_view::npos) return std::nullopt;
  TemperatureSpan span;
  if (!TryStrToFloat(text.substr(0, colon), span.T1) ||
      !TryStrToFloat(text.substr(colon + 1), span.T2) || !(span.T1 >= 0) || !(span.T1 <= span.T2))
    return std::nullopt;
  return span;
}

// The points of a run within the span of --activation: T and the densities
// as the window shows them (cm^-3), so that both fit the same numbers.
struct ActivationPoints {
  TemperatureSpan Span;
  // The run's temperatures when the run ends with the span; none when the
  // charts need the whole run.
  std::optional<TemperatureGrid> Grid;
  std::vector<double> T, n, p;

  // The run has nothing more for the span after its point `index`: it is
  // the last, or the next temperature lies beyond T2.
  bool EndsAfter(std::uint64_t index) const {
    return Grid && (Grid->IsLast(index) || !(Grid->At(index + 1) <= Span.T2));
  }

  void Add(const CarrierPoint& point) {
    if (!(point.T >= Span.T1 && point.T <= Span.T2)) return;
    const ShownPoint shown = ShownUnits(point);
    T.push_back(shown.T);
    n.push_back(shown.n);
    p.push_back(shown.p);
  }
};

#ifdef OLVASTI_SWEEP_CHARTS
using BatchCharts = SweepCharts;
#else
struct BatchCharts {  // never made: the options are refused first
  void Add(const ShownPoint&) {}
};
#endif

// Rows go out in large blocks: one write per block, never per line.
constexpr std::size_t kOutputBlock = 1 << 20;

// A message of ours, in the language in force.
void PrintError(const Message& message) {
  const std::string text = Say(message);
  std::fwrite(text.data(), 1, text.size(), stderr);
  std::fputc('\n', stderr);
}
void PrintError(std::string_view text) { PrintError(Message{text, {}}); }

class BatchOutput {
 public:
  // On a terminal each row shows as it comes; elsewhere rows go in blocks.
  BatchOutput() : interactive_(isatty(STDOUT_FILENO) == 1) { buffer_.reserve(kOutputBlock + 4096); }
  bool Interactive() const { return interactive_; }
  std::string& Line() { return buffer_; }
  void EndLine() {
    buffer_.push_back('\n');
    if (interactive_ || buffer_.size() >= kOutputBlock) Flush();
  }
  // A block did not reach stdout (a full disk): the run stops at once
  // rather than computing rows that cannot be written.
  bool Failed() const { return !ok_; }
  // False when anything failed to reach stdout.
  bool Finish() {
    Flush();
    return ok_;
  }

 private:
  // Each block is pushed through stdio's own buffer, so that a failed write
  // shows here and not only at the exit.
  void Flush() {
    if (!ok_) {
      buffer_.clear();
      return;
    }
    if (!buffer_.empty() && std::fwrite(buffer_.data(), 1, buffer_.size(), stdout) != buffer_.size())
      ok_ = false;
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) ok_ = false;
    buffer_.clear();
  }
  bool interactive_;
  std::string buffer_;
  bool ok_ = true;
};

// The CSV rows: one file's as they always were, several files' with the
// run column first.
struct CsvRows {
  CsvFormat Single;
  std::optional<RunsCsvFormat> Several;
  void AppendRow(std::string& line, const CarrierPoint& point, ConductionType type) {
    if (Several) Several->AppendRow(line, point, type);
    else Single.AppendRow(line, point, type);
  }
};

// How a run's rows go out: as the table (each row after `TablePrefix`, the
// run's name and a tab when there are several files), or as CSV.
struct RowForm {
  bool Table = false;
  std::string TablePrefix;
  CsvRows* Csv = nullptr;
};

// The batch side of a run: no material list (Open selects none), the
// density totals of the lists Open fills, rows to stdout.
class BatchHost {
 public:
  // Rows in `rows`' form; none when `activation` collects the points
  // instead. The points go to `charts` or into `kept` when given.
  BatchHost(double donorTotal, double acceptorTotal, RowForm rows, ActivationPoints* activation,
            Statistics statistics, BatchOutput& out, BatchCharts* charts, Run* kept)
      : donorTotal_(donorTotal),
        acceptorTotal_(acceptorTotal),
        rows_(std::move(rows)),
        activation_(activation),
        checkValidity_(statistics == Statistics::Boltzmann),
        out_(out),
        charts_(charts),
        kept_(kept),
        // Rows on the terminal are progress enough.
        showProgress_(isatty(STDERR_FILENO) == 1 && !out.Interactive()),
        // Made once: they go out with every row.
        running_(Say(kStatusRunning)),
        percentSuffix_(Say(kPercentSuffix)),
        complete_(Say(kCompleteLabel)) {
    for (ConductionType t : {ConductionType::Intrinsic, ConductionType::NType, ConductionType::PType}) {
      judgementTexts_[static_cast<std::size_t>(t)] = {Say(JudgementTexts(t).PnType),
                                                      Say(JudgementTexts(t).MajorityCarrier)};
    }
  }

  std::optional<SampleParams> MaterialRow() { return std::nullopt; }

  bool HandOver(SweepPoint& point) {
    const ConductionType t = point.Judge(donorTotal_, acceptorTotal_);
    if (t != ConductionType::Undecided) judgement_ = &judgementTexts_[static_cast<std::size_t>(t)];
    if (activation_) {
      activation_->Add(point.Point);
    } else {
      AppendRow(point);
    }
    if (charts_) charts_->Add(ShownUnits(point.Point));
    if (kept_) kept_->AddPoint(point, {0, std::nullopt, kept_->Inputs.Sample});
    if (checkValidity_) validity_.Add(point.Point);
    return !out_.Failed() && !(activation_ && activation_->EndsAfter(point.Index));
  }

  void ShowProgress(const SweepProgress& progress) {
    if (!showProgress_) return;
    std::string label = progress.Complete
                            ? complete_
                            : running_ + " " + ProgressLabel(progress, {percentSuffix_, complete_});
    if (label == lastLabel_) return;
    std::fprintf(stderr, "\r%s\x1b[K", label.c_str());
    lastLabel_ = std::move(label);
  }

  void EndProgress() {
    if (showProgress_ && !lastLabel_.empty()) std::fputc('\n', stderr);
  }

  // The points of a Boltzmann run outside the approximation.
  const ValiditySpans& Validity() const { return validity_; }

 private:
  void AppendRow(const SweepPoint& point) {
    std::string& line = out_.Line();
    if (rows_.Table) {
      line += rows_.TablePrefix;
      const auto cells = ResultRowTexts(point.Point);
      for (const std::string& cell : cells) {
        line += cell;
        line.push_back('\t');
      }
      if (judgement_) line += judgement_->first;
      line.push_back('\t');
      if (judgement_) line += judgement_->second;
    } else {
      rows_.Csv->AppendRow(line, point.Point, point.Type);
    }
    out_.EndLine();
  }

  double donorTotal_;
  double acceptorTotal_;
  RowForm rows_;
  ActivationPoints* activation_;  // null unless --activation
  bool checkValidity_;
  ValiditySpans validity_;
  BatchOutput& out_;
  BatchCharts* charts_;  // null without --png and --svg, and for several files
  Run* kept_;            // the run's points for the charts of several files; else null
  bool showProgress_;
  std::string running_;
  std::string percentSuffix_;
  std::string complete_;
  // The two fields of each outcome (Intrinsic, NType, PType) in the language in force.
  std::array<std::pair<std::string, std::string>, 3> judgementTexts_;
  // The two fields as they stand; null, both empty, before any judgement.
  const std::pair<std::string, std::string>* judgement_ = nullptr;
  std::string lastLabel_;
};

// The fits of --activation as CSV, n then p, each row after `prefix` (the
// run column of several files); the message of each carrier that gave none.
std::vector<Message> WriteActivation(const ActivationPoints& points, std::string_view prefix, BatchOutput& out) {
  std::vector<Message> failures;
  for (const auto& [carrier, densities] : {std::pair{kElectronCarrier, &points.n},
                                           std::pair{kHoleCarrier, &points.p}}) {
    const auto fit = FitActivationEnergy(points.T, *densities, points.Span.T1, points.Span.T2);
    const std::size_t usable = UsablePointCount(points.T, *densities, points.Span.T1, points.Span.T2);
    out.Line() += prefix;
    AppendActivationCsvRow(out.Line(), carrier, fit, usable);
    out.EndLine();
    if (const auto* error = std::get_if<ActivationFitError>(&fit))
      failures.push_back(ActivationFailureMessage(carrier, *error, points.Span.T1, points.Span.T2, usable));
  }
  return failures;
}

int DefaultJobs() { return std::min(HardwareThreads(), kMaxJobs); }

// What the command line asks for.
struct Options {
  // Run, or what ends the command before: help, version, the usage for a
  // command line that is not one, or a refusal with its message.
  enum class Ask { Run, Help, Version, Usage, Refused };
  Ask What = Ask::Run;
  Message Refusal;  // Refused
  std::optional<Language> Lang;
  bool Table = false;
  bool Ionisation = false;
  bool Transport = false;
  double HallFactor = kDefaultHallFactor;
  std::optional<TemperatureSpan> Activation;  // instead of the rows
  const char* Fit = nullptr;          // the measured data to fit, instead of the rows
  std::vector<FreeParameter> Free;    // what --fit moves
  bool FreeGiven = false;
  ImageRequest Images;
  std::optional<Statistics> CarrierStatistics;  // the file's when not given
  HeavyDoping Doping;                           // each effect on, else the file's choice
  const LibraryMaterial* Material = nullptr;    // the sample constants instead of the files'
  bool ListMaterials = false;                   // --materials: the library instead of any run
  int Jobs = DefaultJobs();
  std::vector<const char*> Paths;  // computed in this order
};

// A file read and checked, ready to run.
struct PreparedRun {
  const char* Path = nullptr;
  CalculationInputs Texts;
  SweepInputs Inputs;
  // The material of the mobility model, as the window's export finds it
  // for the file opened (MobilityMaterial); none for other constants.
  std::optional<Material> BuiltIn;
};

// --fit of a file whose heavy-doping section turns an effect on; %1 the file.
constexpr std::string_view kFitWithHeavyDoping = OLVASTI_TR_NOOP(
    "Olvasti", "%1 は高濃度効果を入れて計算するファイルなので、--fit には使えません。");

// A message about one of several files, after its name: "a.n_p: …".
constexpr std::string_view kAboutFile = OLVASTI_TR_NOOP("Olvasti", "%1: %2");

// Messages from the checks of the inputs do not name the file; with
// several files they are told after its name. One file's are as they were.
Message AboutFile(const char* path, bool several, Message message) {
  if (!several) return message;
  return Message{kAboutFile, {Verbatim(path), Listed({std::move(message)}, "")}};
}

// Reads `path` and runs every check a run needs before its first point;
// nullopt after printing the refusal. `CarrierStatistics` overrides the
// file's choice.
std::optional<PreparedRun> PrepareFile(const char* path, const Options& options, bool several) {
  const auto refuse = [&](Message message) {
    PrintError(AboutFile(path, several, std::move(message)));
    return std::nullopt;
  };
  const auto file = ReadBoundedFile(path, kNpFileLimit);
  // The read errors name the file themselves.
  if (const auto* error = std::get_if<FileReadFailure>(&file)) {
    PrintError(FileReadMessage(path, *error));
    return std::nullopt;
  }
  const auto read = ReadNpFile(std::get<std::string>(file));
  if (const auto* error = std::get_if<NpReadError>(&read)) {
    PrintError(error->UserMessage(path));
    return std::nullopt;
  }
  PreparedRun run;
  run.Path = path;
  run.Texts = OpenedInputs(std::get<NpFile>(read));
  // --material: the library's constants, checked and run as if the file held them.
  if (options.Material) {
    run.Texts.Sample = options.Material->Sample;
    run.Texts.SampleName = options.Material->Name;
  }
  if (options.Doping.LevelLowering) run.Texts.Doping.LevelLowering = true;
  if (options.Doping.GapNarrowing) run.Texts.Doping.GapNarrowing = true;
  // The checks of a run, in the order of the run command and the worker.
  std::variant<Run, Message> ready = PrepareRun(run.Texts, {});
  if (auto* refused = std::get_if<Message>(&ready)) return refuse(std::move(*refused));
  run.BuiltIn = options.Material ? options.Material->MobilityModel
                                 : MobilityMaterial(std::get<Run>(ready).Samples.front(), run.Texts.SampleName);
  run.Inputs = std::move(std::get<Run>(ready).Inputs);
  SweepInputs& inputs = run.Inputs;
  inputs.CarrierStatistics = options.CarrierStatistics.value_or(run.Texts.CarrierStatistics);
  // --activation keeps the points of its span: no more of them than the
  // window holds in a run.
  if (options.Activation) {
    const SweepRange span{std::max(inputs.Range.Start, options.Activation->T1),
                          std::min(inputs.Range.End, options.Activation->T2), inputs.Range.Step};
    if (const double points = EstimatedPointCount(span); points > kMaxSweepPoints)
      return refuse(TooManyPointsMessage(points));
  }
  return run;
}

// What a run leaves for the messages after the rows.
struct RunEnd {
  SweepResult Result;
  ValiditySpans Validity;
  std::vector<Message> Unfitted;  // the carriers --activation could not fit
};

// Computes one run and writes its rows (or, with --activation, its fits)
// after `rowPrefix`, the run column of several files.
RunEnd ComputeFile(const PreparedRun& run, const Options& options, const RowForm& rows,
                  std::string_view rowPrefix, BatchOutput& out, BatchCharts* charts, Run* kept) {
  const SweepInputs& inputs = run.Inputs;
  std::unique_ptr<ActivationPoints> activation;
  if (options.Activation) {
    activation = std::make_unique<ActivationPoints>();
    activation->Span = *options.Activation;
  }
  const bool chartsNeedAll = charts || kept;
  BatchHost host(DensityTotal(inputs.Donors), DensityTotal(inputs.Acceptors), rows, activation.get(),
                 inputs.CarrierStatistics, out, charts, kept);
  // --activation without charts computes only the points of its span: the
  // run taken up at T1 has the whole run's temperatures there, and it ends
  // with the last point at or below T2. A point outside the span is not
  // computed, so one that is not finite, or outside the Boltzmann
  // approximation, is not met.
  SweepCursor cursor(inputs.Range);
  bool anyPoint = true;
  if (activation && !chartsNeedAll) {
    activation->Grid.emplace(inputs.Range);
    cursor = SweepCursor::AtOrAbove(inputs.Range, activation->Span.T1);
    anyPoint = cursor.HasPoint() && cursor.Temperature() <= activation->Span.T2;
  }
  RunEnd end;
  // No material is chosen: every point uses the file's constants, so the
  // points are independent and may be solved on several threads.
  end.Result = anyPoint ? RunSweepOnThreads(cursor, inputs.Sample, inputs, options.Jobs, host) : SweepResult{};
  host.EndProgress();
  // Both rows are written; a carrier without a fit fails the command.
  if (activation) end.Unfitted = WriteActivation(*activation, rowPrefix, out);
  end.Validity = host.Validity();
  return end;
}

// Every file is read and checked before the first row, so that a refused
// file never leaves half a CSV; then each is computed and written in the
// order given. One file gives its output as it always did; several give
// one output with each run's name first in every row.
// A correlation as the summary shows it; "-" for a parameter the data do
// not constrain.
std::string CorrelationText(double value) {
  return std::isfinite(value) ? FormatGeneral(value, 4) : std::string("-");
}

// --fit: the doping of the one file fitted to the measured data, one row per
// free parameter, the summary on stderr. Exit 2 for a free parameter
// without a list row, as for the other refusals of the command line.
int RunFit(const Options& options) {
  std::optional<PreparedRun> run = PrepareFile(options.Paths.front(), options, false);
  if (!run) return kExitFailure;
  const SweepInputs& inputs = run->Inputs;
  // The fit moves the typed densities and levels, which lowered levels and a
  // narrowing set from the densities would not follow.
  if (inputs.Doping != HeavyDoping{}) {
    PrintError({kFitWithHeavyDoping, {Verbatim(run->Path)}});
    return kExitFailure;
  }
  if (auto refusal = CheckFreeParameters(options.Free, inputs.Donors.size(), inputs.Acceptors.size())) {
    PrintError(*refusal);
    return kExitUsage;
  }
  auto data = ReadMeasuredFile(options.Fit);
  if (auto* refusal = std::get_if<Message>(&data)) {
    PrintError(*refusal);
    return kExitFailure;
  }
  const FitRequest request{inputs.Sample, run->BuiltIn, inputs.Donors,     inputs.Acceptors,
                           inputs.CarrierStatistics, options.HallFactor, options.Free};
  const FitResult fit = FitDoping(request, std::get<MeasuredSet>(data));
  if (fit.Outcome == FitResult::Status::Refused) {
    PrintError(fit.Reason);
    return kExitFailure;
  }
  BatchOutput out;
  out.Line() += kFitCsvHeader;
  out.EndLine();
  for (std::size_t i = 0; i < fit.Values.size(); ++i) {
    std::string& line = out.Line();
    line += FreeParameterName(options.Free[i]);
    line += ',';
    line += FormatShortest(fit.Values[i]);
    line += ',';
    line += FormatShortest(fit.StdErrors[i]);
    out.EndLine();
  }
  if (!out.Finish()) {
    PrintError(kWriteFailed);
    return kExitFailure;
  }
  PrintError(Message{kFitSummary,
                     {Verbatim(FormatG6(fit.ChiSquarePerDof)), Verbatim(std::to_string(fit.Points)),
                      Verbatim(std::to_string(fit.Starts)), Verbatim(std::to_string(fit.Iterations))}});
  std::string names;
  for (const FreeParameter& f : options.Free) names += (names.empty() ? "" : ", ") + FreeParameterName(f);
  PrintError(Message{kFitCorrelationTitle, {Verbatim(names)}});
  for (const auto& row : fit.Correlation) {
    std::string line;
    for (double c : row) line += (line.empty() ? "" : " ") + CorrelationText(c);
    line.push_back('\n');
    std::fwrite(line.data(), 1, line.size(), stderr);
  }
  if (fit.Outcome == FitResult::Status::Converged) return kExitOk;
  PrintError(fit.Reason);
  return kExitFailure;
}

int RunCommand(const Options& options) {
  if (options.Fit) return RunFit(options);
  const bool several = options.Paths.size() > 1;
  std::vector<PreparedRun> prepared;
  std::size_t mostDonors = 0, mostAcceptors = 0;
  for (const char* path : options.Paths) {
    std::optional<PreparedRun> run = PrepareFile(path, options, several);
    if (!run) return kExitFailure;
    mostDonors = std::max(mostDonors, run->Inputs.Donors.size());
    mostAcceptors = std::max(mostAcceptors, run->Inputs.Acceptors.size());
    prepared.push_back(std::move(*run));
  }

  BatchOutput out;
  CsvRows csv;
  RowForm rows{options.Table, {}, &csv};
  std::string& header = out.Line();
  if (several && (options.Table || options.Activation)) {
    header += options.Table ? Say(kRunTitle) + "\t" : std::string(kRunColumn) + ",";
  }
  if (options.Table) {
    for (std::size_t i = 0; i < kResultTitles.size(); ++i) {
      if (i > 0) header.push_back('\t');
      header += Say(kResultTitles[i]);
    }
  } else if (options.Activation) {
    header += kActivationCsvHeader;
  } else {
    const CsvColumns columns{options.Ionisation, several ? mostDonors : 0, several ? mostAcceptors : 0,
                             options.Transport, options.HallFactor};
    if (several) {
      csv.Several = RunsCsvFormat(columns);
      csv.Several->AppendHeader(header);
    } else {
      csv.Single = CsvFormat(prepared[0].Inputs.Donors, prepared[0].Inputs.Acceptors, columns);
      csv.Single.SetMaterial(prepared[0].BuiltIn);
      csv.Single.AppendHeader(header);
    }
  }
  out.EndLine();

  // One file draws its charts as its points come; several keep their runs
  // and draw them together at the end.
  std::unique_ptr<BatchCharts> charts;
  std::vector<Run> kept;
#ifdef OLVASTI_SWEEP_CHARTS
  if (options.Images.Any() && !several) {
    const SweepInputs& inputs = prepared[0].Inputs;
    charts = std::make_unique<BatchCharts>(inputs.Donors, inputs.Acceptors,
                                           RunModel{inputs.CarrierStatistics, inputs.Doping});
  }
#endif
  if (options.Images.Any() && several) kept.reserve(prepared.size());

  std::vector<Message> warnings;
  std::vector<Message> unfitted;
  std::optional<Message> notFinite;
  for (std::size_t i = 0; i < prepared.size() && !out.Failed(); ++i) {
    const PreparedRun& run = prepared[i];
    // Files of one name in different folders share it: the run column is
    // the name the user sees, not a key (the man page says so).
    const std::string name = RunNameOfFile(run.Path);
    std::string csvPrefix;
    if (several) {
      AppendCsvField(csvPrefix, name);
      csvPrefix.push_back(',');
      // As it is, unlike the CSV's field: the table is for reading, and its
      // other cells are not quoted either.
      rows.TablePrefix = name + "\t";
      if (csv.Several) csv.Several->BeginRun(name, run.Inputs.Donors, run.Inputs.Acceptors, run.BuiltIn);
    }
    Run* keep = nullptr;
    if (options.Images.Any() && several) {
      Run& k = kept.emplace_back();
      k.Record = run.Texts;
      k.Inputs = run.Inputs;
      k.Name = name;
      k.ColourSlot = static_cast<int>(i);
      keep = &k;
    }
    RunEnd end = ComputeFile(run, options, rows, csvPrefix, out, charts.get(), keep);
    if (options.Transport && !run.BuiltIn)
      warnings.push_back(Message{kNoMobilityModel, {Verbatim(run.Path)}});
    // With fixed levels a species above its Mott density gives a sample no
    // real one is: said once, and the 3kT warning names level lowering too.
    RunModelNotes model = NotesOfRun(run.Texts, FindMaterial(run.Texts.SampleName), run.Inputs.Sample, run.Inputs);
    if (end.Validity.Any())
      warnings.push_back(AboutFile(run.Path, several, BoltzmannWarning(end.Validity, model.AboveMott)));
    for (Message& note : model.Notes) warnings.push_back(AboutFile(run.Path, several, std::move(note)));
    for (Message& m : end.Unfitted) unfitted.push_back(AboutFile(run.Path, several, std::move(m)));
    // The rows before the point stand; the files after it are not computed.
    if (end.Result.Stop == SweepStop::NotFinite) {
      notFinite = AboutFile(run.Path, several, NotFinitePointMessage(end.Result.Temperature));
      break;
    }
  }
  if (!out.Finish()) {
    PrintError(kWriteFailed);
    return kExitFailure;
  }
  // Once a run, after all the rows rather than after each file's, as one
  // file's warning follows its rows; the results stand, so the run still succeeds.
  for (const Message& warning : warnings) PrintError(warning);
  // The rows before the point stand; the command is still a failure.
  if (notFinite) {
    PrintError(*notFinite);
    return kExitFailure;
  }
  for (const Message& message : unfitted) PrintError(message);
#ifdef OLVASTI_SWEEP_CHARTS
  std::string failed;
  for (const auto& [file, format] : {std::pair{options.Images.Png, ImageFormat::Png},
                                     std::pair{options.Images.Svg, ImageFormat::Svg}}) {
    const ImageSize size{options.Images.Size.Width, options.Images.Size.Height, kDefaultImageDpi};
    if (file.empty()) continue;
    const bool written =
        charts ? charts->Write(file, format, size, failed) : WriteRunCharts(kept, file, format, size, failed);
    if (!written) {
      PrintError(Message{kImageWriteFailed, {Verbatim(failed)}});
      return kExitFailure;
    }
  }
#endif
  return unfitted.empty() ? kExitOk : kExitFailure;
}

// `code`, or a failure when the text did not reach `to` (a full disk, a closed pipe).
int Written(std::FILE* to, int code) {
  return std::fflush(to) == 0 && !std::ferror(to) ? code : kExitFailure;
}

// The version, then the licence in the language in force.
int Version() {
  const std::string text = "olvasti-sweep " + std::string(kVersion) + "\n" + Say(kLicenceLine) + "\n";
  std::fwrite(text.data(), 1, text.size(), stdout);
  return Written(stdout, kExitOk);
}

// The thread count of "-j N"; nullopt unless a whole number within 1 to kMaxJobs.
std::optional<int> JobCount(std::string_view text) {
  int jobs = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), jobs);
  if (error != std::errc() || end != text.data() + text.size() || jobs < 1 || jobs > kMaxJobs)
    return std::nullopt;
  return jobs;
}

// --materials: the library as CSV, one material a row.
int ListMaterials() {
  BatchOutput out;
  out.Line() += kMaterialCsvHeader;
  out.EndLine();
  for (const LibraryMaterial& m : BuiltInMaterials()) {
    AppendMaterialCsvRow(out.Line(), m);
    out.EndLine();
  }
  if (out.Finish()) return kExitOk;
  PrintError(kWriteFailed);
  return kExitFailure;
}

int Usage(std::FILE* to, int code) {
  const std::string usage =
      Say(Message{kUsage,
                  {Verbatim(std::string(kExportCsvHeader)),
                   Verbatim(std::to_string(kChartWidth) + "x" + std::to_string(kChartHeight)),
                   Verbatim(std::to_string(kLeastImagePixels)), Verbatim(std::to_string(kMostImagePixels)),
                   Verbatim(std::string(kMaterialCsvHeader))}});
  std::fwrite(usage.data(), 1, usage.size(), to);
  return Written(to, code);
}

// The first option that ends the command decides; the rest is still read,
// so that --lang anywhere gives the language of the answer.
Options ReadOptions(int argc, char** argv) {
  Options o;
  const auto decide = [&o](Options::Ask what, Message refusal = {}) {
    if (o.What != Options::Ask::Run) return;
    o.What = what;
    o.Refusal = std::move(refusal);
  };
  bool optionsEnded = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (!optionsEnded && arg == "--") {
      optionsEnded = true;
    } else if (!optionsEnded && (arg == "-h" || arg == "--help")) {
      decide(Options::Ask::Help);
    } else if (!optionsEnded && arg == "--version") {
      decide(Options::Ask::Version);
    } else if (!optionsEnded && arg == "--table") {
      o.Table = true;
    } else if (!optionsEnded && arg == "--ionisation") {
      o.Ionisation = true;
    } else if (!optionsEnded && arg == "--transport") {
      o.Transport = true;
    } else if (!optionsEnded && arg == kHallFactorOption) {
      if (!hasValue) {
        decide(Options::Ask::Usage);
        continue;
      }
      double r = 0;
      if (TryStrToFloat(argv[++i], r) && r > 0 && std::isfinite(r)) o.HallFactor = r;
      else decide(Options::Ask::Refused, {kHallFactorRefused, {}});
    } else if (!optionsEnded && arg == kActivationOption) {
      if (!hasValue) {
        decide(Options::Ask::Usage);
        continue;
      }
      o.Activation = ActivationSpan(argv[++i]);
      if (!o.Activation) decide(Options::Ask::Refused, {kActivationRefused, {}});
    } else if (!optionsEnded && arg == kFitOption) {
      if (!hasValue || o.Fit) {
        decide(Options::Ask::Usage);
        continue;
      }
      o.Fit = argv[++i];
    } else if (!optionsEnded && arg == kFreeOption) {
      if (!hasValue || o.FreeGiven) {
        decide(Options::Ask::Usage);
        continue;
      }
      o.FreeGiven = true;
      const std::string_view list = argv[++i];
      for (std::size_t at = 0; at <= list.size();) {
        const std::size_t end = std::min(list.find(',', at), list.size());
        const std::string_view name = list.substr(at, end - at);
        if (const auto parameter = ParseFreeParameter(name)) o.Free.push_back(*parameter);
        else decide(Options::Ask::Refused, {kFreeRefused, {Verbatim(std::string(name))}});
        at = end + 1;
      }
    } else if (!optionsEnded && (arg == "--png" || arg == "--svg")) {
#ifndef OLVASTI_SWEEP_CHARTS
      decide(Options::Ask::Refused, {kNeedsQt, {Verbatim(std::string(arg))}});
#endif
      if (!hasValue) decide(Options::Ask::Usage);
      else (arg == "--png" ? o.Images.Png : o.Images.Svg) = argv[++i];
    } else if (!optionsEnded && arg == "--chart-size") {
#ifndef OLVASTI_SWEEP_CHARTS
      decide(Options::Ask::Refused, {kNeedsQt, {Verbatim(std::string(arg))}});
#endif
      const std::optional<ChartSize> size = hasValue ? ChartSizeOf(argv[++i]) : std::nullopt;
      if (size) o.Images.Size = *size;
      else decide(Options::Ask::Usage);
    } else if (!optionsEnded && arg == kMaterialsOption) {
      o.ListMaterials = true;
    } else if (!optionsEnded && arg == kMaterialOption) {
      if (!hasValue || o.Material) {
        decide(Options::Ask::Usage);
        continue;
      }
      const std::string_view name = argv[++i];
      o.Material = FindMaterial(name);
      if (!o.Material) {
        std::string names;
        for (const LibraryMaterial& m : BuiltInMaterials()) names += (names.empty() ? "" : ", ") + m.Name;
        decide(Options::Ask::Refused, {kUnknownMaterial, {Verbatim(std::string(name)), Verbatim(names)}});
      }
    } else if (!optionsEnded && arg == kStatisticsOption) {
      if (hasValue) o.CarrierStatistics = StatisticsWord(argv[++i]);
      if (!o.CarrierStatistics) decide(Options::Ask::Usage);
    } else if (!optionsEnded && arg == kLevelLoweringOption) {
      o.Doping.LevelLowering = true;
    } else if (!optionsEnded && arg == kGapNarrowingOption) {
      o.Doping.GapNarrowing = true;
    } else if (!optionsEnded && arg == "--lang") {
      const std::string code = hasValue ? argv[++i] : "";
      o.Lang = LanguageOfCode(code);
      if (!o.Lang) decide(Options::Ask::Refused, {kUnknownLanguageMessage, {Verbatim(code)}});
    } else if (!optionsEnded && arg.starts_with("-j")) {
      // "-j N" or "-jN".
      if (arg == "-j" && !hasValue) {
        decide(Options::Ask::Usage);
        continue;
      }
      const std::optional<int> count = JobCount(arg == "-j" ? std::string_view(argv[++i]) : arg.substr(2));
      if (count) o.Jobs = *count;
      else decide(Options::Ask::Refused, {kJobsRefused, {Verbatim(std::to_string(kMaxJobs))}});
    } else if (!optionsEnded && arg.size() > 1 && arg[0] == '-') {
      decide(Options::Ask::Usage);
    } else {
      o.Paths.push_back(argv[i]);
    }
  }
  // --materials lists the library and computes nothing: no files, no other output.
  if (o.ListMaterials && (!o.Paths.empty() || o.Material || o.Table || o.Ionisation || o.Transport ||
                          o.Activation || o.Fit || o.FreeGiven || o.Images.Any() || o.CarrierStatistics ||
                          o.Doping != HeavyDoping{}))
    decide(Options::Ask::Usage);
  if (o.Paths.empty() && !o.ListMaterials) decide(Options::Ask::Usage);
  // One form of output at a time.
  if (int(o.Table) + int(o.Ionisation) + int(o.Activation.has_value()) > 1) decide(Options::Ask::Usage);
  // The transport columns are CSV columns of the rows, beside the fractions.
  if (o.Transport && (o.Table || o.Activation)) decide(Options::Ask::Usage);
  // --fit writes its parameters instead of any rows, from one file.
  if (bool(o.Fit) != o.FreeGiven) decide(Options::Ask::Usage);
  if (o.Fit && (o.Paths.size() > 1 || o.Table || o.Ionisation || o.Activation || o.Transport || o.Images.Any()))
    decide(Options::Ask::Usage);
  // The fit moves the typed densities and levels; the heavy-doping effects
  // set from them would not follow, so the two are not combined (deliberately
  // refused).
  if (o.Fit && o.Doping != HeavyDoping{}) decide(Options::Ask::Usage);
  return o;
}

}  // namespace
}  // namespace olvasti

int main(int argc, char** argv) {
  using namespace olvasti;
  const Options o = ReadOptions(argc, argv);
#ifdef OLVASTI_SWEEP_CHARTS
  // An application object for the charts, which are widgets, and for the
  // translator; none is needed for Japanese text alone.
  int qtArgc = 1;
  char* qtArgv[] = {argv[0], nullptr};
  std::unique_ptr<QCoreApplication> app;
  const bool charts = o.What == Options::Ask::Run && o.Images.Any();
  if (charts || o.Lang == Language::English) {
    // On a platform that needs no display.
    if (charts) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Only our own messages reach stderr; Qt's notes about its environment
    // would read as output of the command.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
      if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
    });
    if (charts) app = std::make_unique<QApplication>(qtArgc, qtArgv);
    else app = std::make_unique<QCoreApplication>(qtArgc, qtArgv);
    UseLanguage(o.Lang.value_or(Language::Japanese));
  }
#else
  if (o.Lang == Language::English) {
    PrintError(Message{kNeedsQt, {Verbatim("--lang en")}});
    return kExitUsage;
  }
#endif
  switch (o.What) {
    case Options::Ask::Help: return Usage(stdout, kExitOk);
    case Options::Ask::Version: return Version();
    case Options::Ask::Usage: return Usage(stderr, kExitUsage);
    case Options::Ask::Refused:
      PrintError(o.Refusal);
      return kExitUsage;
    case Options::Ask::Run: break;
  }
  if (o.ListMaterials) return ListMaterials();
  return RunCommand(o);
}
