#include "core/sweep/SampleCheck.h"

#include <cmath>

#include "core/sweep/Sweep.h"
#include "core/text/FixedTexts.h"
#include "core/text/NumberText.h"

namespace olvasti {

SampleCheck CheckSample(const SampleParams& s) {
  if (s == SampleParams{}) return {SampleVerdict::NotChosen, SampleField::Eg0};
  struct Value {
    SampleField Field;
    double Number;
    bool MustBePositive;  // a mass ratio or valley count of 0 gives no carriers
  };
  const Value values[] = {{SampleField::Eg0, s.Eg0, false},         {SampleField::Alpha, s.Alpha, false},
                          {SampleField::Beta, s.Beta, false},       {SampleField::MeRatio, s.MeRatio, true},
                          {SampleField::MhRatio, s.MhRatio, true},  {SampleField::Mc, s.Mc, true}};
  for (const Value& v : values) {
    if (!std::isfinite(v.Number)) return {SampleVerdict::NotFinite, v.Field};
    if (v.MustBePositive && !(v.Number > 0)) return {SampleVerdict::NotPositive, v.Field};
  }
  return {};
}

Message SampleMessage(const SampleCheck& check) {
  const Message::Arg field = Words(kSampleFieldNames[static_cast<std::size_t>(check.Field)]);
  switch (check.Verdict) {
    case SampleVerdict::NotChosen: return {kSampleNotChosenMessage, {}};
    case SampleVerdict::NotFinite: return {kFieldNotFiniteMessage, {field}};
    case SampleVerdict::NotPositive: return {kFieldNotPositiveMessage, {field}};
    case SampleVerdict::Ok: break;
  }
  return {};
}

std::optional<double> FirstNegativeGap(const SweepRange& range, const SampleParams& sample) {
  const TemperatureGrid grid(range);
  for (std::uint64_t i = 0; i < grid.Count(); ++i) {
    const double T = grid.At(i);
    if (BandGap(sample, T) < 0) return T;
  }
  return std::nullopt;
}

// The temperature as the message of a point that is not finite names it.
Message NegativeGapMessage(double T) { return {kNegativeGapMessage, {Verbatim(FormatGeneral15(T))}}; }

}  // namespace olvasti
