// The menu commands "デフォルト値" and "デフォルト".
#include <array>
#include <string_view>

#include "ui/MainWindow.h"
#include "core/materials/MaterialTables.h"
#include "core/text/FixedTexts.h"
#include "widgets/QtText.h"

namespace olvasti {

namespace {

// The default case: silicon, antimony donor, boron acceptor.
constexpr int kDefaultSpecies = 0;
constexpr std::string_view kDefaultDonorLevel = DonorLevelTable[kDefaultSpecies][int(Material::Si)];
constexpr std::string_view kDefaultAcceptorLevel = AcceptorLevelTable[kDefaultSpecies][int(Material::Si)];

// A later press writes the one row of each list directly, title and row 1
// column by column.
void WriteDefaultRow(TextGrid* grid, const std::array<std::string_view, kImpurityListColumns>& titles,
                     const std::array<std::string_view, kImpurityListColumns>& row) {
  for (int c = 0; c < kImpurityListColumns; ++c) {
    grid->SetCells(c, 0, Q(titles[c]));
    grid->SetCells(c, 1, Q(row[c]));
  }
}

}  // namespace

void MainWindow::N2Click(QObject*) {
  ComboBox1Change();
  ComboBox2Change();
  ComboBox3Change();
  switch (RadioGroup1->ItemIndex()) {
    case int(DopingMode::DonorsOnly):
      Edit1->setText(Q(DefaultDonorDensity));
      break;
    case int(DopingMode::AcceptorsOnly):
      Edit3->setText(Q(DefaultAcceptorDensity));
      break;
    case int(DopingMode::Both):
      Edit1->setText(Q(DefaultDonorDensity));
      Edit3->setText(Q(DefaultAcceptorDensity));
      break;
    default:
      break;
  }
  // With a run in progress the buttons keep the pattern of its state, so a
  // paused run can still be resumed or aborted.
  if (!RunInProgress()) {
    Button1->setEnabled(true);
    Button2->setEnabled(true);
    Button3->setEnabled(false);
    Button4->setEnabled(false);
    Button5->setEnabled(false);
  }
}

void MainWindow::N4Click(QObject*) {
  // The running worker reads the lists emptied below.
  StopRun();
  ++DefaultsPressCount;
  ClearImpurityList(StringGrid2);
  ClearImpurityList(StringGrid3);
  if (DefaultsPressCount == 1) {
    DonorRows = 0;
    AcceptorRows = 0;
    ComboBox1->SetItemIndex(int(Material::Si));
    ComboBox2->SetItemIndex(kDefaultSpecies);
    ComboBox3->SetItemIndex(kDefaultSpecies);
    ComboBox1Change();
    ComboBox2Change();
    Edit1->setText(Q(DefaultDonorDensity));
    Edit2->setText(Q(kDefaultDonorLevel));
    Edit3->setText(Q(DefaultAcceptorDensity));
    Edit4->setText(Q(kDefaultAcceptorLevel));
    AddAcceptor();
    AddDonor();
    Button1Click();
  } else {
    ComboBox1->SetItemIndex(int(Material::Si));
    ComboBox2->SetItemIndex(kDefaultSpecies);
    ComboBox3->SetItemIndex(kDefaultSpecies);
    ComboBox1Change();
    ComboBox2Change();
    WriteDefaultRow(StringGrid2, kDonorListTitles,
                    {DonorSpecies[kDefaultSpecies], DefaultDonorDensity, kDefaultDonorLevel});
    WriteDefaultRow(StringGrid3, kAcceptorListTitles,
                    {AcceptorSpecies[kDefaultSpecies], DefaultAcceptorDensity, kDefaultAcceptorLevel});
    // Counted before the start request: if it fails on a range field, the
    // counts still match the one row of each list.
    DonorRows = 1;
    AcceptorRows = 1;
    Button1Click();
  }
}

}  // namespace olvasti
