// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/ChartStyles.h"

#include "core/text/FixedTexts.h"
#include "widgets/Fonts.h"
#include "widgets/BandLinesOverlay.h"
#include "widgets/ChartMenu.h"
#include "widgets/ComputedCurves.h"
#include "widgets/MeasuredMarkers.h"
#include "widgets/RunCurves.h"
#include "widgets/SeriesChart.h"
#include "widgets/ShadedSpanOverlay.h"
#include "widgets/SpanSelection.h"
#include "widgets/QtText.h"
#include "widgets/Translation.h"

namespace olvasti {

namespace {

struct ChartLook {
  std::string_view Title;
  QFont TitleFont;
  QColor TitleColor;
  bool Logarithmic;
  std::string_view AxisTitle;
  std::string_view LabelFormat;
  QColor Line;
  QColor GradientEnd;
  // The label pattern on the other scale of y, where the menu offers it.
  std::string_view OtherScaleFormat = {};
  // The menu offers a floor below which values are not drawn.
  bool Floor = false;
};

constexpr std::string_view kChartFooter = OLVASTI_TR_NOOP("Olvasti", "温度　1000/T  [1000/K]");
constexpr int kLineWidth = 2;
// The hole density chart keeps the chart's own title font: the window's Gothic.
constexpr int kDefaultTitlePixels = 12;
// A title (%1) with the statistics' name (%2) and the heavy-doping effects
// in force (%3, %4), on a line of their own: the first line is as long as
// without them, and fits the chart.
constexpr std::string_view kTitleWithStatistics = OLVASTI_TR_NOOP("Olvasti", "%1（%2）");
constexpr std::string_view kTitleWithOneEffect = OLVASTI_TR_NOOP("Olvasti", "%1（%2）\n%3");
constexpr std::string_view kTitleWithTwoEffects = OLVASTI_TR_NOOP("Olvasti", "%1（%2）\n%3、%4");

// n, p, EF, Eg: kChartQuantityTable's order, whose rows give the scale.
// Made on first use: fonts need the application.
const std::array<ChartLook, kResultChartCount>& ChartLooks() {
  static const std::array<ChartLook, kResultChartCount> looks{{
      {OLVASTI_TR_NOOP("Olvasti", "電子濃度の温度依存性"), MinchoFont(12), QColor(255, 0, 0), kChartQuantityTable[0].Logarithmic, "n(T)  [cm^-3]", "#.#e-##",
       QColor(255, 0, 0), QColor(255, 202, 216), "#.#e-##", true},
      {OLVASTI_TR_NOOP("Olvasti", "正孔濃度の温度依存性"), GothicFont(kDefaultTitlePixels), QColor(0, 0, 255), kChartQuantityTable[1].Logarithmic,
       "p(T)  [cm^-3]", "#.#e-#", QColor(0, 0, 255), QColor(128, 255, 255), "#.#e-#", true},
      {OLVASTI_TR_NOOP("Olvasti", "フェルミ準位の温度依存性"), MinchoFont(13, true), QColor(0, 128, 0), kChartQuantityTable[2].Logarithmic, "EF  [eV]",
       "#0.##", QColor(0, 128, 128), QColor(177, 252, 173)},
      {OLVASTI_TR_NOOP("Olvasti", "バンドギャップの温度依存性"), MinchoFont(13, true), QColor(128, 0, 128), kChartQuantityTable[3].Logarithmic, "Eg  [eV]",
       "#0.##", QColor(255, 0, 255), QColor(236, 176, 235)},
  }};
  return looks;
}

// The ionised fractions: 0 to 1 on a linear axis, a line a species.
const ChartLook& IonisationLook() {
  static const ChartLook look{OLVASTI_TR_NOOP("Olvasti", "イオン化率の温度依存性"), MinchoFont(13, true),
                              QColor(160, 82, 45), false, OLVASTI_TR_NOOP("Olvasti", "イオン化率"), "#0.##",
                              QColor(160, 82, 45), QColor(250, 226, 196), "#.#e-#"};
  return look;
}
// Transport quantities span decades over a run: a logarithmic axis, whose
// title and axis title follow the quantity shown.
ChartLook TransportLook(const TransportQuantity& quantity) {
  return {quantity.Title, MinchoFont(13, true), QColor(0, 96, 128), true, quantity.AxisTitle, "#.#e-#",
          QColor(0, 128, 128), QColor(206, 236, 242), "#.#e-#"};
}
const QColor kElectronColour(255, 0, 0);
const QColor kHoleColour(0, 0, 255);
constexpr int kIonisationLineWidth = 2;
constexpr int kLegendPixels = 11;
// Room above 1 and below 0, so that the frame hides no line at either end.
constexpr double kFractionMargin = 0.03;
// Told apart on a light background, in turn.
const std::array<QColor, 10> kCurveColors{
    QColor(31, 119, 180), QColor(214, 39, 40),  QColor(44, 160, 44),  QColor(148, 103, 189),
    QColor(255, 127, 14), QColor(140, 86, 75),  QColor(227, 119, 194), QColor(127, 127, 127),
    QColor(188, 189, 34), QColor(23, 190, 207)};

// The look's title, with the statistics' name once a run has one.
QString ChartTitle(const ChartLook& look, const std::optional<RunModel>& model) {
  if (!model) return Tr(look.Title);
  Message title{kTitleWithStatistics, {Words(look.Title), Words(StatisticsName(model->CarrierStatistics))}};
  for (const auto& [on, name] : {std::pair{model->Doping.LevelLowering, kLevelLoweringName},
                                 std::pair{model->Doping.GapNarrowing, kGapNarrowingName}}) {
    if (!on) continue;
    title.Template = title.Args.size() == 2 ? kTitleWithOneEffect : kTitleWithTwoEffects;
    title.Args.push_back(Words(name));
  }
  return Tr(title);
}

// Shows the title for `statistics` unless the chart shows it already.
void ShowTitle(SeriesChart* chart, const ChartLook& look, const std::optional<RunModel>& model) {
  const QString title = ChartTitle(look, model);
  if (chart->Title() != title) chart->SetTitle(title, look.TitleFont, look.TitleColor);
}

void SetUpChart(SeriesChart* chart, const ChartLook& look) {
  chart->setGeometry(chart->x(), chart->y(), kChartWidth, kChartHeight);
  chart->SetTitle(Tr(look.Title), look.TitleFont, look.TitleColor);
  chart->SetFooter(Tr(kChartFooter), MinchoFont(15, true), Qt::black);
  chart->SetLeftAxisTitle(Tr(look.AxisTitle), MinchoFont(15, true), Qt::black);
  chart->SetAxisLabelFont(MinchoFont(12), Qt::black);
  chart->SetLeftAxisLogarithmic(look.Logarithmic);
  chart->SetLeftAxisLabelFormat(Q(look.LabelFormat));
  chart->SetLine(look.Line, kLineWidth);
  chart->SetGradient(Qt::white, look.GradientEnd);
  chart->SetKeyFloor(0);  // 1000/T
}

}  // namespace

void SetUpResultCharts(const std::array<SeriesChart*, kResultChartCount>& charts) {
  for (int i = 0; i < kResultChartCount; ++i) {
    SetUpChart(charts[i], ChartLooks()[i]);
    charts[i]->SetValueCaption(Q(kChartQuantityTable[i].Name), Q(kChartQuantityTable[i].Unit));
  }
}

void ShowChartStatistics(const std::array<SeriesChart*, kResultChartCount>& charts,
                         const std::optional<RunModel>& model) {
  for (int i = 0; i < kResultChartCount; ++i) ShowTitle(charts[i], ChartLooks()[i], model);
}

void SetUpIonisationChart(SeriesChart* chart) {
  SetUpChart(chart, IonisationLook());
  chart->legend->setFont(MinchoFont(kLegendPixels));
  chart->legend->setBrush(QColor(255, 255, 255, 200));
  chart->legend->setIconSize(24, 8);
  // Where fractions seldom run: at low temperature (right) a species is
  // frozen out (0) or fully ionised (1), seldom half-way.
  chart->axisRect()->insetLayout()->setInsetAlignment(0, Qt::AlignRight | Qt::AlignVCenter);
}

ComputedCurves* AddIonisationCurves(SeriesChart* chart, const CurveSource& source) {
  auto* curves = new ComputedCurves(chart, source);
  curves->SetValueSpan(-kFractionMargin, 1 + kFractionMargin);
  return curves;
}

void ShowIonisationChartStatistics(SeriesChart* chart, const std::optional<RunModel>& model) {
  ShowTitle(chart, IonisationLook(), model);
}

std::vector<QPen> IonisationCurvePens(std::size_t donors, std::size_t acceptors) {
  std::vector<QPen> pens;
  pens.reserve(donors + acceptors);
  for (std::size_t i = 0; i < donors + acceptors; ++i) {
    QPen pen(kCurveColors[i % kCurveColors.size()], kIonisationLineWidth,
             i < donors ? Qt::SolidLine : Qt::DashLine);
    pen.setCapStyle(Qt::FlatCap);
    pens.push_back(pen);
  }
  return pens;
}

QString SpeciesCurveName(bool donor, int row, const QString& name) {
  const QString list = Tr((donor ? kDonorListTitles : kAcceptorListTitles)[0]) + QString::number(row);
  return name.isEmpty() ? list : Tr(Message{kSpeciesWithRow, {Verbatim(name.toStdString()), Verbatim(list.toStdString())}});
}

void SetUpTransportChart(SeriesChart* chart) {
  const TransportQuantity& first = kTransportQuantityTable[0];
  SetUpChart(chart, TransportLook(first));
  chart->SetValueCaption(Q(first.CurveNames[0]), Q(first.Unit));
  chart->legend->setFont(MinchoFont(kLegendPixels));
  chart->legend->setBrush(QColor(255, 255, 255, 200));
  chart->legend->setIconSize(24, 8);
}

void ShowTransportQuantity(SeriesChart* chart, const TransportQuantity& quantity,
                           const std::optional<RunModel>& model) {
  const ChartLook look = TransportLook(quantity);
  ShowTitle(chart, look, model);
  chart->SetLeftAxisTitle(Q(look.AxisTitle), MinchoFont(15, true), Qt::black);
  chart->SetValueCaption(Q(quantity.CurveNames[0]), Q(quantity.Unit));
}

ComputedCurves* AddTransportCurves(SeriesChart* chart, const CurveSource& source) {
  auto* curves = new ComputedCurves(chart, source);
  curves->SetDrawnValueSpan();
  return curves;
}

std::vector<QPen> TransportCurvePens(const TransportQuantity& quantity) {
  std::vector<QColor> colours;
  switch (quantity.Id) {
    case TransportQuantityId::Resistivity:
    case TransportQuantityId::Conductivity: colours = {TransportLook(quantity).Line}; break;
    case TransportQuantityId::Mobility: colours = {kElectronColour, kHoleColour}; break;
    case TransportQuantityId::HallCoefficient: colours = {kHoleColour, kElectronColour}; break;
  }
  std::vector<QPen> pens;
  for (const QColor& colour : colours) {
    QPen pen(colour, kIonisationLineWidth);
    pen.setCapStyle(Qt::FlatCap);
    pens.push_back(pen);
  }
  return pens;
}

RunCurves* AddKeptRunTransport(SeriesChart* chart, const RunCurveFamily& family) {
  auto* curves = new RunCurves(chart, family);
  curves->SetLegendFont(MinchoFont(kLegendPixels));
  return curves;
}

MeasuredMarkers* AddMeasuredMarkers(SeriesChart* chart) {
  auto* markers = new MeasuredMarkers(chart);
  markers->SetLegendFont(MinchoFont(kLegendPixels));
  return markers;
}

RunCurves* AddKeptRunCurves(SeriesChart* chart, int index) {
  auto* curves = new RunCurves(chart, &kChartQuantityTable[static_cast<std::size_t>(index)]);
  curves->SetLegendFont(MinchoFont(kLegendPixels));
  return curves;
}

RunCurves* AddKeptRunFractions(SeriesChart* chart) {
  auto* curves = new RunCurves(chart, nullptr);
  curves->SetLegendFont(MinchoFont(kLegendPixels));
  curves->SetValueSpan(-kFractionMargin, 1 + kFractionMargin);
  return curves;
}

namespace {

ChartMenu* AddChartMenu(SeriesChart* chart, const ChartLook& look) {
  ChartMenuChoices choices;
  choices.ScaleChoice = !look.OtherScaleFormat.empty();
  const QString own = Q(look.LabelFormat), other = Q(look.OtherScaleFormat);
  choices.LogarithmicFormat = look.Logarithmic ? own : other;
  choices.LinearFormat = look.Logarithmic ? other : own;
  choices.FloorChoice = look.Floor;
  choices.Defaults.Logarithmic = look.Logarithmic;
  return new ChartMenu(chart, choices);
}

}  // namespace

ChartMenu* AddResultChartMenu(SeriesChart* chart, int index) { return AddChartMenu(chart, ChartLooks()[index]); }

ChartMenu* AddIonisationChartMenu(SeriesChart* chart) { return AddChartMenu(chart, IonisationLook()); }

ChartMenu* AddTransportChartMenu(SeriesChart* chart) {
  return AddChartMenu(chart, TransportLook(kTransportQuantityTable[0]));
}

SpanSelection* AddActivationSpan(SeriesChart* densityChart) {
  return new SpanSelection(densityChart, Tr(kActivationSpanMenuText));
}

void AppendResultPoint(const std::array<SeriesChart*, kResultChartCount>& charts, BandLinesOverlay& bandLines,
                       const ShownPoint& point) {
  const double x = ChartKey(point);
  for (int i = 0; i < kResultChartCount; ++i) charts[i]->Append(x, kChartQuantityTable[i].Value(point));
  bandLines.AddPoint(x, point.Eg);
}

BandLinesOverlay* AddBandLines(SeriesChart* fermiChart) { return new BandLinesOverlay(fermiChart); }

void SetBandLevels(BandLinesOverlay& lines, const std::vector<Impurity>& donors,
                   const std::vector<Impurity>& acceptors) {
  std::vector<double> depths, heights;
  depths.reserve(donors.size());
  heights.reserve(acceptors.size());
  for (const Impurity& d : donors) depths.push_back(d.Level * phys::MeVToEV);
  for (const Impurity& a : acceptors) heights.push_back(a.Level * phys::MeVToEV);
  lines.SetLevels(std::move(depths), std::move(heights));
}

ShadedSpanOverlay* AddValiditySpan(SeriesChart* fermiChart) {
  // Orange, light enough that the grid and the lines show through.
  return new ShadedSpanOverlay(fermiChart, QColor(255, 140, 0, 60), QPen(QColor(230, 110, 0, 170), 1));
}

}  // namespace olvasti
