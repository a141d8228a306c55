// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The help menu: the version dialog and the usage dialog, each made on
// first use and kept for the window's life.

#include <QWidget>

namespace olvasti {

class AboutDialog;
class UsageDialog;

class HelpCommands {
 public:
  explicit HelpCommands(QWidget* window) : window_(window) {}

  void ShowAbout();
  void ShowUsage();

  // Null until first shown.
  AboutDialog* About() const { return about_; }
  UsageDialog* Usage() const { return usage_; }

 private:
  QWidget* window_;
  AboutDialog* about_ = nullptr;  // children of the window
  UsageDialog* usage_ = nullptr;
};

}  // namespace olvasti
