// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small controls with the behaviour the window's handlers expect.

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QStatusBar>
#include <QStringList>
#include <vector>

namespace olvasti {

// Editable drop-down list. ItemIndex() is -1 when nothing is selected or
// when the user has typed into the edit field. Change is emitted on every
// selection and every edit by the user; never by the setters below.
class EditableCombo : public QComboBox {
  Q_OBJECT
 public:
  explicit EditableCombo(QWidget* parent = nullptr);
  int ItemIndex() const;
  void SetItemIndex(int index);        // shows that item; emits no Change
  QString Text() const;                // the displayed text
  void SetText(const QString& text);   // index becomes -1; emits no Change
 signals:
  // The user chose an item or typed.
  void Change();
  // ItemIndex() moved, by the user or by a call: emitted on every path.
  void ItemIndexChanged(int index);
 private:
  void NoteItemIndex();
  bool typed_ = false;  // the shown text is not (or no longer) an item's
  int notedIndex_ = -1;
};

// A group of radio buttons with one selected item. Click is emitted when the
// user selects an item; SetItemIndex emits nothing.
class RadioGroupBox : public QGroupBox {
  Q_OBJECT
 public:
  RadioGroupBox(const QString& caption, const QStringList& items, QWidget* parent = nullptr);
  int ItemIndex() const;
  void SetItemIndex(int index);
  QRadioButton* Button(int index) const { return buttons_.at(index); }
 signals:
  void Click();
 protected:
  void resizeEvent(QResizeEvent* event) override;
 private:
  void LayOutButtons();
  std::vector<QRadioButton*> buttons_;
  int index_ = -1;
};

// Status bar with one text panel, `panelWidth` wide or as wide as its text
// needs: a stop tells its reason there.
class PanelStatusBar : public QStatusBar {
  Q_OBJECT
 public:
  PanelStatusBar(int panelWidth, QWidget* parent = nullptr);
  QString PanelText() const;
  void SetPanelText(const QString& text);
 private:
  QLabel* panel_;
  int panelWidth_;
};

}  // namespace olvasti
