// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The version dialog "バージョン情報".

#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace olvasti {

// The program's picture: a small band diagram, from data/olvasti.svg (built
// into the program), the same file the installed icons are made from;
// drawn at `ratio` device pixels a pixel, so that it is sharp on a screen of that ratio.
QPixmap ProgramPicture(qreal ratio = 1);

class AboutDialog : public QDialog {
  Q_OBJECT
 public:
  explicit AboutDialog(QWidget* parent = nullptr);

 private:
  QFrame* infoPanel_ = nullptr;
  QLabel* programIcon_ = nullptr;
  QLabel* productNameLabel_ = nullptr;
  QLabel* versionLabel_ = nullptr;
  QLabel* dateLabel_ = nullptr;
  QLabel* licenceLabel_ = nullptr;
  QPushButton* okButton_ = nullptr;
};

// Centres a dialog of fixed size on the screen it belongs to.
void CentreOnScreen(QWidget* dialog);

}  // namespace olvasti
