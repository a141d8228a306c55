// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The user's materials: the library files (*.json) of the user's data
// folder, read at start after the built-in library, and the files the
// materials dialog writes there, one a material.

#include <QString>

#include <cstddef>
#include <optional>
#include <vector>

#include "core/materials/MaterialLibrary.h"
#include "core/text/Message.h"

namespace olvasti {

class UserMaterials {
 public:
  // GenericDataLocation + "/olvasti/materials": ~/.local/share/olvasti/materials,
  // or under $XDG_DATA_HOME.
  static QString Folder();

  // Reads every *.json file of the folder in order of file name. A file
  // that cannot be read (over 1 MiB too) or parsed is skipped with its
  // message; a material whose name is taken, with its own.
  void Load();
  // The built-in materials (Si and Ge first), then the user's: the sample list.
  const std::vector<LibraryMaterial>& Materials() const { return merged_.Materials; }
  std::size_t BuiltInCount() const { return merged_.BuiltInCount; }
  bool IsUsers(std::size_t index) const { return index >= merged_.BuiltInCount && index < merged_.Materials.size(); }
  // The file a user material is kept in.
  QString FileOf(std::size_t index) const;
  // What the last Load refused, in order.
  const std::vector<Message>& Refusals() const { return refusals_; }

  // ---- the materials dialog's changes, each written at once; the message
  // of a refusal (a name taken, a rule of the file reader, a failed write),
  // or none. The list afterwards holds the change.
  // A new user material in a file of its own; its index in Materials() on success.
  std::optional<Message> Add(const LibraryMaterial& material, std::size_t* index = nullptr);
  // The user material at `index` becomes `material`, in its file.
  std::optional<Message> Replace(std::size_t index, const LibraryMaterial& material);
  // The user material at `index` goes, and its file with it when it held no other.
  std::optional<Message> Remove(std::size_t index);
  // A name no material has: "<name> (2)", "(3)", ...
  std::string UnusedName(const std::string& name) const;

 private:
  struct File {
    QString Path;
    std::vector<LibraryMaterial> Materials;  // as read or written, refused ones too
  };
  // The user material at `index`: its file and its place in it.
  std::pair<std::size_t, std::size_t> PlaceOf(std::size_t index) const;
  std::optional<Message> Written(const File& file) const;
  std::optional<Message> NameRefusal(const LibraryMaterial& material, std::optional<std::size_t> self) const;
  void Merge();

  std::vector<File> files_;
  MergedMaterials merged_;
  std::vector<Message> refusals_;
};

}  // namespace olvasti
