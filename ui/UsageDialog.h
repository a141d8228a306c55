#pragma once
// The usage dialog "使い方".

#include <QDialog>
#include <QFrame>
#include <QPlainTextEdit>
#include <QPushButton>

namespace olvasti {

class UsageDialog : public QDialog {
  Q_OBJECT
 public:
  explicit UsageDialog(QWidget* parent = nullptr);

  QPlainTextEdit* Memo1 = nullptr;
  QFrame* Panel2 = nullptr;
  QPushButton* OKBtn = nullptr;
};

}  // namespace olvasti
