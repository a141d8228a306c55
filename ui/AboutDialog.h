#pragma once
// The version dialog "バージョン情報".

#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace olvasti {

// The program's picture: a small band diagram, drawn here rather than
// loaded, so the program carries no image files.
QPixmap ProgramPicture();

class AboutDialog : public QDialog {
  Q_OBJECT
 public:
  explicit AboutDialog(QWidget* parent = nullptr);

  QFrame* Panel1 = nullptr;
  QLabel* ProgramIcon = nullptr;
  QLabel* ProductName = nullptr;
  QLabel* Version = nullptr;
  QLabel* Label1 = nullptr;
  QPushButton* OKButton = nullptr;
};

// Centres a dialog of fixed size on the screen it belongs to.
void CentreOnScreen(QWidget* dialog);

}  // namespace olvasti
