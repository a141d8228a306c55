// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/Controls.h"

#include <algorithm>

#include <QLineEdit>
#include <QResizeEvent>

namespace olvasti {

// ---- EditableCombo

EditableCombo::EditableCombo(QWidget* parent) : QComboBox(parent) {
  setEditable(true);
  // Typed text is never added to the items, and nothing completes it: the
  // list keeps exactly its items, and a typed text is taken as typed.
  setInsertPolicy(QComboBox::NoInsert);
  setCompleter(nullptr);
  connect(this, &QComboBox::activated, this, [this](int) {
    typed_ = false;
    NoteItemIndex();
    emit Change();
  });
  connect(lineEdit(), &QLineEdit::textEdited, this, [this](const QString&) {
    typed_ = true;
    NoteItemIndex();
    emit Change();
  });
  // Items added or removed move the current index too.
  connect(this, &QComboBox::currentIndexChanged, this, [this](int) { NoteItemIndex(); });
}

void EditableCombo::NoteItemIndex() {
  const int index = ItemIndex();
  if (index == notedIndex_) return;
  notedIndex_ = index;
  emit ItemIndexChanged(index);
}

int EditableCombo::ItemIndex() const { return typed_ ? -1 : currentIndex(); }

void EditableCombo::SetItemIndex(int index) {
  typed_ = false;
  setCurrentIndex(index);
  NoteItemIndex();
}

QString EditableCombo::Text() const { return currentText(); }

void EditableCombo::SetText(const QString& text) {
  setCurrentIndex(-1);
  setEditText(text);
  typed_ = true;
  NoteItemIndex();
}

// ---- RadioGroupBox

namespace {
constexpr int kRadioCaptionHeight = 14;  // room for the group's caption
constexpr int kRadioBottomMargin = 4;
constexpr int kRadioLeft = 8;
}  // namespace

RadioGroupBox::RadioGroupBox(const QString& caption, const QStringList& items, QWidget* parent)
    : QGroupBox(caption, parent) {
  for (int i = 0; i < items.size(); ++i) {
    auto* button = new QRadioButton(items[i], this);
    buttons_.push_back(button);
    // Only a change of the selection by the user is a click of the group.
    connect(button, &QRadioButton::clicked, this, [this, i](bool) {
      if (i == index_) return;
      index_ = i;
      emit Click();
    });
  }
  LayOutButtons();
}

int RadioGroupBox::ItemIndex() const { return index_; }

void RadioGroupBox::SetItemIndex(int index) {
  if (index < 0 || index >= static_cast<int>(buttons_.size())) {
    // No item selected: exclusivity would keep one checked, so lift it.
    for (auto* b : buttons_) {
      b->setAutoExclusive(false);
      b->setChecked(false);
      b->setAutoExclusive(true);
    }
    index_ = -1;
    return;
  }
  index_ = index;
  buttons_[index]->setChecked(true);
}

void RadioGroupBox::resizeEvent(QResizeEvent* event) {
  QGroupBox::resizeEvent(event);
  LayOutButtons();
}

// The items share the client area in rows of equal height.
void RadioGroupBox::LayOutButtons() {
  const int n = static_cast<int>(buttons_.size());
  if (n == 0) return;
  const int available = height() - kRadioCaptionHeight - kRadioBottomMargin;
  const int rowHeight = std::max(1, available / n);
  for (int i = 0; i < n; ++i) {
    buttons_[i]->setGeometry(kRadioLeft, kRadioCaptionHeight + i * rowHeight,
                             std::max(1, width() - kRadioLeft - 4), rowHeight);
  }
}

// ---- PanelStatusBar

PanelStatusBar::PanelStatusBar(int panelWidth, QWidget* parent)
    : QStatusBar(parent), panelWidth_(panelWidth) {
  setSizeGripEnabled(false);
  panel_ = new QLabel(this);
  panel_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  panel_->setFixedWidth(panelWidth);
  addWidget(panel_);
}

QString PanelStatusBar::PanelText() const { return panel_->text(); }

void PanelStatusBar::SetPanelText(const QString& text) {
  panel_->setText(text);
  panel_->setFixedWidth(std::max(panelWidth_, panel_->sizeHint().width()));
}

}  // namespace olvasti
