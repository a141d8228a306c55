// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The user's materials in the window: read at start and offered in the
// sample list after the built-in ones, with a message once the window is
// up about any file or material refused; the materials dialog's commands,
// each written to the user's folder and offered in the list at once.

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <cstddef>
#include <optional>
#include <string>
#include <utility>

#include "ui/MaterialsDialog.h"
#include "ui/UserMaterials.h"

namespace olvasti {

class SampleSelection;

class MaterialCommands : public QObject {
  Q_OBJECT
 public:
  MaterialCommands(QWidget* window, SampleSelection& selection);
  // The dialog goes first: it reads this object's library.
  ~MaterialCommands() override;

  // Reads the user's folder and offers its materials; what it refused is
  // told in one message after the start, which it does not hold up.
  void LoadUserMaterials();
  const UserMaterials& Library() const { return library_; }

  // "材料…": the dialog, beside the window (which stays usable), on the
  // material chosen in the sample list.
  void ShowMaterialsDialog();
  MaterialsDialog* Dialog() const { return dialog_; }

  // A user material with the numbers of the material at `index` and a name
  // of its own; its index. None after a message when it could not be written.
  std::optional<std::size_t> Duplicate(std::size_t index);
  // The user material at `index` becomes `material`; false after a message
  // when the file reader's rules or a name taken refuse it.
  bool Edit(std::size_t index, const LibraryMaterial& material);
  // Asks, then removes the user material at `index`; false when not removed.
  bool Remove(std::size_t index);

 private:
  // The sample list follows the library (a material renamed from the
  // first name to the second stays chosen).
  void OfferMaterials(const std::pair<std::string, std::string>& renamed = {});

  // A refusal told; false. Nothing to tell: true.
  bool Told(const std::optional<Message>& refused) const;

  QWidget* window_;
  SampleSelection& selection_;
  UserMaterials library_;
  QPointer<MaterialsDialog> dialog_;
};

}  // namespace olvasti
