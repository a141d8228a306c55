// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/DefaultCommands.h"

#include <string_view>

#include "core/materials/MaterialTables.h"
#include "ui/ImpurityLists.h"
#include "ui/RunCommands.h"
#include "ui/SampleSelection.h"
#include "widgets/QtText.h"

namespace olvasti {

namespace {

// The default case: silicon, antimony donor, boron acceptor.
constexpr int kDefaultSpecies = 0;
// The default species' levels in silicon, looked up at compile time from the tables indexed first
// by species, then by material.
constexpr std::string_view kDefaultDonorLevel = DonorLevelTable[kDefaultSpecies][int(Material::Si)];
constexpr std::string_view kDefaultAcceptorLevel =
    AcceptorLevelTable[kDefaultSpecies][int(Material::Si)];

}  // namespace

DefaultCommands::DefaultCommands(const ImpurityEntryFields& entry, SampleSelection& selection,
                                 ImpurityLists& lists, RunCommands& runs)
    : entry_(entry), selection_(selection), lists_(lists), runs_(runs) {
  // Deleting any row resets the count, so the next default example takes the first-time path again
  // and rebuilds both lists.
  QObject::connect(&lists_, &ImpurityLists::RowDeleted, &lists_, [this] { defaultExampleCount_ = 0; });
}

// The sample choice is applied first, then only the density fields the doping mode uses are
// filled; the level fields keep what they hold.
void DefaultCommands::ApplyDefaultValues() {
  selection_.OnSampleChosen();  // with the species' choices
  switch (selection_.DopingModeIndex()) {
    case int(DopingMode::DonorsOnly):
      entry_.donorDensityEdit->setText(Q(DefaultDonorDensity));
      break;
    case int(DopingMode::AcceptorsOnly):
      entry_.acceptorDensityEdit->setText(Q(DefaultAcceptorDensity));
      break;
    case int(DopingMode::Both):
      entry_.donorDensityEdit->setText(Q(DefaultDonorDensity));
      entry_.acceptorDensityEdit->setText(Q(DefaultAcceptorDensity));
      break;
    // Any other mode index leaves both density fields untouched.
    default:
      break;
  }
  runs_.ShowIdleUnlessRunning();
}

void DefaultCommands::RunDefaultExample() {
  // The running worker reads the lists emptied below.
  runs_.StopRun();
  // Counts default examples since construction or since the last row deletion.
  ++defaultExampleCount_;
  lists_.EmptyBothLists();
  // First time: with both lists at zero rows, the entry fields are filled before AddAcceptor and
  // AddDonor run, acceptor first.
  if (defaultExampleCount_ == 1) {
    lists_.SetRowCounts(0, 0);
    selection_.ChooseDefaultSample();
    entry_.donorDensityEdit->setText(Q(DefaultDonorDensity));
    entry_.donorLevelEdit->setText(Q(kDefaultDonorLevel));
    entry_.acceptorDensityEdit->setText(Q(DefaultAcceptorDensity));
    entry_.acceptorLevelEdit->setText(Q(kDefaultAcceptorLevel));
    lists_.AddAcceptor();
    lists_.AddDonor();
  } else {
    // Later times: each list is rewritten straight to one default row, and the entry fields are
    // left as they are.
    selection_.ChooseDefaultSample();
    lists_.WriteSingleRow(ImpurityKind::Donor, {std::string(DonorSpecies[kDefaultSpecies]),
                                                std::string(DefaultDonorDensity),
                                                std::string(kDefaultDonorLevel)});
    lists_.WriteSingleRow(ImpurityKind::Acceptor, {std::string(AcceptorSpecies[kDefaultSpecies]),
                                                   std::string(DefaultAcceptorDensity),
                                                   std::string(kDefaultAcceptorLevel)});
    // Counted before the start request: if it fails on a range field, the
    // counts still match the one row of each list.
    lists_.SetRowCounts(1, 1);
  }
  // The run is requested only after both lists hold their rows and counts.
  runs_.RequestRun();
}

}  // namespace olvasti
