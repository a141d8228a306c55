// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The four charts of a sweep, drawn without a window for --png and --svg:
// the window's chart set-up, titles naming the statistics, the band picture
// over the Fermi level, one file per chart named after its quantity.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/physics/Model.h"
#include "core/sweep/Run.h"
#include "core/text/ResultFormat.h"

namespace olvasti {

enum class ImageFormat;
struct ImageSize;

// "out.png" -> "out-n.png"; a name without the extension gets it:
// "out" -> "out-n.png".
std::string ChartImageName(const std::string& file, std::string_view quantity,
                           std::string_view extension);

class SweepCharts {
 public:
  // A QApplication must exist. The lists give the band picture its levels.
  SweepCharts(const std::vector<Impurity>& donors, const std::vector<Impurity>& acceptors,
              const RunModel& model);
  ~SweepCharts();

  void Add(const ShownPoint& point);

  // Writes the four files for `file`, each `size` large; false with the
  // name that failed.
  bool Write(const std::string& file, ImageFormat format, const ImageSize& size, std::string& failedName);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// The model (statistics and heavy-doping effects) every visible run was
// computed with, which the titles of their charts name; nullopt when they
// differ (or none is visible).
std::optional<RunModel> SharedModel(const std::vector<Run>& runs);

// The four charts of several runs together (a batch of several files):
// each visible run in the colour of its slot, and a legend naming the runs.
// Writes the files as SweepCharts::Write does.
bool WriteRunCharts(const std::vector<Run>& runs, const std::string& file, ImageFormat format,
                    const ImageSize& size, std::string& failedName);

}  // namespace olvasti
