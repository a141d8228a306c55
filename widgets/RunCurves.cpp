// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/RunCurves.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <span>

#include "core/physics/Ionisation.h"
#include "core/text/NumberText.h"
#include "widgets/ChartStyles.h"
#include "widgets/ColumnSampling.h"
#include "widgets/NamedLegend.h"
#include "widgets/LegendCorner.h"
#include "widgets/RunColours.h"

namespace olvasti {

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// Thinner than the current run's line (2), which stays on top.
constexpr double kRunLineWidth = 1.5;
constexpr double kBandLineWidth = 1;
constexpr int kBandLineAlpha = 150;
// The layer of the kept runs' lines: under the chart's own ("main").
const QString kLayerName = QStringLiteral("keptRuns");

double KeyOf(const ResultRecord& record) { return 1000 / record.T(); }

QPen LinePen(const QColor& colour, double width, Qt::PenStyle style) {
  QPen pen(colour, width, style);
  pen.setCapStyle(Qt::FlatCap);
  return pen;
}

}  // namespace

// What a redraw draws of one run: its points at one a pixel column, the
// value of each curve there (a row a point), and Ec there for the band lines.
struct RunCurves::Sampled {
  std::size_t Run = 0;
  int Curves = 0;
  std::vector<int> Points;
  std::vector<double> Keys;
  std::vector<double> Values;
  std::vector<double> Ec;
};

// Over all the points of a run: the least and greatest value drawn, and
// positive value, and Ec's span; lower > upper when there is none.
struct RunCurves::Extent {
  double Lower = kInf, Upper = -kInf;
  double PositiveLower = kInf, PositiveUpper = -kInf;
  double EcLower = kInf, EcUpper = -kInf;
};

// Every drawn run's lines, a plottable of the chart without points of its
// own: it draws what RunCurves sampled.
class RunCurves::Lines : public QCPGraph {
 public:
  Lines(SeriesChart* chart, const RunCurves& family) : QCPGraph(chart->xAxis, chart->yAxis), family_(family) {
    setSelectable(QCP::stNone);
  }

 protected:
  void draw(QCPPainter* painter) override {
    if (!mKeyAxis || !mValueAxis || !family_.runs_) return;
    family_.Sample();
    painter->setBrush(Qt::NoBrush);
    const QCPAxis& x = *mKeyAxis;
    const QCPAxis& y = *mValueAxis;
    QVector<QPointF> line;
    for (const Sampled& s : family_.sampled_) {
      const Run& run = (*family_.runs_)[s.Run];
      const QColor colour = RunColour(run.ColourSlot);
      const auto drawLine = [&](const QPen& pen, auto&& valueAt) {
        line.clear();
        for (std::size_t k = 0; k < s.Points.size(); ++k)
          line.push_back(QPointF(x.coordToPixel(s.Keys[k]), y.coordToPixel(valueAt(k))));
        painter->setPen(pen);
        drawLinePlot(painter, line);
      };
      if (family_.bandLines_ && !s.Ec.empty()) {
        QColor faint = colour;
        faint.setAlpha(kBandLineAlpha);
        const QPen edge = LinePen(faint, kBandLineWidth, Qt::SolidLine);
        const QPen level = LinePen(faint, kBandLineWidth, Qt::DotLine);
        drawLine(edge, [&](std::size_t k) { return s.Ec[k]; });
        drawLine(edge, [](std::size_t) { return 0.0; });
        for (const Impurity& d : run.Inputs.Donors)
          drawLine(level, [&](std::size_t k) { return s.Ec[k] - d.Level * phys::MeVToEV; });
        for (const Impurity& a : run.Inputs.Acceptors)
          drawLine(level, [&](std::size_t) { return a.Level * phys::MeVToEV; });
      }
      const int donors = static_cast<int>(run.Inputs.Donors.size());
      for (int c = 0; c < s.Curves; ++c) {
        const bool dashed = family_.Fractions() && c >= donors;
        drawLine(LinePen(colour, kRunLineWidth, dashed ? Qt::DashLine : Qt::SolidLine),
                 [&](std::size_t k) { return s.Values[k * static_cast<std::size_t>(s.Curves) + c]; });
      }
    }
  }

 private:
  const RunCurves& family_;
};

// A run's name in its colour after a short line of it.
class RunCurves::LegendItem : public NamedLegendItem {
 public:
  using NamedLegendItem::NamedLegendItem;

 protected:
  void DrawIcon(QCPPainter* painter, const QRect& icon) const override {
    const double y = icon.top() + icon.height() / 2.0;
    painter->setPen(LinePen(Colour(), 2, Qt::SolidLine));
    painter->drawLine(QLineF(icon.left(), y, icon.left() + icon.width(), y));
  }
};

RunCurves::RunCurves(SeriesChart* chart, const ChartQuantity* quantity)
    : QObject(chart), chart_(chart), quantity_(quantity) {
  if (!chart->layer(kLayerName)) chart->addLayer(kLayerName, chart->layer(QStringLiteral("main")), QCustomPlot::limBelow);
  lines_ = new Lines(chart, *this);
  lines_->setLayer(kLayerName);
  legend_ = new QCPLegend;
  chart->axisRect()->insetLayout()->addElement(legend_, Qt::AlignTop | Qt::AlignRight);
  legend_->setLayer(QStringLiteral("legend"));
  legend_->setBrush(QColor(255, 255, 255, 200));
  legend_->setIconSize(20, 8);
  legend_->setRowSpacing(0);
  legend_->setVisible(false);
  chart->AttachOverlay(this);
  connect(chart, &SeriesChart::RunNameChanged, this, &RunCurves::RebuildLegend);
  connect(chart, &QCustomPlot::beforeReplot, this, &RunCurves::PlaceLegend);
}

RunCurves::RunCurves(SeriesChart* chart, const RunCurveFamily& family) : RunCurves(chart, nullptr) {
  curveFamily_ = &family;
}

RunCurves::~RunCurves() = default;

void RunCurves::SetRuns(const std::vector<Run>* runs) {
  runs_ = runs;
  RunsChanged();
}

void RunCurves::RunsChanged() {
  ++revision_;
  RebuildLegend();
  chart_->ScheduleRedraw();
}

void RunCurves::SetBandLinesShown(bool shown) {
  bandLines_ = shown;
  ++revision_;
  chart_->ScheduleRedraw();
}

void RunCurves::SetValueSpan(double lower, double upper) {
  valueLower_ = lower;
  valueUpper_ = upper;
  chart_->ScheduleRedraw();
}

void RunCurves::SetLegendFont(const QFont& font) {
  legend_->setFont(font);
  RebuildLegend();
}

std::vector<std::size_t> RunCurves::DrawnRuns() const {
  std::vector<std::size_t> drawn;
  if (!runs_) return drawn;
  for (std::size_t i = 0; i < runs_->size(); ++i)
    if ((*runs_)[i].Visible && !(*runs_)[i].Empty()) drawn.push_back(i);
  return drawn;
}

std::vector<int> RunCurves::DrawnPoints(std::size_t run) const {
  Sample();
  for (const Sampled& s : sampled_)
    if (s.Run == run) return s.Points;
  return {};
}

double RunCurves::DrawnValue(std::size_t run, int curve, int k) const {
  Sample();
  for (const Sampled& s : sampled_)
    if (s.Run == run) return s.Values.at(static_cast<std::size_t>(k) * static_cast<std::size_t>(s.Curves) + curve);
  return kNaN;
}

bool RunCurves::Shown() const { return !DrawnRuns().empty(); }

int RunCurves::CurveCount(const Run& run) const {
  if (curveFamily_) return curveFamily_->CurveCount(run);
  return quantity_ ? 1 : static_cast<int>(run.Inputs.Donors.size() + run.Inputs.Acceptors.size());
}

QString RunCurves::CurveName(const Run& run, int curve) const {
  if (curveFamily_) return curveFamily_->CurveName(run, curve);
  if (quantity_) return QString::fromUtf8(quantity_->Name.data(), static_cast<qsizetype>(quantity_->Name.size()));
  const int donors = static_cast<int>(run.Inputs.Donors.size());
  const bool donor = curve < donors;
  const int row = donor ? curve : curve - donors;
  const std::vector<ImpurityTexts>& rows = donor ? run.Record.Donors : run.Record.Acceptors;
  const QString name =
      row < static_cast<int>(rows.size()) ? QString::fromStdString(rows[static_cast<std::size_t>(row)].Name) : QString();
  return SpeciesCurveName(donor, row + 1, name.trimmed());
}

void RunCurves::Sample() const {
  const QCPRange keys = chart_->xAxis->range();
  const QRect area = chart_->axisRect()->rect();
  const double floor = chart_->ValueFloor().value_or(-kInf);
  if (sampledRevision_ == revision_ && sampledKeys_ == keys && sampledArea_ == area && sampledFloor_ == floor) return;
  sampledRevision_ = revision_;
  sampledKeys_ = keys;
  sampledArea_ = area;
  sampledFloor_ = floor;
  sampled_.clear();
  for (const std::size_t r : DrawnRuns()) {
    const Run& run = (*runs_)[r];
    Sampled s;
    s.Run = r;
    s.Curves = CurveCount(run);
    const std::vector<ResultRecord>& points = run.Points;
    PointsByColumn(*chart_->xAxis, area, static_cast<int>(points.size()),
                   [&points](int i) { return KeyOf(points[static_cast<std::size_t>(i)]); }, s.Points);
    const std::size_t curves = static_cast<std::size_t>(s.Curves);
    s.Keys.resize(s.Points.size());
    s.Values.resize(s.Points.size() * curves);
    if (bandLines_ && quantity_) s.Ec.resize(s.Points.size());
    const std::size_t donors = run.Inputs.Donors.size();
    for (std::size_t k = 0; k < s.Points.size(); ++k) {
      const ResultRecord& record = points[static_cast<std::size_t>(s.Points[k])];
      s.Keys[k] = KeyOf(record);
      const std::span<double> values(s.Values.data() + k * curves, curves);
      if (quantity_) {
        const ShownPoint shown = record.Shown();
        const double value = quantity_->Value(shown);
        // Values below the floor are gaps in the line, as on the series.
        values[0] = std::isfinite(value) && value >= floor ? value : kNaN;
        if (!s.Ec.empty()) s.Ec[k] = shown.Eg;
      } else if (curveFamily_) {
        curveFamily_->Values(run, static_cast<std::size_t>(s.Points[k]), values);
      } else {
        IonisedFractions(record.Point(), run.Inputs.Donors, run.Inputs.Acceptors, values.first(donors),
                         values.subspan(donors));
      }
    }
    sampled_.push_back(std::move(s));
  }
}

const std::vector<RunCurves::Extent>& RunCurves::Extents() const {
  const double floor = chart_->ValueFloor().value_or(-kInf);
  if (extentsRevision_ == revision_ && extentsFloor_ == floor) return extents_;
  extentsRevision_ = revision_;
  extentsFloor_ = floor;
  extents_.clear();
  if (!quantity_) return extents_;
  for (const std::size_t r : DrawnRuns()) {
    Extent e;
    for (const ResultRecord& record : (*runs_)[r].Points) {
      const ShownPoint shown = record.Shown();
      const double value = quantity_->Value(shown);
      if (std::isfinite(value) && value >= floor) {
        e.Lower = std::min(e.Lower, value);
        e.Upper = std::max(e.Upper, value);
        if (value > 0) {
          e.PositiveLower = std::min(e.PositiveLower, value);
          e.PositiveUpper = std::max(e.PositiveUpper, value);
        }
      }
      if (bandLines_ && std::isfinite(shown.Eg)) {
        e.EcLower = std::min(e.EcLower, shown.Eg);
        e.EcUpper = std::max(e.EcUpper, shown.Eg);
      }
    }
    extents_.push_back(e);
  }
  return extents_;
}

bool RunCurves::ValueExtent(double& lower, double& upper) const {
  const std::vector<std::size_t> drawn = DrawnRuns();
  if (drawn.empty()) return false;
  if (curveFamily_) {
    // The values drawn, as for a logarithmic axis (PositiveValueExtent).
    Sample();
    double least = kInf, most = -kInf;
    for (const Sampled& s : sampled_) WidenToFinite(s.Values, least, most);
    if (!(least <= most)) return false;
    lower = least;
    upper = most;
    return true;
  }
  if (!quantity_) {
    lower = valueLower_;
    upper = valueUpper_;
    return true;
  }
  double least = kInf, most = -kInf;
  const std::vector<Extent>& extents = Extents();
  for (std::size_t i = 0; i < drawn.size(); ++i) {
    const Extent& e = extents[i];
    least = std::min(least, e.Lower);
    most = std::max(most, e.Upper);
    if (!bandLines_ || !(e.EcLower <= e.EcUpper)) continue;
    // Ev = 0, Ec, and the levels below Ec and above Ev.
    const Run& run = (*runs_)[drawn[i]];
    least = std::min({least, 0.0, e.EcLower});
    most = std::max({most, 0.0, e.EcUpper});
    for (const Impurity& d : run.Inputs.Donors) {
      least = std::min(least, e.EcLower - d.Level * phys::MeVToEV);
      most = std::max(most, e.EcUpper - d.Level * phys::MeVToEV);
    }
    for (const Impurity& a : run.Inputs.Acceptors) {
      least = std::min(least, a.Level * phys::MeVToEV);
      most = std::max(most, a.Level * phys::MeVToEV);
    }
  }
  if (!(least <= most)) return false;
  lower = least;
  upper = most;
  return true;
}

bool RunCurves::KeyExtent(double& lower, double& upper) const {
  double least = kInf, most = -kInf;
  for (const std::size_t r : DrawnRuns()) {
    const std::vector<ResultRecord>& points = (*runs_)[r].Points;
    for (const double key : {KeyOf(points.front()), KeyOf(points.back())}) {
      least = std::min(least, key);
      most = std::max(most, key);
    }
  }
  if (!(least <= most)) return false;
  lower = least;
  upper = most;
  return true;
}

bool RunCurves::PositiveValueExtent(double& lower, double& upper) const {
  double least = kInf, most = -kInf;
  if (quantity_) {
    for (const Extent& e : Extents()) {
      least = std::min(least, e.PositiveLower);
      most = std::max(most, e.PositiveUpper);
    }
  } else {
    // The values drawn, as the current run's (ComputedCurves).
    Sample();
    for (const Sampled& s : sampled_) WidenToPositive(s.Values, least, most);
  }
  if (!(least <= most)) return false;
  lower = least;
  upper = most;
  return true;
}

QString RunCurves::NearestText(const QPointF& pixel, double radius, double& distance) const {
  Sample();
  const Sampled* best = nullptr;
  DrawnPointNear nearest;
  for (const Sampled& s : sampled_) {
    const auto near = NearestDrawnPoint(*chart_->axisRect(), s.Keys, s.Values, static_cast<std::size_t>(s.Curves),
                                        pixel, radius);
    if (near && (!best || near->Distance <= nearest.Distance)) {
      best = &s;
      nearest = *near;
    }
  }
  if (!best) return {};
  distance = nearest.Distance;
  const Run& run = (*runs_)[best->Run];
  const double value = best->Values[nearest.Point * static_cast<std::size_t>(best->Curves) + nearest.Curve];
  QString text = SeriesChart::TemperatureLine(best->Keys[nearest.Point]) + u'\n' + QString::fromStdString(run.Name) +
                 QStringLiteral(": ") + CurveName(run, static_cast<int>(nearest.Curve)) + QStringLiteral(" = ") +
                 QString::fromStdString(FormatG6(value));
  const QString unit = curveFamily_ ? curveFamily_->Unit()
                     : quantity_  ? QString::fromUtf8(quantity_->Unit.data(), static_cast<qsizetype>(quantity_->Unit.size()))
                                  : QString();
  if (!unit.isEmpty()) text += u' ' + unit;
  return text;
}

void RunCurves::RebuildLegend() {
  legend_->clearItems();
  const std::vector<std::size_t> drawn = DrawnRuns();
  legend_->setVisible(!drawn.empty());
  if (drawn.empty()) return;
  if (!chart_->RunName().isEmpty()) legend_->addItem(new LegendItem(legend_, chart_->RunName(), chart_->LineColour()));
  for (const std::size_t r : drawn) {
    const Run& run = (*runs_)[r];
    legend_->addItem(new LegendItem(legend_, QString::fromStdString(run.Name), RunColour(run.ColourSlot)));
  }
}

bool RunCurves::LegendShown() const { return legend_->visible(); }

std::vector<QString> RunCurves::LegendNames() const { return LegendEntryNames(*legend_); }

std::vector<QColor> RunCurves::LegendColours() const { return LegendEntryColours(*legend_); }

Qt::Alignment RunCurves::LegendCorner() const { return InsetCorner(*chart_->axisRect(), legend_); }

// The corner whose legend-sized box holds the fewest drawn points: of the
// kept runs as sampled, of the series at one a pixel column, and the
// chart's own legend (the species') counted as covered throughout.
void RunCurves::PlaceLegend() {
  if (!legend_->visible()) return;
  const QRect area = chart_->axisRect()->rect();
  if (area.width() <= 0 || area.height() <= 0) return;
  Sample();
  const QSize size = legend_->minimumOuterSizeHint();
  std::vector<QPointF> pixels;
  const QCPAxis& x = *chart_->xAxis;
  const QCPAxis& y = *chart_->yAxis;
  for (const Sampled& s : sampled_)
    for (std::size_t k = 0; k < s.Points.size(); ++k)
      for (int c = 0; c < s.Curves; ++c)
        pixels.emplace_back(x.coordToPixel(s.Keys[k]),
                            y.coordToPixel(s.Values[k * static_cast<std::size_t>(s.Curves) + c]));
  std::vector<int> series;
  PointsByColumn(x, area, chart_->PointCount(), [this](int i) { return chart_->XValue(i); }, series);
  for (const int i : series)
    if (chart_->PointShown(i)) pixels.emplace_back(x.coordToPixel(chart_->XValue(i)), y.coordToPixel(chart_->YValue(i)));
  const QRect other = chart_->legend->visible() ? chart_->legend->outerRect() : QRect();
  const Qt::Alignment bestCorner = LeastCoveredCorner(area, size, pixels, std::span<const QRect>(&other, 1));
  QCPLayoutInset* inset = chart_->axisRect()->insetLayout();
  for (int i = 0; i < inset->elementCount(); ++i)
    if (inset->elementAt(i) == legend_) inset->setInsetAlignment(i, bestCorner);
}

}  // namespace olvasti
