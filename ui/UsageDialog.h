#pragma once
// The usage dialog "使い方".

#include <QDialog>
#include <QFrame>
#include <QPlainTextEdit>
#include <QPushButton>

namespace olvasti {

class TPagesDlg : public QDialog {
  Q_OBJECT
 public:
  explicit TPagesDlg(QWidget* parent = nullptr);

  QPlainTextEdit* Memo1 = nullptr;
  QFrame* Panel2 = nullptr;
  QPushButton* OKBtn = nullptr;
};

}  // namespace olvasti
