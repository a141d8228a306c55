// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/MaterialCommands.h"

#include <QStringList>
#include <QTimer>

#include <string_view>

#include "ui/MaterialsDialog.h"
#include "ui/SampleSelection.h"
#include "widgets/DialogService.h"
#include "widgets/Translation.h"

namespace olvasti {

MaterialCommands::MaterialCommands(QWidget* window, SampleSelection& selection)
    : window_(window), selection_(selection) {}

// dialog_ is a QPointer, so if the window it is parented to has already destroyed it, it is null
// here and the delete does nothing.
MaterialCommands::~MaterialCommands() { delete dialog_; }

void MaterialCommands::LoadUserMaterials() {
  library_.Load();
  OfferMaterials();
  // With nothing refused, no message is queued.
  if (library_.Refusals().empty()) return;
  QStringList texts;
  // All refusals are joined, one per line, so the user sees a single message however many files or
  // materials were refused.
  for (const Message& m : library_.Refusals()) texts << Tr(m);
  // From the event loop: the window appears first, and a file named on the
  // command line opens and runs all the same.
  QTimer::singleShot(0, this, [text = texts.join(u'\n')] { Dialogs().ShowMessage(text); });
}

namespace {
constexpr std::string_view kRemoveQuestion = OLVASTI_TR_NOOP("Olvasti", "材料 %1 を削除してよろしいですか。");
constexpr std::string_view kRemoveCaption = OLVASTI_TR_NOOP("Olvasti", "材料の削除");
}  // namespace

void MaterialCommands::OfferMaterials(const std::pair<std::string, std::string>& renamed) {
  selection_.SetMaterials(library_.Materials(), renamed);
}

bool MaterialCommands::Told(const std::optional<Message>& refused) const {
  if (!refused) return true;
  Dialogs().ShowMessage(Tr(*refused));
  return false;
}

void MaterialCommands::ShowMaterialsDialog() {
  // The dialog is made once, on first use, as a child of the window. Later calls reuse it, and
  // show and raise bring it forward.
  if (!dialog_) dialog_ = new MaterialsDialog(*this, window_);
  // When this is null, the dialog opens on row 0.
  const LibraryMaterial* chosen = selection_.ChosenLibraryMaterial();
  // The sample list holds the library's materials in the library's order.
  dialog_->ShowMaterials(chosen ? static_cast<int>(chosen - selection_.Materials().data()) : 0);
  dialog_->show();
  dialog_->raise();
}

// The index may come from a list row of -1 cast to size_t, which is huge. That fails this test,
// and the call returns none without a message.
std::optional<std::size_t> MaterialCommands::Duplicate(std::size_t index) {
  if (index >= library_.Materials().size()) return std::nullopt;
  LibraryMaterial copy = library_.Materials()[index];
  // The copy takes a name not yet in the library, so a name already taken does not refuse it.
  copy.Name = library_.UnusedName(copy.Name);
  std::size_t made = 0;
  if (!Told(library_.Add(copy, &made))) return std::nullopt;
  OfferMaterials();
  return made;
}

bool MaterialCommands::Edit(std::size_t index, const LibraryMaterial& material) {
  // Built-in materials are never replaced. For them this returns false without a message.
  if (!library_.IsUsers(index)) return false;
  // The old name is copied before Replace overwrites the entry. The pair lets the sample list keep
  // the renamed material chosen.
  const std::string oldName = library_.Materials()[index].Name;
  if (!Told(library_.Replace(index, material))) return false;
  OfferMaterials({oldName, material.Name});
  return true;
}

bool MaterialCommands::Remove(std::size_t index) {
  if (!library_.IsUsers(index)) return false;
  const Message question{kRemoveQuestion, {Verbatim(library_.Materials()[index].Name)}};
  // The question is parented to the dialog when there is one, so it shows above it.
  if (Dialogs().MessageBox(dialog_ ? static_cast<QWidget*>(dialog_) : window_, Tr(question), Tr(kRemoveCaption),
                           MessageButtons::YesNo) != MessageResult::Yes)
    return false;
  if (!Told(library_.Remove(index))) return false;
  OfferMaterials();
  return true;
}

}  // namespace olvasti
