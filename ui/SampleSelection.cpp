// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/SampleSelection.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>

#include <QAbstractItemView>
#include <QSignalBlocker>

#include "core/materials/MaterialTables.h"
#include "core/npfile/CalculationInputs.h"
#include "core/text/FixedTexts.h"
#include "core/text/NumberText.h"
#include "ui/FieldInput.h"
#include "widgets/QtText.h"
#include "widgets/Translation.h"

namespace olvasti {

namespace {

// The species labels: the handlers write a half-width digit, while a mode
// change leaves the acceptor label with the full-width digit it opens with.
constexpr std::string_view kDonorLabel = OLVASTI_TR_NOOP("Olvasti", "ドナー1");
constexpr std::string_view kAcceptorLabel = OLVASTI_TR_NOOP("Olvasti", "アクセプタ1");
constexpr std::string_view kAcceptorLabelAfterModeChange = OLVASTI_TR_NOOP("Olvasti", "アクセプタ１");

// The impurity entry box per doping mode: one or two pairs of input rows.
constexpr int kEntryHeightOnePair = 88;
constexpr int kEntryHeightTwoPairs = 150;
constexpr std::string_view kEntryCaption[] = {OLVASTI_TR_NOOP("Olvasti", "ドナーのみ"),
                                              OLVASTI_TR_NOOP("Olvasti", "アクセプタのみ"),
                                              OLVASTI_TR_NOOP("Olvasti", "ドナー,アクセプタ")};

// Tops of the rows of a pair inside the entry box: density label, level
// label, density field, level field.
struct RowTops {
  int DensityLabel, LevelLabel, DensityEdit, LevelEdit;
};
constexpr RowTops kFirstPair{32, 64, 24, 56};
constexpr RowTops kSecondPair{96, 128, 88, 120};

// The default case of "デフォルト": the first species of each kind.
constexpr int kDefaultSpecies = 0;

// Open's note about a sample name the library has not.
constexpr std::string_view kUnknownSampleNote =
    OLVASTI_TR_NOOP("Olvasti", "試料 \"%1\" はライブラリにないので、ファイルの定数を使います。");

void SetTop(QWidget* w, int top) { w->move(w->x(), top); }

// The items of `combo` become `names`; an item chosen stays chosen by its
// name. One whose name has gone gives way to the first item, or with
// `keepGone` stays as typed text; a typed text stays as typed. Emits nothing.
void ReplaceItems(EditableCombo* combo, const QStringList& names, bool keepGone) {
  QStringList now;
  for (int i = 0; i < combo->count(); ++i) now << combo->itemText(i);
  if (now == names) return;
  const int index = combo->ItemIndex();
  const QString text = combo->Text();
  const QSignalBlocker quiet(combo);
  combo->clear();
  combo->addItems(names);
  // The list opens as wide as its longest name, the field keeps its width.
  combo->view()->setMinimumWidth(combo->view()->sizeHintForColumn(0) + 2 * combo->view()->frameWidth());
  const int same = index < 0 ? -1 : static_cast<int>(names.indexOf(text));
  if (same >= 0) combo->SetItemIndex(same);
  else if (index >= 0 && !keepGone && !names.isEmpty()) combo->SetItemIndex(0);
  else combo->SetText(index >= 0 && !keepGone ? QString() : text);
}

}  // namespace

SampleSelection::SampleSelection(const SampleSelectionWidgets& widgets, QObject* parent)
    : QObject(parent), w_(widgets) {
  connect(w_.sampleCombo, &EditableCombo::ItemIndexChanged, this, [this](int) {
    OfferSpecies();
    emit MaterialChanged(ChosenMaterial());
  });
}

void SampleSelection::SetMaterials(std::vector<LibraryMaterial> materials,
                                   const std::pair<std::string, std::string>& renamed) {
  const std::optional<SampleMaterial> before = ChosenMaterial();
  if (const LibraryMaterial* chosen = ChosenLibraryMaterial(); chosen && chosen->Name == renamed.first) {
    // The item under its new name, so that the new list finds it chosen.
    const QSignalBlocker quiet(w_.sampleCombo);
    w_.sampleCombo->setItemText(SelectedMaterial(), Q(renamed.second));
  }
  materials_ = std::move(materials);
  QStringList names;
  for (const LibraryMaterial& m : materials_) names << Q(m.Name);
  // The index may stand still while the material under it changes: told below.
  ReplaceItems(w_.sampleCombo, names, true);
  if (const std::optional<SampleMaterial> now = ChosenMaterial(); now && now != before) {
    // The chosen material edited: its numbers are the working ones.
    ApplyMaterial();
    ShowSampleDetails();
  }
  OfferSpecies();
  if (ChosenMaterial() != before) emit MaterialChanged(ChosenMaterial());
}

const LibraryMaterial* SampleSelection::MaterialOfSample(const std::string& sampleName) const {
  if (const LibraryMaterial* chosen = ChosenLibraryMaterial()) return chosen;
  return FindMaterialIn(materials_, sampleName);
}

const LibraryMaterial* SampleSelection::ChosenLibraryMaterial() const {
  const int index = SelectedMaterial();
  if (index < 0 || index >= static_cast<int>(materials_.size())) return nullptr;
  return &materials_[static_cast<std::size_t>(index)];
}

std::optional<SampleMaterial> SampleSelection::ChosenMaterial() const {
  if (const LibraryMaterial* m = ChosenLibraryMaterial()) return SampleMaterial(*m);
  return std::nullopt;
}

void SampleSelection::ApplyMaterial() {
  if (const LibraryMaterial* m = ChosenLibraryMaterial()) currentSample_ = m->Sample;
}

void SampleSelection::OfferSpecies() {
  const LibraryMaterial* m = MaterialOfSample(w_.sampleCombo->Text().toStdString());
  const std::optional<Material> builtIn = m ? MaterialNamed(m->Name) : std::nullopt;
  donorSpecies_.clear();
  acceptorSpecies_.clear();
  if (!m || builtIn) {
    // Si, Ge and a sample of no material: the built-in species and level tables.
    const int kind = builtIn ? int(*builtIn) : -1;
    for (int species = 0; species < kSpeciesCount; ++species) {
      const auto text = [](std::optional<std::string_view> t) {
        return t ? std::optional<std::string>(*t) : std::nullopt;
      };
      donorSpecies_.push_back({std::string(DonorSpecies[species]), text(LookupDonorLevel(kind, species))});
      acceptorSpecies_.push_back({std::string(AcceptorSpecies[species]), text(LookupAcceptorLevel(kind, species))});
    }
  } else {
    for (const LibraryDopant& d : m->Dopants)
      (d.Donor ? donorSpecies_ : acceptorSpecies_).push_back({d.Name, FieldText(d.LevelMeV)});
  }
  for (const auto& [combo, species] : {std::pair{w_.donorSpeciesCombo, &donorSpecies_},
                                       std::pair{w_.acceptorSpeciesCombo, &acceptorSpecies_}}) {
    QStringList names;
    for (const SpeciesItem& item : *species) names << Q(item.Name);
    ReplaceItems(combo, names, false);
  }
}

void SampleSelection::ShowNote(const QString& text) {
  w_.sampleNoteLabel->setText(text);
  w_.sampleNoteLabel->setToolTip(text);
}

void SampleSelection::ShowOpenedSample(const QString& name, const SampleParams& sample) {
  const std::string wanted = name.toStdString();
  for (std::size_t i = 0; i < materials_.size(); ++i) {
    if (materials_[i].Name != wanted) continue;
    // Chosen only where choosing changes no number: a file's own constants
    // under a library name stay the file's, as typed.
    if (materials_[i].Sample == sample) w_.sampleCombo->SetItemIndex(static_cast<int>(i));
    else w_.sampleCombo->SetText(name);
    OfferSpecies();
    return;
  }
  w_.sampleCombo->SetText(name);
  OfferSpecies();
  if (!name.isEmpty()) ShowNote(Tr(Message{kUnknownSampleNote, {Verbatim(wanted)}}));
}

void SampleSelection::ShowSampleDetails() {
  const std::array<std::string, 6> texts = SampleFieldTexts(currentSample_);
  for (std::size_t i = 0; i < w_.detailEdits.size(); ++i) w_.detailEdits[i]->setText(Q(texts[i]));
}

void SampleSelection::ReadSampleDetails() {
  SampleParams& s = currentSample_;
  double* const values[] = {&s.Eg0, &s.Alpha, &s.Beta, &s.MeRatio, &s.MhRatio, &s.Mc};
  for (std::size_t i = 0; i < w_.detailEdits.size(); ++i) {
    QLineEdit* edit = w_.detailEdits[i];
    try {
      *values[i] = StrToFloat(edit->text().toStdString());
    } catch (const NotANumberError& e) {
      // Before any choice the fields are all empty: what is missing is a sample.
      if (!ChosenLibraryMaterial() &&
          std::all_of(w_.detailEdits.begin(), w_.detailEdits.end(),
                      [](const QLineEdit* d) { return d->text().isEmpty(); })) {
        w_.sampleCombo->setFocus(Qt::OtherFocusReason);
        throw FieldInputError(e, Tr(kSampleNotChosenMessage));
      }
      // The field in view, with the text as typed: the box's own switch
      // would write the working constants over it.
      w_.sampleDetailsCheck->setChecked(true);
      w_.sampleDetailsBox->show();
      FocusField(edit);
      throw FieldInputError(e, FieldNameLine(Tr(kSampleFieldNames[i])));
    }
  }
}

void SampleSelection::ApplyModeEnabling() {
  switch (DopingModeIndex()) {
    case int(DopingMode::DonorsOnly):
      w_.donorSpeciesCombo->setEnabled(true);
      w_.donorSpeciesLabel->setText(Tr(kDonorLabel));
      break;
    case int(DopingMode::AcceptorsOnly):
      w_.acceptorSpeciesCombo->setEnabled(true);
      w_.acceptorSpeciesLabel->setText(Tr(kAcceptorLabel));
      break;
    case int(DopingMode::Both):
      w_.donorSpeciesCombo->setEnabled(true);
      w_.acceptorSpeciesCombo->setEnabled(true);
      w_.acceptorSpeciesLabel->setEnabled(true);
      w_.donorSpeciesLabel->setText(Tr(kDonorLabel));
      w_.acceptorSpeciesLabel->setText(Tr(kAcceptorLabel));
      break;
    default:
      break;
  }
}

void SampleSelection::OnSampleChosen() {
  ShowNote(QString());
  OfferSpecies();
  w_.donorSpeciesCombo->setEnabled(true);
  w_.acceptorSpeciesCombo->setEnabled(true);
  ApplyMaterial();
  ShowSampleDetails();
  // The mode's enabling, and the list of the excluded kind switched off.
  ApplyModeEnabling();
  if (DopingModeIndex() == int(DopingMode::DonorsOnly)) w_.acceptorSpeciesCombo->setEnabled(false);
  if (DopingModeIndex() == int(DopingMode::AcceptorsOnly)) w_.donorSpeciesCombo->setEnabled(false);
  OnDonorSpeciesChosen();
  OnAcceptorSpeciesChosen();
  w_.donorSpeciesLabel->setText(Tr(kDonorLabel));
  w_.acceptorSpeciesLabel->setText(Tr(kAcceptorLabel));
}

std::optional<std::string_view> SampleSelection::ChosenSpeciesLevel(ImpurityKind kind) const {
  if (w_.keepTypedLevelsCheck->isChecked()) return std::nullopt;  // linked: the level fields are the user's
  if (!ChosenLibraryMaterial()) return std::nullopt;
  const bool donor = kind == ImpurityKind::Donor;
  const std::vector<SpeciesItem>& species = donor ? donorSpecies_ : acceptorSpecies_;
  const int index = (donor ? w_.donorSpeciesCombo : w_.acceptorSpeciesCombo)->ItemIndex();
  if (index < 0 || index >= static_cast<int>(species.size())) return std::nullopt;
  const std::optional<std::string>& level = species[static_cast<std::size_t>(index)].Level;
  return level ? std::optional<std::string_view>(*level) : std::nullopt;
}

void SampleSelection::OnDonorSpeciesChosen() {
  ApplyModeEnabling();
  if (w_.keepTypedLevelsCheck->isChecked()) return;
  if (!ChosenMaterial()) return;
  ApplyMaterial();
  if (const auto level = ChosenSpeciesLevel(ImpurityKind::Donor)) w_.entry.donorLevelEdit->setText(Q(*level));
  w_.donorSpeciesLabel->setText(Tr(kDonorLabel));
}

void SampleSelection::OnAcceptorSpeciesChosen() {
  if (!w_.keepTypedLevelsCheck->isChecked() && ChosenMaterial()) {
    ApplyMaterial();
    if (const auto level = ChosenSpeciesLevel(ImpurityKind::Acceptor))
      w_.entry.acceptorLevelEdit->setText(Q(*level));
    w_.acceptorSpeciesLabel->setText(Tr(kAcceptorLabel));
    return;
  }
  // The acceptor choice has no enabling of its own; linked, it borrows the
  // donor choice's, which then stops at the link box.
  if (w_.keepTypedLevelsCheck->isChecked()) OnDonorSpeciesChosen();
}

void SampleSelection::OnSampleDetailsToggled() {
  if (w_.sampleDetailsCheck->isChecked()) {
    w_.sampleDetailsBox->show();
    ApplyMaterial();
    ShowSampleDetails();
  } else {
    w_.sampleDetailsBox->hide();
  }
}

void SampleSelection::OnDopingModeChosen() {
  OnSampleChosen();  // with the species' choices

  const int mode = DopingModeIndex();
  if (mode == int(DopingMode::DonorsOnly) || mode == int(DopingMode::AcceptorsOnly) ||
      mode == int(DopingMode::Both)) {
    const bool donors = mode != int(DopingMode::AcceptorsOnly);
    const bool acceptors = mode != int(DopingMode::DonorsOnly);
    LayOutForMode(static_cast<DopingMode>(mode));

    // Visible densities go back to their defaults; the excluded kind's
    // density reads "0". Level fields shown keep what the choices wrote; an
    // excluded kind's level is still its chosen species' (the list's 追加
    // works in every mode, and would take a "0" as a level of 0 meV), "0"
    // only where no species level applies.
    const ImpurityEntryFields& e = w_.entry;
    e.donorDensityEdit->setText(Q(donors ? DefaultDonorDensity : ExcludedFieldText));
    if (!donors) e.donorLevelEdit->setText(Q(ChosenSpeciesLevel(ImpurityKind::Donor).value_or(ExcludedFieldText)));
    e.acceptorDensityEdit->setText(Q(acceptors ? DefaultAcceptorDensity : ExcludedFieldText));
    if (!acceptors)
      e.acceptorLevelEdit->setText(Q(ChosenSpeciesLevel(ImpurityKind::Acceptor).value_or(ExcludedFieldText)));
  }

  w_.donorSpeciesLabel->setText(Tr(kDonorLabel));
  w_.acceptorSpeciesLabel->setText(Tr(kAcceptorLabelAfterModeChange));
}

void SampleSelection::LayOutForMode(DopingMode mode) {
  const bool donors = mode != DopingMode::AcceptorsOnly;
  const bool acceptors = mode != DopingMode::DonorsOnly;
  const ImpurityEntryFields& e = w_.entry;
  for (QWidget* w : std::initializer_list<QWidget*>{w_.donorDensityLabel, w_.donorLevelLabel,
                                                    w_.donorDensityUnitLabel, w_.donorLevelUnitLabel,
                                                    e.donorDensityEdit, e.donorLevelEdit})
    w->setVisible(donors);
  for (QWidget* w : std::initializer_list<QWidget*>{
           w_.acceptorDensityLabel, w_.acceptorLevelLabel, w_.acceptorDensityUnitLabel,
           w_.acceptorLevelUnitLabel, e.acceptorDensityEdit, e.acceptorLevelEdit})
    w->setVisible(acceptors);

  // The donor pair never leaves the top of the box; the acceptor pair
  // moves up to it when the donors are hidden.
  const RowTops& acceptorTops = donors ? kSecondPair : kFirstPair;
  SetTop(w_.acceptorDensityLabel, acceptorTops.DensityLabel);
  SetTop(w_.acceptorDensityUnitLabel, acceptorTops.DensityLabel);
  SetTop(w_.acceptorLevelLabel, acceptorTops.LevelLabel);
  SetTop(w_.acceptorLevelUnitLabel, acceptorTops.LevelLabel);
  SetTop(e.acceptorDensityEdit, acceptorTops.DensityEdit);
  SetTop(e.acceptorLevelEdit, acceptorTops.LevelEdit);

  w_.impurityEntryBox->resize(w_.impurityEntryBox->width(),
                              donors && acceptors ? kEntryHeightTwoPairs : kEntryHeightOnePair);
  w_.impurityEntryBox->setTitle(Tr(kEntryCaption[static_cast<int>(mode)]));

  w_.donorSpeciesCombo->setEnabled(donors);
  w_.acceptorSpeciesCombo->setEnabled(acceptors);
  w_.donorSpeciesLabel->setEnabled(donors);
  w_.acceptorSpeciesLabel->setEnabled(acceptors);
}

void SampleSelection::ShowDopingModeOfLists(bool donors, bool acceptors) {
  // A file with neither list opens in the mode the window starts in, which
  // takes both kinds, as the usage text asks for before Open.
  const DopingMode mode = donors == acceptors ? DopingMode::Both
                          : donors            ? DopingMode::DonorsOnly
                                              : DopingMode::AcceptorsOnly;
  w_.dopingModeGroup->SetItemIndex(int(mode));
  LayOutForMode(mode);
  w_.donorSpeciesLabel->setText(Tr(kDonorLabel));
  w_.acceptorSpeciesLabel->setText(Tr(kAcceptorLabelAfterModeChange));
}

void SampleSelection::ClearChoices() {
  ShowNote(QString());
  w_.sampleCombo->SetText(QString());
  w_.donorSpeciesCombo->SetText(QString());
  w_.acceptorSpeciesCombo->SetText(QString());
  for (QLineEdit* e : w_.detailEdits) e->clear();
}

void SampleSelection::ShowRestoredSample(const SampleParams& sample) {
  currentSample_ = sample;
  ShowSampleDetails();
}

void SampleSelection::ChooseDefaultSample() {
  w_.sampleCombo->SetItemIndex(int(Material::Si));
  w_.donorSpeciesCombo->SetItemIndex(kDefaultSpecies);
  w_.acceptorSpeciesCombo->SetItemIndex(kDefaultSpecies);
  OnSampleChosen();  // with the species' choices
}

}  // namespace olvasti
