// SPDX-License-Identifier: GPL-3.0-or-later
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


 private:
  QPlainTextEdit* usageText_ = nullptr;
  QFrame* buttonStrip_ = nullptr;
  QPushButton* okButton_ = nullptr;
};

}  // namespace olvasti
