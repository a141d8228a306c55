// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/materials/MaterialLibrary.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <map>
#include <vector>

#include <nlohmann/json.hpp>

#include "MaterialLibraryData.h"  // generated from data/materials.json
#include "core/text/NumberText.h"
#include "core/text/ResultFormat.h"

namespace olvasti {

namespace {

using Json = nlohmann::json;

// %1 the file, %2 the line; %3 the material (its name, or "#N" for the Nth
// without one) or its dopant ("GaAs donors[2]"), %4 the field.
constexpr std::string_view kSyntaxMessage = OLVASTI_TR_NOOP("Olvasti", "%1 の %2 行目は JSON として読めません。");
constexpr std::string_view kNoListMessage =
    OLVASTI_TR_NOOP("Olvasti", "%1 の %2 行目: 材料の一覧 materials（[ ]）がありません。");
constexpr std::string_view kNotObjectMessage =
    OLVASTI_TR_NOOP("Olvasti", "%1 の %2 行目: %3 が { } で囲んだ項目になっていません。");
constexpr std::string_view kMissingMessage =
    OLVASTI_TR_NOOP("Olvasti", "%1 の %2 行目: %3 に欄 %4 がありません。");
constexpr std::string_view kUnknownFieldMessage = OLVASTI_TR_NOOP(
    "Olvasti", "%1 の %2 行目: %3 の欄 %4 は読めない欄なので、消すか名前を直してください。");
constexpr std::string_view kNotNumberMessage =
    OLVASTI_TR_NOOP("Olvasti", "%1 の %2 行目: %3 の欄 %4 が有限の数ではありません。");
constexpr std::string_view kNotTextMessage =
    OLVASTI_TR_NOOP("Olvasti", "%1 の %2 行目: %3 の欄 %4 が空でない文字列ではありません。");
constexpr std::string_view kNotListMessage =
    OLVASTI_TR_NOOP("Olvasti", "%1 の %2 行目: %3 の欄 %4 が一覧（[ ]）ではありません。");
constexpr std::string_view kNotPositiveMessage =
    OLVASTI_TR_NOOP("Olvasti", "%1 の %2 行目: %3 の欄 %4 が 0 以下なので、0 より大きくしてください。");
constexpr std::string_view kNegativeMessage =
    OLVASTI_TR_NOOP("Olvasti", "%1 の %2 行目: %3 の欄 %4 が負なので、0 以上にしてください。");
constexpr std::string_view kNotWholeMessage =
    OLVASTI_TR_NOOP("Olvasti", "%1 の %2 行目: %3 の欄 %4 が 1 以上の整数ではありません。");
constexpr std::string_view kMobilityMessage =
    OLVASTI_TR_NOOP("Olvasti", "%1 の %2 行目: %3 の欄 mobility の %4 は Si, Ge, none のどれでもありません。");
constexpr std::string_view kNarrowingModelMessage = OLVASTI_TR_NOOP(
    "Olvasti", "%1 の %2 行目: %3 の欄 gapNarrowing の model %4 は Slotboom-de Graaff, Jain-Roulston のどちらでもありません。");
constexpr std::string_view kCoefficientsMessage = OLVASTI_TR_NOOP(
    "Olvasti", "%1 の %2 行目: %3 の欄 %4 が 3 つの有限の数 [A, B, C] の一覧ではありません。");
constexpr std::string_view kDuplicateMessage =
    OLVASTI_TR_NOOP("Olvasti", "%1 の %2 行目: 材料の名前 %3 は前にもあります。");
// %1 the user's file, %2 the material, %3 the earlier file.
constexpr std::string_view kBuiltInNameMessage =
    OLVASTI_TR_NOOP("Olvasti", "%1 の材料 %2 は組み込みの材料と同じ名前なので、読み込みません。");
constexpr std::string_view kTakenNameMessage =
    OLVASTI_TR_NOOP("Olvasti", "%1 の材料 %2 は %3 にもあるので、読み込みません。");

// The fields of the file, named as the CSV of --materials names its columns.
constexpr std::string_view kMaterialsKey = "materials";
constexpr std::string_view kAboutKey = "about";
constexpr std::string_view kNameKey = "name";
constexpr std::string_view kSourceKey = "source";
constexpr std::string_view kMobilityKey = "mobility";
constexpr std::string_view kDonorsKey = "donors";
constexpr std::string_view kAcceptorsKey = "acceptors";
constexpr std::string_view kLevelKey = "level_meV";
constexpr std::string_view kNoMobility = "none";
constexpr std::string_view kNarrowingKey = "gapNarrowing";
constexpr std::string_view kModelKey = "model";
constexpr std::string_view kSlotboomModel = "Slotboom-de Graaff";
constexpr std::string_view kJainRoulstonModel = "Jain-Roulston";
constexpr std::string_view kNTypeKey = "n_meV";
constexpr std::string_view kPTypeKey = "p_meV";

// How a number of a material must be.
enum class Bound { Any, NotNegative, Positive, Whole };
struct NumberField {
  std::string_view Key;
  double SampleParams::*Member;  // null: the permittivity
  Bound Rule;
};
constexpr NumberField kNumberFields[] = {
    {"Eg0_eV", &SampleParams::Eg0, Bound::Positive},
    {"alpha_1e-4eV_K", &SampleParams::Alpha, Bound::NotNegative},
    {"beta_K", &SampleParams::Beta, Bound::NotNegative},
    {"me_m0", &SampleParams::MeRatio, Bound::Positive},
    {"mh_m0", &SampleParams::MhRatio, Bound::Positive},
    {"valleys", &SampleParams::Mc, Bound::Whole},
    {"permittivity", nullptr, Bound::Positive},
};

// nlohmann keeps no positions in its values: the text is read through an
// iterator that counts lines, and a parse callback notes, for every object,
// array, key and value, the line it ends on, by its JSON pointer.
struct LineCount {
  int Line = 1;      // of the character read next
  int LastText = 1;  // of the last character read that is not blank
};

class CountingIterator {
 public:
  using iterator_category = std::input_iterator_tag;
  using value_type = char;
  using difference_type = std::ptrdiff_t;
  using pointer = const char*;
  using reference = const char&;

  CountingIterator(const char* at, LineCount* count) : at_(at), count_(count) {}
  reference operator*() const { return *at_; }
  CountingIterator& operator++() {
    const char c = *at_++;
    if (c != ' ' && c != '\t' && c != '\r' && c != '\n') count_->LastText = count_->Line;
    if (c == '\n') ++count_->Line;
    return *this;
  }
  CountingIterator operator++(int) {
    CountingIterator before = *this;
    ++*this;
    return before;
  }
  friend bool operator==(const CountingIterator& a, const CountingIterator& b) { return a.at_ == b.at_; }

 private:
  const char* at_;
  LineCount* count_;
};

using LineMap = std::map<std::string, int, std::less<>>;

class LineNotes {
 public:
  explicit LineNotes(const LineCount& count) : count_(count) {}

  bool Note(Json::parse_event_t event, const Json& parsed) {
    switch (event) {
      case Json::parse_event_t::object_start:
      case Json::parse_event_t::array_start: {
        const std::string pointer = frames_.empty() ? std::string() : NextPointer();
        lines_[pointer] = count_.LastText;
        frames_.push_back({pointer, event == Json::parse_event_t::array_start, -1, {}});
        break;
      }
      case Json::parse_event_t::key:
        if (!frames_.empty()) {
          frames_.back().Key = parsed.get<std::string>();
          lines_[frames_.back().Pointer + "/" + frames_.back().Key] = count_.LastText;
        }
        break;
      case Json::parse_event_t::value:
        if (!frames_.empty() && frames_.back().Array) lines_[NextPointer()] = count_.LastText;
        break;
      case Json::parse_event_t::object_end:
      case Json::parse_event_t::array_end:
        if (!frames_.empty()) frames_.pop_back();
        break;
    }
    return true;
  }

  LineMap Take() { return std::move(lines_); }

 private:
  struct Frame {
    std::string Pointer;
    bool Array = false;
    int Index = -1;
    std::string Key;
  };
  // The pointer of the next value inside the innermost container.
  std::string NextPointer() {
    Frame& f = frames_.back();
    if (f.Array) return f.Pointer + "/" + std::to_string(++f.Index);
    return f.Pointer + "/" + f.Key;
  }
  const LineCount& count_;
  std::vector<Frame> frames_;
  LineMap lines_;
};

// A refusal: thrown inside the reader, turned into its message at the top.
struct Refusal {
  Message Text;
};

class LibraryReader {
 public:
  LibraryReader(std::string_view shownName, LineMap lines) : shownName_(shownName), lines_(std::move(lines)) {}

  std::vector<LibraryMaterial> Read(const Json& root) {
    if (!root.is_object()) Refuse(kNoListMessage, "", {});
    for (const auto& [key, value] : root.items()) {
      if (key != kMaterialsKey && key != kAboutKey) Refuse(kUnknownFieldMessage, "/" + key, {"", key});
    }
    const auto list = root.find(kMaterialsKey);
    if (list == root.end() || !list->is_array()) Refuse(kNoListMessage, list == root.end() ? "" : "/materials", {});
    std::vector<LibraryMaterial> materials;
    for (std::size_t i = 0; i < list->size(); ++i) {
      const std::string pointer = "/materials/" + std::to_string(i);
      LibraryMaterial m = ReadMaterial((*list)[i], pointer, "#" + std::to_string(i + 1));
      if (FindMaterialIn(materials, m.Name)) Refuse(kDuplicateMessage, pointer + "/name", {m.Name});
      materials.push_back(std::move(m));
    }
    return materials;
  }

 private:
  [[noreturn]] void Refuse(std::string_view text, std::string_view pointer, std::vector<std::string> parts) {
    Message m{text, {Verbatim(std::string(shownName_)), Verbatim(std::to_string(LineOf(pointer)))}};
    for (std::string& part : parts) m.Args.push_back(Verbatim(std::move(part)));
    throw Refusal{std::move(m)};
  }

  // The line of `pointer`, else of the nearest container around it.
  int LineOf(std::string_view pointer) const {
    for (;;) {
      if (const auto at = lines_.find(pointer); at != lines_.end()) return at->second;
      const std::size_t slash = pointer.rfind('/');
      if (slash == std::string_view::npos) return 1;
      pointer = pointer.substr(0, slash);
    }
  }

  // Only `known` fields, each present, and the `optional` ones.
  void CheckFields(const Json& item, const std::string& pointer, const std::string& label,
                   std::initializer_list<std::string_view> known,
                   std::initializer_list<std::string_view> optional = {}) {
    if (!item.is_object()) Refuse(kNotObjectMessage, pointer, {label});
    for (const auto& [key, value] : item.items()) {
      if (std::find(known.begin(), known.end(), key) == known.end() &&
          std::find(optional.begin(), optional.end(), key) == optional.end())
        Refuse(kUnknownFieldMessage, pointer + "/" + key, {label, key});
    }
    for (std::string_view key : known) {
      if (!item.contains(key)) Refuse(kMissingMessage, pointer, {label, std::string(key)});
    }
  }

  std::string Text(const Json& item, std::string_view key, const std::string& pointer, const std::string& label) {
    const Json& value = item.at(key);
    if (!value.is_string() || value.get_ref<const std::string&>().empty())
      Refuse(kNotTextMessage, pointer + "/" + std::string(key), {label, std::string(key)});
    return value.get<std::string>();
  }

  double Number(const Json& item, std::string_view key, Bound rule, const std::string& pointer,
                const std::string& label) {
    const Json& value = item.at(key);
    const std::string at = pointer + "/" + std::string(key);
    const double x = value.is_number() ? value.get<double>() : NAN;
    if (!std::isfinite(x)) Refuse(kNotNumberMessage, at, {label, std::string(key)});
    if (rule == Bound::Positive && !(x > 0)) Refuse(kNotPositiveMessage, at, {label, std::string(key)});
    if (rule == Bound::NotNegative && x < 0) Refuse(kNegativeMessage, at, {label, std::string(key)});
    if (rule == Bound::Whole && !(x >= 1 && x == std::floor(x)))
      Refuse(kNotWholeMessage, at, {label, std::string(key)});
    return x;
  }

  LibraryMaterial ReadMaterial(const Json& item, const std::string& pointer, std::string label) {
    // The name first, so that the other refusals can name the material.
    if (item.is_object() && item.contains(kNameKey)) label = Text(item, kNameKey, pointer, label);
    CheckFields(item, pointer, label,
                {kNameKey, "Eg0_eV", "alpha_1e-4eV_K", "beta_K", "me_m0", "mh_m0", "valleys", "permittivity",
                 kMobilityKey, kDonorsKey, kAcceptorsKey, kSourceKey},
                {kNarrowingKey});
    LibraryMaterial m;
    m.Name = label;
    for (const NumberField& f : kNumberFields) {
      const double x = Number(item, f.Key, f.Rule, pointer, label);
      if (f.Member) m.Sample.*f.Member = x;
      else m.Permittivity = x;
    }
    const std::string mobility = Text(item, kMobilityKey, pointer, label);
    if (mobility != kNoMobility) {
      m.MobilityModel = MaterialNamed(mobility);
      if (!m.MobilityModel) Refuse(kMobilityMessage, pointer + "/mobility", {label, mobility});
    }
    for (const auto& [key, donor] : {std::pair{kDonorsKey, true}, std::pair{kAcceptorsKey, false}}) {
      const Json& list = item.at(key);
      const std::string listPointer = pointer + "/" + std::string(key);
      if (!list.is_array()) Refuse(kNotListMessage, listPointer, {label, std::string(key)});
      for (std::size_t j = 0; j < list.size(); ++j) {
        const std::string at = listPointer + "/" + std::to_string(j);
        const std::string dopantLabel = label + " " + std::string(key) + "[" + std::to_string(j + 1) + "]";
        CheckFields(list[j], at, dopantLabel, {kNameKey, kLevelKey, kSourceKey});
        LibraryDopant d;
        d.Name = Text(list[j], kNameKey, at, dopantLabel);
        d.Donor = donor;
        d.LevelMeV = Number(list[j], kLevelKey, Bound::NotNegative, at, dopantLabel);
        d.Source = Text(list[j], kSourceKey, at, dopantLabel);
        m.Dopants.push_back(std::move(d));
      }
    }
    if (item.contains(kNarrowingKey))
      m.GapNarrowing = ReadNarrowing(item.at(kNarrowingKey), pointer + "/" + std::string(kNarrowingKey), label);
    m.Source = Text(item, kSourceKey, pointer, label);
    return m;
  }

  // {"model": "Slotboom-de Graaff", "source": …} or {"model": "Jain-Roulston",
  // "n_meV": [A, B, C], "p_meV": [A, B, C], "source": …}.
  GapNarrowingLaw ReadNarrowing(const Json& item, const std::string& pointer, const std::string& label) {
    const std::string where = label + " " + std::string(kNarrowingKey);
    if (!item.is_object()) Refuse(kNotObjectMessage, pointer, {where});
    if (!item.contains(kModelKey)) Refuse(kMissingMessage, pointer, {where, std::string(kModelKey)});
    GapNarrowingLaw law;
    const std::string model = Text(item, kModelKey, pointer, where);
    if (model == kSlotboomModel) {
      CheckFields(item, pointer, where, {kModelKey, kSourceKey});
    } else if (model == kJainRoulstonModel) {
      CheckFields(item, pointer, where, {kModelKey, kNTypeKey, kPTypeKey, kSourceKey});
      law.Kind = GapNarrowingLaw::Model::JainRoulston;
      law.NType = Coefficients(item, kNTypeKey, pointer, where);
      law.PType = Coefficients(item, kPTypeKey, pointer, where);
    } else {
      Refuse(kNarrowingModelMessage, pointer + "/" + std::string(kModelKey), {label, model});
    }
    law.Source = Text(item, kSourceKey, pointer, where);
    return law;
  }

  JainRoulstonCoefficients Coefficients(const Json& item, std::string_view key, const std::string& pointer,
                                        const std::string& label) {
    const Json& value = item.at(key);
    const std::string at = pointer + "/" + std::string(key);
    double abc[3] = {NAN, NAN, NAN};
    if (value.is_array() && value.size() == 3) {
      for (std::size_t i = 0; i < 3; ++i) abc[i] = value[i].is_number() ? value[i].get<double>() : NAN;
    }
    if (!std::all_of(std::begin(abc), std::end(abc), [](double x) { return std::isfinite(x); }))
      Refuse(kCoefficientsMessage, at, {label, std::string(key)});
    return {abc[0], abc[1], abc[2]};
  }

  std::string_view shownName_;
  LineMap lines_;
};

// The 1-based line of the byte nlohmann's parse error names (1-based, the
// character it stopped at).
int LineOfByte(std::string_view text, std::size_t byte) {
  const std::size_t end = std::min(byte > 0 ? byte - 1 : 0, text.size());
  return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(end), '\n'));
}

void AppendDopants(std::string& line, const LibraryMaterial& material, bool donors) {
  std::string list;
  for (const LibraryDopant& d : material.Dopants) {
    if (d.Donor != donors) continue;
    if (!list.empty()) list += ';';
    list += d.Name + ":" + FormatShortest(d.LevelMeV);
  }
  AppendCsvField(line, list);
}

Json NumberJson(double x) {
  // Whole numbers as integers ("valleys": 6, not 6.0), as a person writes them.
  if (x == std::floor(x) && std::fabs(x) < 1e15) return Json(static_cast<std::int64_t>(x));
  return Json(x);
}

}  // namespace

SampleMaterial::SampleMaterial(Material builtIn)
    : SampleMaterial(*FindMaterial(MaterialNames[static_cast<std::size_t>(builtIn)])) {}

SampleMaterial::SampleMaterial(const LibraryMaterial& material)
    : Sample(material.Sample), Permittivity(material.Permittivity), MobilityModel(material.MobilityModel) {}

std::string MaterialLibraryText(const std::vector<LibraryMaterial>& materials) {
  using Ordered = nlohmann::ordered_json;
  Ordered list = Ordered::array();
  for (const LibraryMaterial& m : materials) {
    Ordered item;
    item[kNameKey] = m.Name;
    for (const NumberField& f : kNumberFields) item[f.Key] = NumberJson(f.Member ? m.Sample.*f.Member : m.Permittivity);
    item[kMobilityKey] =
        m.MobilityModel ? std::string(MaterialNames[static_cast<std::size_t>(*m.MobilityModel)]) : std::string(kNoMobility);
    item[kSourceKey] = m.Source;
    for (const auto& [key, donor] : {std::pair{kDonorsKey, true}, std::pair{kAcceptorsKey, false}}) {
      Ordered dopants = Ordered::array();
      for (const LibraryDopant& d : m.Dopants) {
        if (d.Donor != donor) continue;
        Ordered dopant;
        dopant[kNameKey] = d.Name;
        dopant[kLevelKey] = NumberJson(d.LevelMeV);
        dopant[kSourceKey] = d.Source;
        dopants.push_back(std::move(dopant));
      }
      item[key] = std::move(dopants);
    }
    if (m.GapNarrowing) {
      const GapNarrowingLaw& law = *m.GapNarrowing;
      Ordered narrowing;
      if (law.Kind == GapNarrowingLaw::Model::SlotboomDeGraaff) {
        narrowing[kModelKey] = kSlotboomModel;
      } else {
        narrowing[kModelKey] = kJainRoulstonModel;
        for (const auto& [key, c] : {std::pair{kNTypeKey, law.NType}, std::pair{kPTypeKey, law.PType}})
          narrowing[key] = Ordered::array({NumberJson(c.A), NumberJson(c.B), NumberJson(c.C)});
      }
      narrowing[kSourceKey] = law.Source;
      item[kNarrowingKey] = std::move(narrowing);
    }
    list.push_back(std::move(item));
  }
  Ordered root;
  root[kMaterialsKey] = std::move(list);
  // A number that is not finite is written null, which the reader refuses.
  return root.dump(2, ' ', false, Ordered::error_handler_t::replace) + "\n";
}

std::optional<Message> CheckLibraryMaterial(const LibraryMaterial& material, std::string_view shownName) {
  auto read = ParseMaterialLibrary(MaterialLibraryText({material}), shownName);
  if (Message* refused = std::get_if<Message>(&read)) return std::move(*refused);
  return std::nullopt;
}

MergedMaterials MergeMaterials(const std::vector<LibraryMaterial>& builtIn,
                               const std::vector<UserMaterialFile>& userFiles) {
  MergedMaterials merged;
  // The sample list has always begun with Si and Ge: they stay first.
  for (std::string_view name : MaterialNames)
    for (const LibraryMaterial& m : builtIn)
      if (m.Name == name) merged.Materials.push_back(m);
  for (const LibraryMaterial& m : builtIn)
    if (!MaterialNamed(m.Name)) merged.Materials.push_back(m);
  merged.BuiltInCount = merged.Materials.size();
  for (std::size_t file = 0; file < userFiles.size(); ++file) {
    const std::string& shownName = userFiles[file].ShownName;
    for (const LibraryMaterial& m : userFiles[file].Materials) {
      const LibraryMaterial* same = FindMaterialIn(merged.Materials, m.Name);
      if (!same) {
        merged.Materials.push_back(m);
        merged.FileOf.push_back(file);
        continue;
      }
      const auto at = static_cast<std::size_t>(same - merged.Materials.data());
      if (at < merged.BuiltInCount) {
        merged.Refusals.push_back({kBuiltInNameMessage, {Verbatim(shownName), Verbatim(m.Name)}});
      } else {
        const std::string& earlier = userFiles[merged.FileOf[at - merged.BuiltInCount]].ShownName;
        merged.Refusals.push_back({kTakenNameMessage, {Verbatim(shownName), Verbatim(m.Name), Verbatim(earlier)}});
      }
    }
  }
  return merged;
}

std::variant<std::vector<LibraryMaterial>, Message> ParseMaterialLibrary(std::string_view json,
                                                                         std::string_view shownName) {
  LineCount count;
  LineNotes notes(count);
  Json root;
  try {
    root = Json::parse(CountingIterator(json.data(), &count), CountingIterator(json.data() + json.size(), &count),
                       [&notes](int, Json::parse_event_t event, Json& parsed) { return notes.Note(event, parsed); });
  } catch (const Json::parse_error& e) {
    return Message{kSyntaxMessage, {Verbatim(std::string(shownName)), Verbatim(std::to_string(LineOfByte(json, e.byte)))}};
  } catch (const Json::exception&) {
    // A number beyond the double range.
    return Message{kSyntaxMessage, {Verbatim(std::string(shownName)), Verbatim(std::to_string(count.LastText))}};
  }
  try {
    return LibraryReader(shownName, notes.Take()).Read(root);
  } catch (Refusal& r) {
    return std::move(r.Text);
  }
}

const std::vector<LibraryMaterial>& BuiltInMaterials() {
  static const std::vector<LibraryMaterial> materials = [] {
    auto read = ParseMaterialLibrary(kMaterialLibraryJson, "materials.json");
    // The tests read the shipped file; a build whose own library does not
    // read is broken, not a user's mistake.
    if (const Message* refused = std::get_if<Message>(&read)) {
      std::fprintf(stderr, "%s\n", refused->Format().c_str());
      std::abort();
    }
    return std::get<std::vector<LibraryMaterial>>(std::move(read));
  }();
  return materials;
}

const LibraryMaterial* FindMaterialIn(const std::vector<LibraryMaterial>& materials, std::string_view name) {
  const auto at = std::find_if(materials.begin(), materials.end(), [&](const LibraryMaterial& m) { return m.Name == name; });
  return at == materials.end() ? nullptr : &*at;
}

const LibraryMaterial* FindMaterial(std::string_view name) { return FindMaterialIn(BuiltInMaterials(), name); }

void AppendMaterialCsvRow(std::string& line, const LibraryMaterial& material) {
  AppendCsvField(line, material.Name);
  const SampleParams& s = material.Sample;
  for (double x : {s.Eg0, s.Alpha, s.Beta, s.MeRatio, s.MhRatio, s.Mc, material.Permittivity}) {
    line += ',';
    line += FormatShortest(x);
  }
  line += ',';
  line += material.MobilityModel ? MaterialNames[static_cast<std::size_t>(*material.MobilityModel)] : kNoMobility;
  line += ',';
  AppendDopants(line, material, true);
  line += ',';
  AppendDopants(line, material, false);
  line += ',';
  AppendCsvField(line, material.Source);
}

}  // namespace olvasti
