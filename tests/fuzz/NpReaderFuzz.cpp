// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: the .n_p reader on arbitrary bytes, and what Open and
// Save then make of a file it accepts.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "core/npfile/NpFormat.h"
#include "core/npfile/CalculationInputs.h"
#include "core/text/NumberText.h"

namespace {

void Check(bool ok) {
  if (!ok) __builtin_trap();
}

void SameNamesAndDensities(const std::vector<olvasti::NpImpurity>& a,
                           const std::vector<olvasti::NpImpurity>& b) {
  Check(a.size() == b.size());
  for (std::size_t i = 0; i < a.size(); ++i) {
    Check(a[i].Name == b[i].Name);
    Check(a[i].Density == b[i].Density);
  }
}

// A CR that ends no line, before the end-of-file byte: the reader refuses it
// wherever it stands.
bool HasCarriageReturnInsideALine(std::string_view bytes) {
  bytes = bytes.substr(0, bytes.find('\x1A'));
  for (std::size_t i = bytes.find('\r'); i != std::string_view::npos; i = bytes.find('\r', i + 1)) {
    const std::size_t after = bytes.find_first_not_of('\r', i);
    if (after != std::string_view::npos && bytes[after] != '\n') return true;
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace olvasti;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const auto result = ReadNpFile(bytes);
  if (const auto* error = std::get_if<NpReadError>(&result)) {
    Check(!error->UserMessage("fuzz.n_p").Format().empty() && error->LineNumber >= 1);
    return 0;
  }
  const NpFile& file = std::get<NpFile>(result);
  Check(!HasCarriageReturnInsideALine(bytes));
  const CalculationInputs texts = OpenedInputs(file);
  Check(texts.CarrierStatistics == file.CarrierStatistics);
  // Restored densities compute with the number in the file.
  for (std::size_t i = 0; i < file.Donors.size(); ++i)
    Check(StrToFloat(texts.Donors[i].Density) == file.Donors[i].Density);
  for (std::size_t i = 0; i < file.Acceptors.size(); ++i)
    Check(StrToFloat(texts.Acceptors[i].Density) == file.Acceptors[i].Density);

  // Saved again, the file reads back with the same names and densities,
  // unless the writer refuses a text (a name with undecodable bytes) or a
  // level near the double limit came back in 15 digits beyond it.
  double level = 0;
  for (const auto* list : {&texts.Donors, &texts.Acceptors})
    for (const ImpurityTexts& t : *list)
      if (!TryStrToFloat(t.Level, level)) return 0;
  const auto written = WriteNpFile(texts);
  if (const auto* saved = std::get_if<std::string>(&written)) {
    const auto reread = ReadNpFile(*saved);
    Check(std::holds_alternative<NpFile>(reread));
    const NpFile& back = std::get<NpFile>(reread);
    Check(back.SampleName == file.SampleName);
    Check(back.CarrierStatistics == file.CarrierStatistics);
    SameNamesAndDensities(back.Donors, file.Donors);
    SameNamesAndDensities(back.Acceptors, file.Acceptors);
  }
  return 0;
}
