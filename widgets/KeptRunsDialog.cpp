// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/KeptRunsDialog.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

#include "core/text/Message.h"
#include "widgets/RunColours.h"
#include "widgets/Translation.h"

namespace olvasti {

namespace {

constexpr std::string_view kDialogTitle = OLVASTI_TR_NOOP("Olvasti", "残した結果");
constexpr std::string_view kShownHeader = OLVASTI_TR_NOOP("Olvasti", "表示");
constexpr std::string_view kNameHeader = OLVASTI_TR_NOOP("Olvasti", "名前");
constexpr std::string_view kColourHeader = OLVASTI_TR_NOOP("Olvasti", "色");
constexpr std::string_view kRemoveText = OLVASTI_TR_NOOP("Olvasti", "削除");
constexpr std::string_view kRestoreText = OLVASTI_TR_NOOP("Olvasti", "入力に戻す");
constexpr std::string_view kRemoveAllText = OLVASTI_TR_NOOP("Olvasti", "すべて削除");
constexpr std::string_view kNoneKept = OLVASTI_TR_NOOP("Olvasti", "残した結果はありません。");
// An entry of the colour menu: %1 is the colour's number from 1.
constexpr std::string_view kColourEntry = OLVASTI_TR_NOOP("Olvasti", "色 %1");
// The name of a measured set in the list, told apart from the runs.
constexpr std::string_view kMeasuredName = OLVASTI_TR_NOOP("Olvasti", "%1（測定）");
constexpr int kSwatchPixels = 14;

QIcon Swatch(const QColor& colour) {
  QPixmap pixmap(kSwatchPixels, kSwatchPixels);
  pixmap.fill(colour);
  QPainter painter(&pixmap);
  painter.setPen(Qt::black);
  painter.drawRect(0, 0, kSwatchPixels - 1, kSwatchPixels - 1);
  return QIcon(pixmap);
}

const std::vector<MeasuredSet>& NoMeasuredSets() {
  static const std::vector<MeasuredSet> kNone;
  return kNone;
}

QPushButton* RowButton(std::string_view text) {
  auto* button = new QPushButton(Tr(text));
  button->setAutoDefault(false);
  return button;
}

}  // namespace

KeptRunsDialog::KeptRunsDialog(const std::vector<Run>& runs, QWidget* parent)
    : KeptRunsDialog(runs, NoMeasuredSets(), parent) {}

KeptRunsDialog::KeptRunsDialog(const std::vector<Run>& runs, const std::vector<MeasuredSet>& measured,
                               QWidget* parent)
    : QDialog(parent), runs_(runs), measured_(measured) {
  setObjectName(QStringLiteral("keptRunsDialog"));
  setWindowTitle(Tr(kDialogTitle));
  setSizeGripEnabled(true);
  table_ = new QTableWidget(0, kColumnCount, this);
  table_->setHorizontalHeaderLabels({Tr(kShownHeader), Tr(kNameHeader), Tr(kColourHeader), QString(), QString()});
  table_->verticalHeader()->setVisible(false);
  table_->setSelectionMode(QAbstractItemView::NoSelection);
  table_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                          QAbstractItemView::SelectedClicked | QAbstractItemView::AnyKeyPressed);
  QHeaderView* header = table_->horizontalHeader();
  header->setSectionResizeMode(QHeaderView::ResizeToContents);
  header->setSectionResizeMode(kNameColumn, QHeaderView::Stretch);
  connect(table_, &QTableWidget::itemChanged, this, &KeptRunsDialog::OnItemChanged);

  emptyNote_ = new QLabel(Tr(kNoneKept), this);
  removeAll_ = new QPushButton(Tr(kRemoveAllText), this);
  removeAll_->setObjectName(QStringLiteral("removeAllKeptButton"));
  removeAll_->setAutoDefault(false);
  connect(removeAll_, &QPushButton::clicked, this, [this] { emit RemoveAllRequested(); });
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* bottom = new QHBoxLayout;
  bottom->addWidget(removeAll_);
  bottom->addStretch();
  bottom->addWidget(buttons);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(table_);
  layout->addWidget(emptyNote_);
  layout->addLayout(bottom);
  resize(560, 300);
  Refresh();
}

void KeptRunsDialog::Refresh() {
  refreshing_ = true;
  table_->setRowCount(static_cast<int>(runs_.size() + measured_.size()));
  for (int row = 0; row < static_cast<int>(runs_.size()); ++row) AddRunRow(row);
  for (int set = 0; set < static_cast<int>(measured_.size()); ++set) AddMeasuredRow(set);
  const bool none = runs_.empty() && measured_.empty();
  emptyNote_->setVisible(none);
  removeAll_->setEnabled(!none);
  refreshing_ = false;
}

void KeptRunsDialog::SetShownAndName(int row, bool visible, const QString& text, bool editable, int slot) {
  auto* shown = new QTableWidgetItem;
  shown->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
  shown->setCheckState(visible ? Qt::Checked : Qt::Unchecked);
  table_->setItem(row, kShownColumn, shown);
  auto* name = new QTableWidgetItem(text);
  name->setFlags(editable ? Qt::ItemIsEnabled | Qt::ItemIsEditable : Qt::ItemIsEnabled);
  name->setForeground(RunColour(slot));
  table_->setItem(row, kNameColumn, name);
}

void KeptRunsDialog::AddRunRow(int row) {
  const Run& run = runs_[static_cast<std::size_t>(row)];
  SetShownAndName(row, run.Visible, QString::fromStdString(run.Name), true, run.ColourSlot);
  table_->setCellWidget(row, kColourColumn,
                        MakeColourButton(run.ColourSlot, [this, row](int slot) { emit ColourChanged(row, slot); }));
  QPushButton* remove = RowButton(kRemoveText);
  connect(remove, &QPushButton::clicked, this, [this, row] { emit Removed(row); });
  table_->setCellWidget(row, kRemoveColumn, remove);
  QPushButton* restore = RowButton(kRestoreText);
  connect(restore, &QPushButton::clicked, this, [this, row] { emit RestoreRequested(row); });
  table_->setCellWidget(row, kRestoreColumn, restore);
}

void KeptRunsDialog::AddMeasuredRow(int set) {
  const MeasuredSet& measured = measured_[static_cast<std::size_t>(set)];
  const int row = MeasuredRow(set);
  // Not editable: a set keeps the name of its file.
  SetShownAndName(row, measured.Visible, Tr(Message{kMeasuredName, {Verbatim(measured.Name)}}), false,
                  measured.ColourSlot);
  table_->setCellWidget(row, kColourColumn, MakeColourButton(measured.ColourSlot, [this, set](int slot) {
                          emit MeasuredColourChanged(set, slot);
                        }));
  QPushButton* remove = RowButton(kRemoveText);
  connect(remove, &QPushButton::clicked, this, [this, set] { emit MeasuredRemoved(set); });
  table_->setCellWidget(row, kRemoveColumn, remove);
  // A measured set has no inputs to put back.
  QPushButton* restore = RowButton(kRestoreText);
  restore->setEnabled(false);
  table_->setCellWidget(row, kRestoreColumn, restore);
}

QToolButton* KeptRunsDialog::MakeColourButton(int current, const std::function<void(int)>& chosen) {
  auto* button = new QToolButton;
  button->setIcon(Swatch(RunColour(current)));
  button->setPopupMode(QToolButton::InstantPopup);
  auto* menu = new QMenu(button);
  // The chosen colours, and the run's own where it lies beyond them.
  std::vector<int> offered;
  for (int slot = 0; slot < kChosenRunColours; ++slot) offered.push_back(slot);
  if (current >= kChosenRunColours) offered.push_back(current);
  for (const int slot : offered) {
    QAction* action =
        menu->addAction(Swatch(RunColour(slot)), Tr(Message{kColourEntry, {Verbatim(std::to_string(slot + 1))}}));
    action->setCheckable(true);
    action->setChecked(slot == current);
    action->setData(slot);
    connect(action, &QAction::triggered, this, [chosen, slot] { chosen(slot); });
  }
  button->setMenu(menu);
  return button;
}

QToolButton* KeptRunsDialog::ColourButton(int row) const {
  return qobject_cast<QToolButton*>(table_->cellWidget(row, kColourColumn));
}
QPushButton* KeptRunsDialog::RemoveButton(int row) const {
  return qobject_cast<QPushButton*>(table_->cellWidget(row, kRemoveColumn));
}
QPushButton* KeptRunsDialog::RestoreButton(int row) const {
  return qobject_cast<QPushButton*>(table_->cellWidget(row, kRestoreColumn));
}

void KeptRunsDialog::OnItemChanged(QTableWidgetItem* item) {
  if (refreshing_) return;
  const int row = item->row();
  if (row >= static_cast<int>(runs_.size())) {
    const int set = row - static_cast<int>(runs_.size());
    if (set >= static_cast<int>(measured_.size()) || item->column() != kShownColumn) return;
    const bool visible = item->checkState() == Qt::Checked;
    if (visible != measured_[static_cast<std::size_t>(set)].Visible) emit MeasuredVisibleChanged(set, visible);
    return;
  }
  if (row < 0) return;
  const Run& run = runs_[static_cast<std::size_t>(row)];
  if (item->column() == kShownColumn) {
    const bool visible = item->checkState() == Qt::Checked;
    if (visible != run.Visible) emit VisibleChanged(row, visible);
  } else if (item->column() == kNameColumn) {
    const QString name = item->text().trimmed();
    // A run keeps a name: an emptied cell shows the old one again.
    if (name.isEmpty()) {
      refreshing_ = true;
      item->setText(QString::fromStdString(run.Name));
      refreshing_ = false;
    } else if (name.toStdString() != run.Name) {
      emit Renamed(row, name);
    }
  }
}

}  // namespace olvasti
