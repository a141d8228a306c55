// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A run as a value: what it was computed from, its points, and how it is
// shown beside others (name, colour slot, shown or hidden). The window's
// current run and the runs the user keeps are all of this one type, and so
// are the runs of a several-file batch; none of it knows a widget.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/materials/MaterialLibrary.h"
#include "core/materials/MaterialTables.h"
#include "core/measured/MeasuredData.h"
#include "core/npfile/CalculationInputs.h"
#include "core/sweep/Sweep.h"
#include "core/text/ResultFormat.h"

namespace olvasti {

// The sample in force from one point of a run on: the chosen library
// material's row (built in or the user's), or the detail fields' constants
// when no material is chosen.
struct RunSample {
  std::uint64_t FromIndex = 0;  // the point's place in the run's TemperatureGrid
  std::optional<SampleMaterial> BuiltIn;  // the library material chosen
  SampleParams Sample;
  friend bool operator==(const RunSample&, const RunSample&) = default;
};

struct Run {
  // What the window held at the start, as Save would write it: what
  // "restore inputs" puts back and what a rerun reads.
  CalculationInputs Record;
  // The numbers the run was computed from (statistics included).
  SweepInputs Inputs;
  // The sample at the first point and at each point where it changed
  // during the run, in order of point.
  std::vector<RunSample> Samples;
  // One record a point shown, in order (rising T): 48 bytes a point.
  std::vector<ResultRecord> Points;
  std::string Name;
  int ColourSlot = 0;
  bool Visible = true;

  // Appends a point computed with `sample`, noting the sample where it
  // differs from the one in force before.
  void AddPoint(const SweepPoint& point, const RunSample& sample);
  bool Empty() const { return Points.empty(); }
};

// The sample in force at the run's point `k` (Points[k]); null when the run
// has no sample. Every run begins at the first temperature of its grid and
// keeps its points in order without a gap, so Points[k] is the point of
// grid index k, the index FromIndex counts in.
const RunSample* SampleAt(const Run& run, std::size_t k);

// The material whose mobility model applies to `sample`: the library
// material chosen (its own model, none for most), or else the one
// `sampleName` names ("Si", "Ge"), when the sample's constants are that
// material's row. A file opened in the window
// shows its sample name as typed text and runs on its own constants, yet
// those are silicon's or germanium's very row: the window's export and the
// batch command give it the same transport. Other constants: none.
std::optional<Material> MobilityMaterial(const RunSample& sample, std::string_view sampleName);
// MobilityMaterial of the sample in force at point k of `run`, with the
// sample name of its record; none when the run has no sample.
std::optional<Material> MobilityMaterialAt(const Run& run, std::size_t k);

// The name a run gets unless the user gives one: the sample, each species
// with a density above zero in short, and the statistics:
// "Si P 1e15 / B 1e13 (FD)". A side without a species is left out; a
// species without a name is "D1", "A2" by its row.
std::string DefaultRunName(const CalculationInputs& record);

// The name of a run computed from a file: its base name without ".n_p"
// (in any case): "dir/Si 1e15.n_p" -> "Si 1e15". A name that would be
// empty (".n_p") stays the base name.
std::string RunNameOfFile(std::string_view path);

// "1e15", "1.5e15", "2.25e-3", "45": a density or level as a legend reads
// it, three significant digits at most, plain from 0.01 to 999.
std::string ShortNumber(double value);

// The current run of the window, the runs kept beside it and the measured
// data sets shown with them. Kept runs are copies, so that the current
// run's table and charts go on as they were.
class RunStore {
 public:
  // At most this many kept runs, and as many measured sets: each has a
  // colour of its own.
  static constexpr std::size_t kMostKept = 32;

  Run& Current() { return current_; }
  const Run& Current() const { return current_; }
  // A new current run, its points to come; the kept runs stay.
  void BeginCurrent(Run run);
  // The current run's points and inputs go (the clear command, Open).
  void ClearCurrent();

  const std::vector<Run>& Kept() const { return kept_; }
  const Run& KeptAt(std::size_t i) const { return kept_.at(i); }
  // A copy of the current run among the kept ones, with its own colour
  // slot; nullopt when the current run has no point or kMostKept are kept.
  std::optional<std::size_t> KeepCurrent();
  // A run computed elsewhere (a file opened to compare) kept as it is,
  // with a free colour slot, and DefaultRunName when it has no name;
  // nullopt when kMostKept are kept. The commands below taking an index
  // throw std::out_of_range for a run that is not there.
  std::optional<std::size_t> AddKept(Run run);
  void RemoveKept(std::size_t i);
  void RemoveAllKept();
  void Rename(std::size_t i, std::string name);
  void SetVisible(std::size_t i, bool visible);
  void SetColourSlot(std::size_t i, int slot);

  // Points of every kept run: they count toward the window's point limit.
  std::size_t KeptPoints() const;

  // Measured data sets, in the order added. A set added gets a colour slot
  // that no kept run or other set holds; nullopt when kMostKept sets are
  // there. The commands taking an index throw std::out_of_range for a set
  // that is not there.
  const std::vector<MeasuredSet>& Measured() const { return measured_; }
  const MeasuredSet& MeasuredAt(std::size_t i) const { return measured_.at(i); }
  std::optional<std::size_t> AddMeasured(MeasuredSet set);
  void RemoveMeasured(std::size_t i);
  void RemoveAllMeasured();
  void SetMeasuredVisible(std::size_t i, bool visible);
  void SetMeasuredColourSlot(std::size_t i, int slot);

  // Grows at every change of the kept runs and of the measured sets (not of
  // the current run's points): a chart redraws what it draws of them when
  // it has moved on.
  std::uint64_t KeptRevision() const { return keptRevision_; }

 private:
  // The least slot no kept run and no measured set holds.
  int FreeColourSlot() const;

  Run current_;
  std::vector<Run> kept_;
  std::vector<MeasuredSet> measured_;
  std::uint64_t keptRevision_ = 0;
};

}  // namespace olvasti
