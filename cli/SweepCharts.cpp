// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/SweepCharts.h"

#include <array>
#include <cctype>
#include <optional>

#include "widgets/ChartStyles.h"
#include "widgets/BandLinesOverlay.h"
#include "widgets/SeriesChart.h"
#include "widgets/ChartImageWriter.h"
#include "widgets/RunCurves.h"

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

struct SweepCharts::Impl {
  std::array<SeriesChart, kResultChartCount> Charts;
  std::array<SeriesChart*, kResultChartCount> Pointers{&Charts[0], &Charts[1], &Charts[2], &Charts[3]};
  BandLinesOverlay* Band = nullptr;
};

SweepCharts::SweepCharts(const std::vector<Impurity>& donors,
                           const std::vector<Impurity>& acceptors, const RunModel& model)
    : impl_(std::make_unique<Impl>()) {
  SetUpResultCharts(impl_->Pointers);
  ShowChartStatistics(impl_->Pointers, model);
  impl_->Band = AddBandLines(&impl_->Charts[2]);
  SetBandLevels(*impl_->Band, donors, acceptors);
}

SweepCharts::~SweepCharts() = default;

void SweepCharts::Add(const ShownPoint& point) {
  AppendResultPoint(impl_->Pointers, *impl_->Band, point);
}

namespace {

// The four charts' files for `file`, named after their quantities.
bool WriteChartFiles(const std::array<SeriesChart*, kResultChartCount>& charts, const std::string& file,
                     ImageFormat format, const ImageSize& size, std::string& failedName) {
  const std::string_view extension = format == ImageFormat::Svg ? "svg"
                                     : format == ImageFormat::Pdf ? "pdf"
                                                                   : "png";
  for (int i = 0; i < kResultChartCount; ++i) {
    const std::string name = ChartImageName(file, kChartQuantityTable[i].Name, extension);
    if (!SaveChartImage(*charts[i], QString::fromStdString(name), format, size)) {
      failedName = name;
      return false;
    }
  }
  return true;
}

}  // namespace

bool SweepCharts::Write(const std::string& file, ImageFormat format, const ImageSize& size,
                        std::string& failedName) {
  return WriteChartFiles(impl_->Pointers, file, format, size, failedName);
}

std::optional<RunModel> SharedModel(const std::vector<Run>& runs) {
  std::optional<RunModel> shared;
  for (const Run& run : runs) {
    if (!run.Visible) continue;
    const RunModel model{run.Inputs.CarrierStatistics, run.Inputs.Doping};
    if (shared && *shared != model) return std::nullopt;
    shared = model;
  }
  return shared;
}

bool WriteRunCharts(const std::vector<Run>& runs, const std::string& file, ImageFormat format,
                    const ImageSize& size, std::string& failedName) {
  std::array<SeriesChart, kResultChartCount> charts;
  std::array<SeriesChart*, kResultChartCount> pointers{&charts[0], &charts[1], &charts[2], &charts[3]};
  SetUpResultCharts(pointers);
  ShowChartStatistics(pointers, SharedModel(runs));
  // Every run in its colour, none of them the charts' own series.
  for (int i = 0; i < kResultChartCount; ++i) AddKeptRunCurves(pointers[i], i)->SetRuns(&runs);
  return WriteChartFiles(pointers, file, format, size, failedName);
}

}  // namespace olvasti
