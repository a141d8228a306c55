// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The options menu: "デフォルト値" puts the built-in values back into the
// inputs; "デフォルト" sets up the default case (silicon, one antimony donor,
// one boron acceptor) and runs it.

#include "ui/ImpurityEntryFields.h"

namespace olvasti {

class ImpurityLists;
class RunCommands;
class SampleSelection;

class DefaultCommands {
 public:
  DefaultCommands(const ImpurityEntryFields& entry, SampleSelection& selection,
                  ImpurityLists& lists, RunCommands& runs);

  void ApplyDefaultValues();
  void RunDefaultExample();

  // "デフォルト" presses since a list row was last taken away: the first
  // adds the rows through the add commands, a later one writes them.
  int DefaultExampleCount() const { return defaultExampleCount_; }
  void SetDefaultExampleCount(int count) { defaultExampleCount_ = count; }

 private:
  ImpurityEntryFields entry_;
  SampleSelection& selection_;
  ImpurityLists& lists_;
  RunCommands& runs_;
  int defaultExampleCount_ = 0;
};

}  // namespace olvasti
