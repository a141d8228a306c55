// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/UserMaterials.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "core/npfile/BoundedRead.h"
#include "core/text/FixedTexts.h"
#include "widgets/FileWriting.h"
#include "widgets/QtText.h"

namespace olvasti {

namespace {

// Each of the three messages below takes one argument, passed Verbatim: a material name for the
// first, a shown file path for the other two.
constexpr std::string_view kNameTakenMessage =
    OLVASTI_TR_NOOP("Olvasti", "材料の名前 %1 はもう使われているので、別の名前にしてください。");
constexpr std::string_view kNotWrittenMessage =
    OLVASTI_TR_NOOP("Olvasti", "材料のファイル %1 に書き込めませんでした。");
constexpr std::string_view kNotRemovedMessage =
    OLVASTI_TR_NOOP("Olvasti", "材料のファイル %1 を削除できませんでした。");

// Paths in messages use the platform's separators, so "C:/x/Si.json" shows as "C:\x\Si.json" on
// Windows, while File::Path keeps Qt's forward slashes.
QString Shown(const QString& path) { return QDir::toNativeSeparators(path); }

// A file name made of the material's name: letters, digits, '-', '_' and
// '.' kept, anything else (a path separator among them) '_', no leading dot.
QString FileNameFor(const std::string& name) {
  QString base;
  for (const QChar c : Q(name)) {
    // Only ASCII letters and digits count, so a non-ASCII letter becomes '_' as well; for example
    // "../x" gives ".._x", and the loop below strips it to "_x".
    const bool safe = (c.unicode() < 128 && c.isLetterOrNumber()) || c == u'-' || c == u'_' || c == u'.';
    base += safe ? c : QChar(u'_');
  }
  while (base.startsWith(u'.')) base.remove(0, 1);
  // A name of nothing but dots, or an empty name, still gets a file name.
  if (base.isEmpty()) base = QStringLiteral("material");
  return base;
}

}  // namespace

// The folder is not created here; Written makes it with mkpath just before a write.
QString UserMaterials::Folder() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/olvasti/materials");
}

void UserMaterials::Load() {
  // Both lists are emptied first, so a second Load replaces what the first read instead of adding
  // to it.
  files_.clear();
  refusals_.clear();
  const QDir folder(Folder());
  // QDir::Name sorts by file name, the same order Add keeps when it inserts a new file.
  for (const QFileInfo& info : folder.entryInfoList({QStringLiteral("*.json")}, QDir::Files, QDir::Name)) {
    const QString path = info.absoluteFilePath();
    const std::string shown = Shown(path).toStdString();
    const std::variant<std::string, FileReadFailure> bytes = ReadBoundedFile(QFile::encodeName(path).toStdString());
    // A file that cannot be read or parsed adds its message and is skipped, and the files after it
    // are still read.
    if (const auto* failed = std::get_if<FileReadFailure>(&bytes)) {
      refusals_.push_back(FileReadMessage(shown, *failed));
      continue;
    }
    auto read = ParseMaterialLibrary(std::get<std::string>(bytes), shown);
    if (auto* refused = std::get_if<Message>(&read)) {
      refusals_.push_back(std::move(*refused));
      continue;
    }
    files_.push_back({path, std::get<std::vector<LibraryMaterial>>(std::move(read))});
  }
  Merge();
  // Merge's refusals, such as names already taken, come after the read and parse refusals; Add,
  // Replace and Remove call Merge but leave refusals_ as this Load left it.
  refusals_.insert(refusals_.end(), merged_.Refusals.begin(), merged_.Refusals.end());
}

void UserMaterials::Merge() {
  std::vector<UserMaterialFile> files;
  // merged_ is rebuilt from all of files_ on every call, which keeps merged_.FileOf in step after
  // files are inserted or erased.
  for (const File& f : files_) files.push_back({Shown(f.Path).toStdString(), f.Materials});
  merged_ = MergeMaterials(BuiltInMaterials(), files);
}

QString UserMaterials::FileOf(std::size_t index) const {
  if (!IsUsers(index)) return {};
  return files_[PlaceOf(index).first].Path;
}

std::pair<std::size_t, std::size_t> UserMaterials::PlaceOf(std::size_t index) const {
  // merged_.FileOf starts at the first user material, hence the offset: with BuiltInCount 5, index
  // 7 reads FileOf[2]; callers check IsUsers first.
  const std::size_t file = merged_.FileOf[index - merged_.BuiltInCount];
  const std::vector<LibraryMaterial>& in = files_[file].Materials;
  // The place within the file is found by name, which works because merged names are unique.
  return {file, static_cast<std::size_t>(FindMaterialIn(in, merged_.Materials[index].Name) - in.data())};
}

std::string UserMaterials::UnusedName(const std::string& name) const {
  // Counting starts at 2 and returns the first free one: with "Si (2)" taken, "Si" gives "Si (3)";
  // the name itself is not checked.
  for (int k = 2;; ++k) {
    std::string candidate = name + " (" + std::to_string(k) + ")";
    if (!FindMaterialIn(merged_.Materials, candidate)) return candidate;
  }
}

std::optional<Message> UserMaterials::NameRefusal(const LibraryMaterial& material,
                                                  std::optional<std::size_t> self) const {
  // `self` is the material being replaced, so its own current name is not counted as taken; with
  // nullopt every material is compared.
  for (std::size_t i = 0; i < merged_.Materials.size(); ++i)
    if (i != self && merged_.Materials[i].Name == material.Name)
      return Message{kNameTakenMessage, {Verbatim(material.Name)}};
  return std::nullopt;
}

std::optional<Message> UserMaterials::Written(const File& file) const {
  // A failure to create the folder and a failed write give the same message; files_ is left alone,
  // so callers commit only after success.
  if (!QDir().mkpath(QFileInfo(file.Path).absolutePath()) ||
      !WriteFileWhole(file.Path, MaterialLibraryText(file.Materials)))
    return Message{kNotWrittenMessage, {Verbatim(Shown(file.Path).toStdString())}};
  return std::nullopt;
}

std::optional<Message> UserMaterials::Add(const LibraryMaterial& material, std::size_t* index) {
  const QString base = Folder() + u'/' + FileNameFor(material.Name);
  QString path = base + QStringLiteral(".json");
  // On a clash on disk the number goes before the extension: with Si.json present, "Si" is written
  // to Si-2.json, or Si-3.json if that exists too.
  for (int k = 2; QFileInfo::exists(path); ++k) path = base + u'-' + QString::number(k) + QStringLiteral(".json");
  // The checks run before anything is written, so a refused material leaves no file behind.
  if (auto refused = CheckLibraryMaterial(material, Shown(path).toStdString())) return refused;
  if (auto refused = NameRefusal(material, std::nullopt)) return refused;
  File file{path, {material}};
  if (auto refused = Written(file)) return refused;
  // Kept in order of file name, as a start reads them.
  const auto at = std::find_if(files_.begin(), files_.end(), [&](const File& f) {
    return QFileInfo(path).fileName() < QFileInfo(f.Path).fileName();
  });
  files_.insert(at, std::move(file));
  Merge();
  // Names are unique among built-in and user materials alike.
  if (index) *index = static_cast<std::size_t>(FindMaterialIn(merged_.Materials, material.Name) - merged_.Materials.data());
  return std::nullopt;
}

std::optional<Message> UserMaterials::Replace(std::size_t index, const LibraryMaterial& material) {
  if (!IsUsers(index)) return std::nullopt;
  const auto [fileIndex, place] = PlaceOf(index);
  // Changes go to a copy, so a refusal or a failed write leaves files_ and the merged list as they
  // were.
  File file = files_[fileIndex];
  if (auto refused = CheckLibraryMaterial(material, Shown(file.Path).toStdString())) return refused;
  if (auto refused = NameRefusal(material, index)) return refused;
  file.Materials[place] = material;
  if (auto refused = Written(file)) return refused;
  files_[fileIndex] = std::move(file);
  Merge();
  return std::nullopt;
}

std::optional<Message> UserMaterials::Remove(std::size_t index) {
  if (!IsUsers(index)) return std::nullopt;
  const auto [fileIndex, place] = PlaceOf(index);
  File file = files_[fileIndex];
  file.Materials.erase(file.Materials.begin() + static_cast<std::ptrdiff_t>(place));
  if (file.Materials.empty()) {
    if (!QFile::remove(file.Path))
      return Message{kNotRemovedMessage, {Verbatim(Shown(file.Path).toStdString())}};
    // Erasing shifts the indices of later files; the Merge below rebuilds FileOf from the new
    // order.
    files_.erase(files_.begin() + static_cast<std::ptrdiff_t>(fileIndex));
  } else {
    if (auto refused = Written(file)) return refused;
    files_[fileIndex] = std::move(file);
  }
  Merge();
  return std::nullopt;
}

}  // namespace olvasti
