// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/HelpCommands.h"

#include "ui/AboutDialog.h"
#include "ui/UsageDialog.h"

namespace olvasti {

void HelpCommands::ShowAbout() {
  if (!about_) about_ = new AboutDialog(window_);
  about_->exec();
}

void HelpCommands::ShowUsage() {
  if (!usage_) usage_ = new UsageDialog(window_);
  usage_->exec();
}

}  // namespace olvasti
