// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The usage dialog "使い方": how to use this program, in sections of short
// paragraphs and items that the text view wraps at the dialog's width. The
// dialog can be resized; the text scrolls.

#include <QDialog>
#include <QFrame>
#include <QPushButton>
#include <QTextBrowser>

#include <span>
#include <string_view>

namespace olvasti {

// One block of the usage text.
struct UsageBlock {
  enum class Kind { Heading, Paragraph, Item };
  Kind What;
  std::string_view Text;  // marked for translation
};

// The usage text, in order: the one home of its words.
std::span<const UsageBlock> UsageText();

class UsageDialog : public QDialog {
  Q_OBJECT
 public:
  explicit UsageDialog(QWidget* parent = nullptr);

 private:
  QTextBrowser* usageText_ = nullptr;
  QFrame* buttonStrip_ = nullptr;
  QPushButton* okButton_ = nullptr;
};

}  // namespace olvasti
