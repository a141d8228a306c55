// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sample, species and doping-mode choices: the working sample constants,
// the detail fields that show them, the species lists and their level
// fields, and the layout of the impurity entry per doping mode.

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QObject>

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/materials/MaterialLibrary.h"
#include "core/materials/MaterialTables.h"
#include "core/physics/Model.h"
#include "core/sweep/ImpurityCheck.h"
#include "ui/ImpurityEntryFields.h"
#include "widgets/Controls.h"

namespace olvasti {

struct SampleSelectionWidgets {
  RadioGroupBox* dopingModeGroup = nullptr;
  // The impurity entry box and its rows.
  QGroupBox* impurityEntryBox = nullptr;
  QLabel* donorDensityLabel = nullptr;
  QLabel* donorLevelLabel = nullptr;
  QLabel* acceptorDensityLabel = nullptr;
  QLabel* acceptorLevelLabel = nullptr;
  QLabel* donorDensityUnitLabel = nullptr;
  QLabel* donorLevelUnitLabel = nullptr;
  QLabel* acceptorDensityUnitLabel = nullptr;
  QLabel* acceptorLevelUnitLabel = nullptr;
  ImpurityEntryFields entry;
  // The sample selection box.
  EditableCombo* sampleCombo = nullptr;
  QCheckBox* sampleDetailsCheck = nullptr;
  QLabel* donorSpeciesLabel = nullptr;
  EditableCombo* donorSpeciesCombo = nullptr;
  QLabel* acceptorSpeciesLabel = nullptr;
  EditableCombo* acceptorSpeciesCombo = nullptr;
  QCheckBox* keepTypedLevelsCheck = nullptr;
  // The sample details box: Eg0, alpha, beta, me*/m0, mh*/m0, Mc.
  QGroupBox* sampleDetailsBox = nullptr;
  std::array<QLineEdit*, 6> detailEdits{};
  // A note about the sample shown (a file's sample the library has not).
  QLabel* sampleNoteLabel = nullptr;
};

class SampleSelection : public QObject {
  Q_OBJECT
 public:
  explicit SampleSelection(const SampleSelectionWidgets& widgets, QObject* parent = nullptr);

  // The sample list's materials, in its order (MergeMaterials: Si and Ge
  // first, the other built-in ones, then the user's). A material chosen
  // stays chosen by its name (by its new name when `renamed` gives the old
  // and the new), with its new numbers in force; one that has gone stays as
  // typed text with the working constants.
  void SetMaterials(std::vector<LibraryMaterial> materials,
                    const std::pair<std::string, std::string>& renamed = {});
  const std::vector<LibraryMaterial>& Materials() const { return materials_; }

  // ---- the user's choices
  void OnSampleChosen();
  void OnDonorSpeciesChosen();
  void OnAcceptorSpeciesChosen();
  void OnSampleDetailsToggled();
  void OnDopingModeChosen();

  // ---- steps the choices share with other commands
  // The row of the chosen material becomes the working constants.
  void ApplyMaterial();
  // The working constants into the detail fields.
  void ShowSampleDetails();
  // Enables the species lists of the doping mode and names them.
  void ApplyModeEnabling();

  // The working sample constants: the chosen material's row, or what the
  // last start request or Open set.
  const SampleParams& CurrentSample() const { return currentSample_; }
  void SetCurrentSample(const SampleParams& sample) { currentSample_ = sample; }
  // Reads the detail fields into the working constants in their order; each
  // value is kept as soon as it is read, so a field that is not a number
  // (FieldInputError) leaves the ones before it in place. Such a field is
  // shown, with the focus, and named; when no sample was chosen and every
  // field is empty, the error says that instead and the sample list gets
  // the focus.
  void ReadSampleDetails();

  // The library material the sample list shows chosen; none when its text
  // is typed or empty: a run then computes with the working constants.
  // The one place that maps the list's index to a material.
  const LibraryMaterial* ChosenLibraryMaterial() const;
  // The material of the sample `sampleName`, whose dopants the species lists
  // offer and whose heavy-doping laws a run takes: the chosen one, else the
  // list's material of that name; null: none.
  const LibraryMaterial* MaterialOfSample(const std::string& sampleName) const;
  std::optional<SampleMaterial> ChosenMaterial() const;
  int DopingModeIndex() const { return w_.dopingModeGroup->ItemIndex(); }
  QString SampleName() const { return w_.sampleCombo->Text(); }

  // ---- for Open and "デフォルト"
  // Empties the texts of the three lists and the detail fields.
  void ClearChoices();
  // Open: the library material of that name is chosen when `sample` is its
  // row; any other name is shown as typed, and a run computes with the
  // working constants (the file's). A name the library has not gets a note.
  void ShowOpenedSample(const QString& name, const SampleParams& sample);
  QString SampleNote() const { return w_.sampleNoteLabel->text(); }
  // Restored constants become the working ones and fill the detail fields.
  void ShowRestoredSample(const SampleParams& sample);
  // Silicon with the first donor and acceptor species, chosen as the user
  // would choose them.
  void ChooseDefaultSample();
  // Open: the doping mode of the lists restored (donors only, acceptors
  // only, or both, also for no list at all), laid out, enabled and labelled
  // as choosing it does; the entry fields keep their texts.
  void ShowDopingModeOfLists(bool donors, bool acceptors);

 signals:
  // The chosen material changed, whichever way (the user, Open,
  // "デフォルト"): a run in progress computes with it from its next point.
  void MaterialChanged(std::optional<SampleMaterial> material);

 private:
  // A species the lists offer and its level text (none: no level).
  struct SpeciesItem {
    std::string Name;
    std::optional<std::string> Level;
  };
  // The species of the material chosen, else of the one the typed name
  // names; Si, Ge and any other text: the built-in five of each kind.
  void OfferSpecies();
  void ShowNote(const QString& text);
  int SelectedMaterial() const { return w_.sampleCombo->ItemIndex(); }
  // The entry box's rows shown and placed, its caption, and the species
  // lists and labels enabled, for the mode.
  void LayOutForMode(DopingMode mode);
  // The table level of the chosen species in the chosen material, as the
  // species choice writes it; none with the link box checked.
  std::optional<std::string_view> ChosenSpeciesLevel(ImpurityKind kind) const;

  SampleSelectionWidgets w_;
  SampleParams currentSample_{};
  std::vector<LibraryMaterial> materials_;
  std::vector<SpeciesItem> donorSpecies_;
  std::vector<SpeciesItem> acceptorSpecies_;
};

}  // namespace olvasti
