// Sample, species and doping-mode selection of the main window.
#include <initializer_list>
#include <string_view>

#include "ui/MainWindow.h"
#include "core/materials/MaterialTables.h"
#include "core/text/NumberText.h"
#include "widgets/QtText.h"

namespace olvasti {

namespace {

// The species labels: the handlers write a half-width digit, while a mode
// change leaves the acceptor label with the full-width digit it opens with.
constexpr std::string_view kDonorLabel = "ドナー1";
constexpr std::string_view kAcceptorLabel = "アクセプタ1";
constexpr std::string_view kAcceptorLabelAfterModeChange = "アクセプタ１";

// GroupBox1 per doping mode: one or two pairs of input rows.
constexpr int kEntryHeightOnePair = 88;
constexpr int kEntryHeightTwoPairs = 150;
constexpr std::string_view kEntryCaption[] = {"ドナーのみ", "アクセプタのみ", "ドナー,アクセプタ"};

// Tops of the rows of a pair inside GroupBox1: density label, level label,
// density field, level field.
struct RowTops {
  int DensityLabel, LevelLabel, DensityEdit, LevelEdit;
};
constexpr RowTops kFirstPair{32, 64, 24, 56};
constexpr RowTops kSecondPair{96, 128, 88, 120};

void SetTop(QWidget* w, int top) { w->move(w->x(), top); }

bool IsMaterial(int kind) { return kind == int(Material::Si) || kind == int(Material::Ge); }

}  // namespace

void MainWindow::ApplyMaterial() {
  if (const auto row = LookupMaterial(ComboBox1->ItemIndex())) CurrentSample = *row;
}

void MainWindow::ShowSampleDetails() {
  const SampleParams& s = CurrentSample;
  Edit9->setText(Q(FormatGeneral15(s.Eg0)));
  Edit10->setText(Q(FormatGeneral15(s.Alpha)));
  Edit11->setText(Q(FormatGeneral15(s.Beta)));
  Edit12->setText(Q(FormatGeneral15(s.MeRatio)));
  Edit13->setText(Q(FormatGeneral15(s.MhRatio)));
  Edit14->setText(Q(FormatGeneral15(s.Mc)));
}

void MainWindow::ApplyModeEnabling() {
  switch (RadioGroup1->ItemIndex()) {
    case int(DopingMode::DonorsOnly):
      ComboBox2->setEnabled(true);
      Label71->setText(Q(kDonorLabel));
      break;
    case int(DopingMode::AcceptorsOnly):
      ComboBox3->setEnabled(true);
      Label72->setText(Q(kAcceptorLabel));
      break;
    case int(DopingMode::Both):
      ComboBox2->setEnabled(true);
      ComboBox3->setEnabled(true);
      Label72->setEnabled(true);
      Label71->setText(Q(kDonorLabel));
      Label72->setText(Q(kAcceptorLabel));
      break;
    default:
      break;
  }
}

void MainWindow::ComboBox1Change(QObject*) {
  ComboBox2->setEnabled(true);
  ComboBox3->setEnabled(true);
  ApplyMaterial();
  ShowSampleDetails();
  // The mode's enabling, and the list of the excluded kind switched off.
  ApplyModeEnabling();
  if (RadioGroup1->ItemIndex() == int(DopingMode::DonorsOnly)) ComboBox3->setEnabled(false);
  if (RadioGroup1->ItemIndex() == int(DopingMode::AcceptorsOnly)) ComboBox2->setEnabled(false);
  ComboBox2Change(ComboBox1);
  ComboBox3Change(ComboBox1);
  Label71->setText(Q(kDonorLabel));
  Label72->setText(Q(kAcceptorLabel));
}

void MainWindow::ComboBox2Change(QObject*) {
  ApplyModeEnabling();
  if (CheckBox2->isChecked()) return;  // linked: the level fields are the user's
  const int kind = ComboBox1->ItemIndex();
  if (!IsMaterial(kind)) return;
  ApplyMaterial();
  if (const auto level = LookupDonorLevel(kind, ComboBox2->ItemIndex())) Edit2->setText(Q(*level));
  Label71->setText(Q(kDonorLabel));
}

void MainWindow::ComboBox3Change(QObject*) {
  const int kind = ComboBox1->ItemIndex();
  if (!CheckBox2->isChecked() && IsMaterial(kind)) {
    ApplyMaterial();
    if (const auto level = LookupAcceptorLevel(kind, ComboBox3->ItemIndex()))
      Edit4->setText(Q(*level));
    Label72->setText(Q(kAcceptorLabel));
    return;
  }
  // The acceptor handler has no enabling of its own; linked, it borrows the
  // donor handler's, which then stops at the link box.
  if (CheckBox2->isChecked()) ComboBox2Change(ComboBox3);
}

void MainWindow::CheckBox1Click(QObject*) {
  if (CheckBox1->isChecked()) {
    GroupBox4->show();
    ApplyMaterial();
    ShowSampleDetails();
  } else {
    GroupBox4->hide();
  }
}

void MainWindow::RadioGroup1Click(QObject*) {
  ComboBox1Change(RadioGroup1);
  ComboBox2Change(RadioGroup1);
  ComboBox3Change(RadioGroup1);

  const int mode = RadioGroup1->ItemIndex();
  if (mode == int(DopingMode::DonorsOnly) || mode == int(DopingMode::AcceptorsOnly) || mode == int(DopingMode::Both)) {
    const bool donors = mode != int(DopingMode::AcceptorsOnly);
    const bool acceptors = mode != int(DopingMode::DonorsOnly);
    for (QWidget* w : std::initializer_list<QWidget*>{Label1, Label2, Label5, Label6, Edit1, Edit2})
      w->setVisible(donors);
    for (QWidget* w : std::initializer_list<QWidget*>{Label3, Label4, Label7, Label8, Edit3, Edit4})
      w->setVisible(acceptors);

    // The pairs shown move up to fill the group from its top.
    if (donors) {
      SetTop(Label1, kFirstPair.DensityLabel);
      SetTop(Label5, kFirstPair.DensityLabel);
      SetTop(Label2, kFirstPair.LevelLabel);
      SetTop(Label6, kFirstPair.LevelLabel);
      SetTop(Edit1, kFirstPair.DensityEdit);
      SetTop(Edit2, kFirstPair.LevelEdit);
    }
    const RowTops& acceptorTops = donors ? kSecondPair : kFirstPair;
    SetTop(Label3, acceptorTops.DensityLabel);
    SetTop(Label7, acceptorTops.DensityLabel);
    SetTop(Label4, acceptorTops.LevelLabel);
    SetTop(Label8, acceptorTops.LevelLabel);
    SetTop(Edit3, acceptorTops.DensityEdit);
    SetTop(Edit4, acceptorTops.LevelEdit);

    GroupBox1->resize(GroupBox1->width(),
                      donors && acceptors ? kEntryHeightTwoPairs : kEntryHeightOnePair);
    GroupBox1->setTitle(Q(kEntryCaption[mode]));

    ComboBox2->setEnabled(donors);
    ComboBox3->setEnabled(acceptors);
    Label71->setEnabled(donors);
    Label72->setEnabled(acceptors);

    // Visible densities go back to their defaults; the excluded kind's
    // fields read "0". Level fields shown keep what step one wrote.
    Edit1->setText(Q(donors ? DefaultDonorDensity : ExcludedFieldText));
    if (!donors) Edit2->setText(Q(ExcludedFieldText));
    Edit3->setText(Q(acceptors ? DefaultAcceptorDensity : ExcludedFieldText));
    if (!acceptors) Edit4->setText(Q(ExcludedFieldText));
  }

  Label71->setText(Q(kDonorLabel));
  Label72->setText(Q(kAcceptorLabelAfterModeChange));
}

}  // namespace olvasti
