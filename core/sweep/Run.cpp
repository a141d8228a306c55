// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/sweep/Run.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <utility>

#include "core/text/NumberText.h"

namespace olvasti {

// Samples stays a list of changes: a new entry, starting at this point's index, is pushed only
// when the built-in material or the constants differ from the last entry's. The point itself is
// always appended. A run whose host passes the same sample every time, as ComputeRun's does, keeps
// its single entry.
void Run::AddPoint(const SweepPoint& point, const RunSample& sample) {
  if (Samples.empty() || Samples.back().BuiltIn != sample.BuiltIn || !(Samples.back().Sample == sample.Sample)) {
    RunSample from = sample;
    from.FromIndex = point.Index;
    Samples.push_back(from);
  }
  Points.emplace_back(point.Point, point.Type);
}

// With entries starting at 0 and 100, k = 150 finds the one from 100 and k = 50 the one from 0.
const RunSample* SampleAt(const Run& run, std::size_t k) {
  // The last sample that starts at or before k.
  const auto after = std::upper_bound(run.Samples.begin(), run.Samples.end(), static_cast<std::uint64_t>(k),
                                      [](std::uint64_t index, const RunSample& s) { return index < s.FromIndex; });
  // A k below every start falls back to the first entry; a run with no samples gives null.
  if (after == run.Samples.begin()) return run.Samples.empty() ? nullptr : &run.Samples.front();
  return &*(after - 1);
}

// The mobility model applies only while the constants equal the material's own; any edited
// constant gives none. Without a built-in material, the sample name is looked up with
// MaterialNamed instead.
std::optional<Material> MobilityMaterial(const RunSample& sample, std::string_view sampleName) {
  if (sample.BuiltIn)
    return sample.Sample == sample.BuiltIn->Sample ? sample.BuiltIn->MobilityModel : std::nullopt;
  const std::optional<Material> m = MaterialNamed(sampleName);
  if (m && sample.Sample == MaterialConstants(*m)) return m;
  return std::nullopt;
}

std::optional<Material> MobilityMaterialAt(const Run& run, std::size_t k) {
  const RunSample* sample = SampleAt(run, k);
  return sample ? MobilityMaterial(*sample, run.Record.SampleName) : std::nullopt;
}

// Drops everything up to the last '/' and a trailing ".n_p" in any letter case: "runs/Si.N_P"
// gives "Si". A base that is only ".n_p" keeps it, since the base must be longer than the
// extension.
std::string RunNameOfFile(std::string_view path) {
  const std::size_t slash = path.find_last_of('/');
  std::string_view base = slash == std::string_view::npos ? path : path.substr(slash + 1);
  constexpr std::string_view kExtension = ".n_p";
  if (base.size() > kExtension.size()) {
    const std::string_view tail = base.substr(base.size() - kExtension.size());
    if (std::equal(tail.begin(), tail.end(), kExtension.begin(), [](char a, char b) {
          return std::tolower(static_cast<unsigned char>(a)) == b;
        }))
      base.remove_suffix(kExtension.size());
  }
  return std::string(base);
}

// 12345 prints as "1.23e+04" and gives "1.23e4"; 1000 gives mantissa "1.00", trimmed to "1", and
// "1e3"; 0.5 has exponent -1, so "%.3g" gives "0.5".
std::string ShortNumber(double value) {
  if (value == 0) return "0";
  if (!std::isfinite(value)) return FormatShortest(value);
  // Three significant digits, then the trailing zeros of the mantissa go.
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.2e", value);
  std::string text = buffer;
  const std::size_t e = text.find('e');
  std::string mantissa = text.substr(0, e);
  if (mantissa.find('.') != std::string::npos) {
    while (mantissa.back() == '0') mantissa.pop_back();
    if (mantissa.back() == '.') mantissa.pop_back();
  }
  // The exponent is read after the 'e', with its sign; "+04" becomes 4.
  const int exponent = std::stoi(text.substr(e + 1));
  // Small exponents read best as plain numbers: 45, 0.5. Not 1000 and up:
  // "%.3g" would write 1230 as "1.23e+03".
  if (exponent >= -2 && exponent <= 2) {
    std::snprintf(buffer, sizeof buffer, "%.3g", value);
    return buffer;
  }
  return mantissa + "e" + std::to_string(exponent);
}

namespace {

// "P 1e15 As 1e14": the species of one list with a density above zero.
std::string SpeciesPart(const std::vector<ImpurityTexts>& rows, char rowLetter) {
  // A row without a name is labelled by its letter and 1-based row, e.g. the third donor "D3".
  // Rows left out still count in that numbering.
  std::string part;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    double density = 0;
    // A density that is no number never reaches a run (the run command
    // refuses it), so leaving it out here hides nothing.
    if (!TryStrToFloat(rows[i].Density, density) || !(density > 0)) continue;
    if (!part.empty()) part += ' ';
    part += rows[i].Name.empty() ? rowLetter + std::to_string(i + 1) : rows[i].Name;
    part += ' ' + ShortNumber(density);
  }
  return part;
}

}  // namespace

// Sample "Si" with donor P at 1e15 and no acceptors, Boltzmann statistics, gives "Si P 1e15 (MB)";
// with acceptor B at 1e14 too and Fermi-Dirac, "Si P 1e15 / B 1e14 (FD)". An empty record gives
// "(MB)". Any statistics other than Fermi-Dirac are labelled "(MB)".
std::string DefaultRunName(const CalculationInputs& record) {
  std::string name = record.SampleName;
  const std::string donors = SpeciesPart(record.Donors, 'D');
  const std::string acceptors = SpeciesPart(record.Acceptors, 'A');
  const auto add = [&name](const std::string& text, const char* separator) {
    if (text.empty()) return;
    if (!name.empty()) name += separator;
    name += text;
  };
  add(donors, " ");
  add(acceptors, donors.empty() ? " " : " / ");
  if (!name.empty()) name += ' ';
  name += record.CarrierStatistics == Statistics::FermiDirac ? "(FD)" : "(MB)";
  return name;
}

void RunStore::BeginCurrent(Run run) { current_ = std::move(run); }

void RunStore::ClearCurrent() { current_ = Run{}; }

// The lowest slot that no kept run and no measured set uses; the current run is not counted. The
// loop ends because the sets use finitely many slots.
int RunStore::FreeColourSlot() const {
  for (int slot = 0;; ++slot)
    if (std::none_of(kept_.begin(), kept_.end(), [slot](const Run& r) { return r.ColourSlot == slot; }) &&
        std::none_of(measured_.begin(), measured_.end(), [slot](const MeasuredSet& m) { return m.ColourSlot == slot; }))
      return slot;
}

// An empty current run is not kept; AddKept takes its own copy, so the current run stays in place.
std::optional<std::size_t> RunStore::KeepCurrent() {
  if (current_.Empty()) return std::nullopt;
  return AddKept(current_);
}

// Refused with nullopt once kMostKept runs are kept; otherwise returns the new run's index.
// shrink_to_fit drops any capacity reserved while the points were computed.
std::optional<std::size_t> RunStore::AddKept(Run run) {
  if (kept_.size() >= kMostKept) return std::nullopt;
  run.ColourSlot = FreeColourSlot();
  // A legend entry is never blank.
  if (run.Name.empty()) run.Name = DefaultRunName(run.Record);
  run.Points.shrink_to_fit();
  kept_.push_back(std::move(run));
  // Every change to the kept runs or measured sets moves keptRevision_, so a reader comparing it
  // can tell something changed.
  ++keptRevision_;
  return kept_.size() - 1;
}

// Throws for an index past the end; the runs after i move down by one index.
void RunStore::RemoveKept(std::size_t i) {
  if (i >= kept_.size()) throw std::out_of_range("RunStore::RemoveKept");
  kept_.erase(kept_.begin() + static_cast<std::ptrdiff_t>(i));
  ++keptRevision_;
}

void RunStore::RemoveAllKept() {
  // The revision moves even when nothing was kept: a redraw too many is harmless.
  kept_.clear();
  ++keptRevision_;
}

// at() throws std::out_of_range for an index past the end, as RemoveKept does.
void RunStore::Rename(std::size_t i, std::string name) {
  kept_.at(i).Name = std::move(name);
  ++keptRevision_;
}

void RunStore::SetVisible(std::size_t i, bool visible) {
  kept_.at(i).Visible = visible;
  ++keptRevision_;
}

void RunStore::SetColourSlot(std::size_t i, int slot) {
  kept_.at(i).ColourSlot = slot;
  ++keptRevision_;
}

// Counts the kept runs only, not the current run or the measured sets.
std::size_t RunStore::KeptPoints() const {
  std::size_t points = 0;
  for (const Run& run : kept_) points += run.Points.size();
  return points;
}

// Measured sets have their own limit of kMostKept but draw colour slots from the same pool as the
// kept runs.
std::optional<std::size_t> RunStore::AddMeasured(MeasuredSet set) {
  if (measured_.size() >= kMostKept) return std::nullopt;
  set.ColourSlot = FreeColourSlot();
  measured_.push_back(std::move(set));
  ++keptRevision_;
  return measured_.size() - 1;
}

void RunStore::RemoveMeasured(std::size_t i) {
  if (i >= measured_.size()) throw std::out_of_range("RunStore::RemoveMeasured");
  measured_.erase(measured_.begin() + static_cast<std::ptrdiff_t>(i));
  ++keptRevision_;
}

void RunStore::RemoveAllMeasured() {
  measured_.clear();
  ++keptRevision_;
}

void RunStore::SetMeasuredVisible(std::size_t i, bool visible) {
  measured_.at(i).Visible = visible;
  ++keptRevision_;
}

void RunStore::SetMeasuredColourSlot(std::size_t i, int slot) {
  measured_.at(i).ColourSlot = slot;
  ++keptRevision_;
}

}  // namespace olvasti
