#include "cli/SweepCharts.h"

#include <array>
#include <cctype>

#include "widgets/ChartStyles.h"
#include "widgets/BandLinesOverlay.h"
#include "widgets/SeriesChart.h"
#include "widgets/ChartImageWriter.h"

namespace olvasti {

std::string ChartImageName(const std::string& file, std::string_view quantity,
                           std::string_view extension) {
  std::string base = file;
  const std::string suffix = "." + std::string(extension);
  if (base.size() > suffix.size()) {
    std::string tail = base.substr(base.size() - suffix.size());
    for (char& c : tail) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (tail == suffix) base.resize(base.size() - suffix.size());
  }
  return base + "-" + std::string(quantity) + suffix;
}

struct TSweepCharts::TImpl {
  std::array<TChart, kResultChartCount> Charts;
  TBandLines* Band = nullptr;
};

TSweepCharts::TSweepCharts(const std::vector<TImpurity>& donors,
                           const std::vector<TImpurity>& acceptors)
    : impl_(std::make_unique<TImpl>()) {
  auto& c = impl_->Charts;
  SetUpResultCharts({&c[0], &c[1], &c[2], &c[3]});
  impl_->Band = AddBandLines(&c[2]);
  SetBandLevels(*impl_->Band, donors, acceptors);
}

TSweepCharts::~TSweepCharts() = default;

void TSweepCharts::Add(const TShownPoint& point) {
  const double x = 1000 / point.T;
  auto& c = impl_->Charts;
  c[0].AddXY(x, point.n);
  c[1].AddXY(x, point.p);
  c[2].AddXY(x, point.EF);
  c[3].AddXY(x, point.Eg);
  impl_->Band->AddPoint(x, point.Eg);
}

bool TSweepCharts::Write(const std::string& file, TImageFormat format, std::string& failedName) {
  const std::string_view extension = format == TImageFormat::Svg ? "svg"
                                     : format == TImageFormat::Pdf ? "pdf"
                                                                   : "png";
  for (int i = 0; i < kResultChartCount; ++i) {
    const std::string name = ChartImageName(file, kChartQuantities[i], extension);
    if (!SaveChartImage(impl_->Charts[i], QString::fromStdString(name), format)) {
      failedName = name;
      return false;
    }
  }
  return true;
}

}  // namespace olvasti
