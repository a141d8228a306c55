// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/MaterialsDialog.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>

#include <string>
#include <string_view>

#include "core/materials/MaterialTables.h"
#include "core/text/FixedTexts.h"
#include "core/text/NumberText.h"
#include "ui/FieldInput.h"
#include "ui/MaterialCommands.h"
#include "widgets/DialogService.h"
#include "widgets/QtText.h"
#include "widgets/Translation.h"

namespace olvasti {

namespace {

constexpr std::string_view kCaption = OLVASTI_TR_NOOP("Olvasti", "材料");
constexpr std::string_view kBuiltInNote =
    OLVASTI_TR_NOOP("Olvasti", "組み込みの材料なので変えられません。複製すると、複製を編集できます。");
constexpr std::string_view kUserNote = OLVASTI_TR_NOOP("Olvasti", "ユーザーの材料（%1）");
// The fields of the numbers, in the order of kNumberNames and numberEdits_.
constexpr std::string_view kNumberNames[] = {
    OLVASTI_TR_NOOP("Olvasti", "Eg0 [eV]"),          OLVASTI_TR_NOOP("Olvasti", "α [1e-4 eV/K]"),
    OLVASTI_TR_NOOP("Olvasti", "β [K]"),             OLVASTI_TR_NOOP("Olvasti", "me*/m0（谷一つ）"),
    OLVASTI_TR_NOOP("Olvasti", "mh*/m0"),            OLVASTI_TR_NOOP("Olvasti", "谷の数"),
    OLVASTI_TR_NOOP("Olvasti", "比誘電率")};
// These are the widgets' object names, one for each number field, in the same order as
// kNumberNames.
constexpr const char* kNumberObjectNames[] = {"eg0Field",          "alphaField",         "betaField",
                                              "electronMassField", "holeMassField",      "valleysField",
                                              "permittivityField"};
// "なし" serves twice: as the last mobility entry, meaning no model, and as the gap-narrowing text
// when there is no law.
constexpr std::string_view kNoMobility = OLVASTI_TR_NOOP("Olvasti", "なし");
constexpr std::string_view kDopantKinds[] = {OLVASTI_TR_NOOP("Olvasti", "ドナー"),
                                             OLVASTI_TR_NOOP("Olvasti", "アクセプタ")};
constexpr std::string_view kDopantColumns[] = {OLVASTI_TR_NOOP("Olvasti", "名前"),
                                               OLVASTI_TR_NOOP("Olvasti", "準位 [meV]"),
                                               OLVASTI_TR_NOOP("Olvasti", "出典")};

// This maps a field position to the member it edits; i must be below 7. For example, i = 5 gives
// Sample.Mc (the valleys field), and i = 6 gives Permittivity, outside Sample.
double& NumberOf(LibraryMaterial& m, std::size_t i) {
  SampleParams& s = m.Sample;
  double* const numbers[] = {&s.Eg0, &s.Alpha, &s.Beta, &s.MeRatio, &s.MhRatio, &s.Mc, &m.Permittivity};
  return *numbers[i];
}

// A row added by the button whose cell was never typed in has no item. It reads as empty, like a
// blank cell.
QString CellText(const QTableWidget* table, int row, int col) {
  const QTableWidgetItem* item = table->item(row, col);
  return item ? item->text().trimmed() : QString();
}

}  // namespace

MaterialsDialog::MaterialsDialog(MaterialCommands& commands, QWidget* parent)
    : QDialog(parent), commands_(commands) {
  setObjectName(QStringLiteral("materialsDialog"));
  setWindowTitle(Tr(kCaption));
  list_ = new QListWidget(this);
  list_->setObjectName(QStringLiteral("materialList"));
  list_->setMaximumWidth(180);
  whereLabel_ = new QLabel(this);
  whereLabel_->setObjectName(QStringLiteral("materialWhereLabel"));
  whereLabel_->setWordWrap(true);

  auto* form = new QFormLayout;
  nameEdit_ = new QLineEdit(this);
  nameEdit_->setObjectName(QStringLiteral("materialNameField"));
  // The name row reuses the dopant tables' "名前" heading.
  form->addRow(Tr(kDopantColumns[0]), nameEdit_);
  for (std::size_t i = 0; i < numberEdits_.size(); ++i) {
    numberEdits_[i] = new QLineEdit(this);
    numberEdits_[i]->setObjectName(QLatin1String(kNumberObjectNames[i]));
    form->addRow(Tr(kNumberNames[i]), numberEdits_[i]);
  }
  mobilityBox_ = new QComboBox(this);
  mobilityBox_->setObjectName(QStringLiteral("mobilityBox"));
  // Entry i stands for Material i, and the entry after them, at kMaterialCount, means none.
  // ShowMaterial and ReadFields both rely on this order.
  for (std::string_view name : MaterialNames) mobilityBox_->addItem(Q(name));
  mobilityBox_->addItem(Tr(kNoMobility));
  form->addRow(Tr(OLVASTI_TR_NOOP("Olvasti", "移動度のモデル")), mobilityBox_);
  sourceEdit_ = new QPlainTextEdit(this);
  sourceEdit_->setObjectName(QStringLiteral("materialSourceField"));
  sourceEdit_->setFixedHeight(60);
  form->addRow(Tr(kDopantColumns[2]), sourceEdit_);
  // The law is read, not edited here: an edit keeps it as the file has it.
  narrowingLabel_ = new QLabel(this);
  narrowingLabel_->setObjectName(QStringLiteral("gapNarrowingLabel"));
  narrowingLabel_->setWordWrap(true);
  form->addRow(Tr(kGapNarrowingName), narrowingLabel_);

  auto* right = new QVBoxLayout;
  right->addWidget(whereLabel_);
  right->addLayout(form);
  // Table 0 holds donors and table 1 acceptors. ShowMaterial and ReadFields use the same k.
  for (std::size_t k = 0; k < dopantTables_.size(); ++k) {
    auto* table = new QTableWidget(0, 3, this);
    table->setObjectName(QLatin1String(k == 0 ? "donorTable" : "acceptorTable"));
    table->setHorizontalHeaderLabels({Tr(kDopantColumns[0]), Tr(kDopantColumns[1]), Tr(kDopantColumns[2])});
    table->horizontalHeader()->setStretchLastSection(true);
    table->verticalHeader()->hide();
    table->setMinimumHeight(100);
    dopantTables_[k] = table;
    addDopantButtons_[k] = new QPushButton(Tr(OLVASTI_TR_NOOP("Olvasti", "行を追加")), this);
    addDopantButtons_[k]->setObjectName(QLatin1String(k == 0 ? "addDonorRowButton" : "addAcceptorRowButton"));
    // This appends an empty row at the end. If it is left without a name, ReadFields drops it.
    connect(addDopantButtons_[k], &QPushButton::clicked, this, [table] { table->insertRow(table->rowCount()); });
    auto* caption = new QHBoxLayout;
    caption->addWidget(new QLabel(Tr(kDopantKinds[k]), this));
    caption->addStretch();
    caption->addWidget(addDopantButtons_[k]);
    right->addLayout(caption);
    right->addWidget(table);
  }

  auto* buttons = new QHBoxLayout;
  const auto button = [this, buttons](const char* name, std::string_view text) {
    auto* b = new QPushButton(Tr(text), this);
    b->setObjectName(QLatin1String(name));
    // With auto-default off, Enter typed in a field does not press one of these buttons.
    b->setAutoDefault(false);
    buttons->addWidget(b);
    return b;
  };
  duplicateButton_ = button("duplicateMaterialButton", OLVASTI_TR_NOOP("Olvasti", "複製"));
  editButton_ = button("editMaterialButton", OLVASTI_TR_NOOP("Olvasti", "編集"));
  saveButton_ = button("saveMaterialButton", OLVASTI_TR_NOOP("Olvasti", "保存"));
  removeButton_ = button("removeMaterialButton", OLVASTI_TR_NOOP("Olvasti", "削除"));
  buttons->addStretch();
  QPushButton* closeButton = button("closeMaterialsButton", OLVASTI_TR_NOOP("Olvasti", "閉じる"));

  auto* columns = new QHBoxLayout;
  columns->addWidget(list_);
  columns->addLayout(right, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(columns, 1);
  layout->addLayout(buttons);
  resize(640, 600);

  // This fires only on the user's choice of a row. ShowMaterials and Select block it and call
  // ShowMaterial themselves.
  connect(list_, &QListWidget::currentRowChanged, this, [this](int row) { ShowMaterial(row); });
  connect(duplicateButton_, &QPushButton::clicked, this, [this] { DuplicateCurrent(); });
  connect(editButton_, &QPushButton::clicked, this, [this] { EditCurrent(); });
  connect(saveButton_, &QPushButton::clicked, this, [this] { SaveCurrent(); });
  connect(removeButton_, &QPushButton::clicked, this, [this] { RemoveCurrent(); });
  connect(closeButton, &QPushButton::clicked, this, &QDialog::close);
}

void MaterialsDialog::ShowMaterials(int select) {
  {
    // With signals blocked, clearing and refilling do not call ShowMaterial for each row that
    // passes.
    const QSignalBlocker quiet(list_);
    list_->clear();
    for (const LibraryMaterial& m : commands_.Library().Materials()) list_->addItem(Q(m.Name));
  }
  Select(select);
}

int MaterialsDialog::CurrentIndex() const { return list_->currentRow(); }

void MaterialsDialog::Select(int index) {
  // Any row outside the list falls back to the first. For example, removing row 0 asks for row -1
  // and gets row 0.
  if (index < 0 || index >= list_->count()) index = 0;
  // setCurrentRow on the row already current emits nothing. ShowMaterial is called directly, so
  // the fields always refresh, even after a save on the same row.
  const QSignalBlocker quiet(list_);
  list_->setCurrentRow(index);
  ShowMaterial(index);
}

namespace {
// "Jain-Roulston: n 16.5, 7.53, 90.8 / p 9.77, 12.24, 3.89 meV (A, B, C) — source".
QString NarrowingText(const std::optional<GapNarrowingLaw>& law) {
  if (!law) return Tr(kNoMobility);
  std::string text;
  if (law->Kind == GapNarrowingLaw::Model::SlotboomDeGraaff) {
    text = "Slotboom-de Graaff";
  } else {
    const auto abc = [](const JainRoulstonCoefficients& c) {
      return FormatShortest(c.A) + ", " + FormatShortest(c.B) + ", " + FormatShortest(c.C);
    };
    text = "Jain-Roulston: n " + abc(law->NType) + " / p " + abc(law->PType) + " meV (A, B, C)";
  }
  return Q(text + " — " + law->Source);
}
}  // namespace

void MaterialsDialog::ShowMaterial(int index) {
  const UserMaterials& library = commands_.Library();
  // An empty library or a stale row leaves the fields as they were.
  if (index < 0 || index >= static_cast<int>(library.Materials().size())) return;
  const auto at = static_cast<std::size_t>(index);
  const LibraryMaterial& m = library.Materials()[at];
  // The copy exists because NumberOf needs a non-const material to hand out its members.
  LibraryMaterial copy = m;
  nameEdit_->setText(Q(m.Name));
  for (std::size_t i = 0; i < numberEdits_.size(); ++i) numberEdits_[i]->setText(Q(FieldText(NumberOf(copy, i))));
  // No model selects the "なし" entry, at kMaterialCount.
  mobilityBox_->setCurrentIndex(m.MobilityModel ? static_cast<int>(*m.MobilityModel) : kMaterialCount);
  sourceEdit_->setPlainText(Q(m.Source));
  // The law is held so that ReadFields writes it back unchanged, since nothing in the dialog edits
  // it.
  shownLaw_ = m.GapNarrowing;
  narrowingLabel_->setText(NarrowingText(m.GapNarrowing));
  for (std::size_t k = 0; k < dopantTables_.size(); ++k) {
    QTableWidget* table = dopantTables_[k];
    table->setRowCount(0);
    for (const LibraryDopant& d : m.Dopants) {
      // Each table gets only the dopants of its kind, in the material's order.
      if (d.Donor != (k == 0)) continue;
      const int row = table->rowCount();
      table->insertRow(row);
      table->setItem(row, 0, new QTableWidgetItem(Q(d.Name)));
      table->setItem(row, 1, new QTableWidgetItem(Q(FieldText(d.LevelMeV))));
      table->setItem(row, 2, new QTableWidgetItem(Q(d.Source)));
    }
  }
  const bool users = library.IsUsers(at);
  // A user material names its file; a built-in one gets the note that it cannot be changed.
  whereLabel_->setText(users ? Tr(Message{kUserNote, {Verbatim(library.FileOf(at).toStdString())}})
                             : Tr(kBuiltInNote));
  editButton_->setEnabled(users);
  removeButton_->setEnabled(users);
  // Showing a material always leaves editing, so unsaved changes to the fields shown before are
  // dropped.
  SetEditing(false);
}

// While editing, the list and Duplicate are off. The current row therefore cannot change, and
// SaveCurrent writes to the material being edited.
void MaterialsDialog::SetEditing(bool editing) {
  editing_ = editing;
  nameEdit_->setReadOnly(!editing);
  for (QLineEdit* e : numberEdits_) e->setReadOnly(!editing);
  mobilityBox_->setEnabled(editing);
  sourceEdit_->setReadOnly(!editing);
  for (QTableWidget* t : dopantTables_)
    t->setEditTriggers(editing ? QAbstractItemView::AllEditTriggers : QAbstractItemView::NoEditTriggers);
  for (QPushButton* b : addDopantButtons_) b->setEnabled(editing);
  saveButton_->setEnabled(editing);
  list_->setEnabled(!editing);
  duplicateButton_->setEnabled(!editing);
}

// This stops at the first field that does not read, shows its error and returns none. The fields
// stay open for correcting.
std::optional<LibraryMaterial> MaterialsDialog::ReadFields() const {
  LibraryMaterial m;
  try {
    m.Name = nameEdit_->text().trimmed().toStdString();
    for (std::size_t i = 0; i < numberEdits_.size(); ++i)
      NumberOf(m, i) = ReadNumberField(numberEdits_[i], Tr(kNumberNames[i]));
    const int mobility = mobilityBox_->currentIndex();
    // The "なし" entry, at kMaterialCount, leaves MobilityModel empty.
    if (mobility >= 0 && mobility < kMaterialCount) m.MobilityModel = static_cast<Material>(mobility);
    m.Source = sourceEdit_->toPlainText().trimmed().toStdString();
    m.GapNarrowing = shownLaw_;
    for (std::size_t k = 0; k < dopantTables_.size(); ++k) {
      const QTableWidget* table = dopantTables_[k];
      for (int row = 0; row < table->rowCount(); ++row) {
        // A row left without a name is no dopant: how a row is taken away.
        const QString name = CellText(table, row, 0);
        if (name.isEmpty()) continue;
        LibraryDopant d;
        d.Name = name.toStdString();
        d.Donor = k == 0;
        try {
          // A bad level becomes an error naming the kind, the dopant and the column. For a donor
          // named P, the field name is built as "ドナー P 準位 [meV]".
          d.LevelMeV = StrToFloat(CellText(table, row, 1).toStdString());
        } catch (const NotANumberError& e) {
          throw FieldInputError(e, FieldNameLine(Tr(kDopantKinds[k]) + u' ' + name + u' ' + Tr(kDopantColumns[1])));
        }
        d.Source = CellText(table, row, 2).toStdString();
        m.Dopants.push_back(std::move(d));
      }
    }
  } catch (const FieldInputError& e) {
    Dialogs().ShowError(QString::fromUtf8(e.what()));
    return std::nullopt;
  }
  return m;
}

void MaterialsDialog::DuplicateCurrent() {
  // With no row chosen, -1 casts to a huge index, and Duplicate returns none.
  if (const std::optional<std::size_t> made = commands_.Duplicate(static_cast<std::size_t>(CurrentIndex()))) {
    // The list is rebuilt with the new copy chosen before it opens for editing.
    ShowMaterials(static_cast<int>(*made));
    // The copy is there to be changed: its fields open for editing.
    EditCurrent();
  }
}

void MaterialsDialog::EditCurrent() {
  // A built-in material stays read-only.
  if (commands_.Library().IsUsers(static_cast<std::size_t>(CurrentIndex()))) SetEditing(true);
}

bool MaterialsDialog::SaveCurrent() {
  // The save button is enabled only while editing; this guards any other caller.
  if (!editing_) return false;
  const std::optional<LibraryMaterial> edited = ReadFields();
  if (!edited) return false;
  const auto index = static_cast<std::size_t>(CurrentIndex());
  // If the library refuses, its message has been shown and the dialog stays in editing with the
  // user's fields.
  if (!commands_.Edit(index, *edited)) return false;
  // The list is in the library's order: the material keeps its place.
  ShowMaterials(static_cast<int>(index));
  return true;
}

void MaterialsDialog::RemoveCurrent() {
  const int index = CurrentIndex();
  // After a removal, the row before is chosen. Removing row 0 gives -1, which Select turns into
  // row 0.
  if (commands_.Remove(static_cast<std::size_t>(index))) ShowMaterials(index - 1);
}

}  // namespace olvasti
