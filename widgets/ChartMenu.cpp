// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/ChartMenu.h"

#include <QClipboard>
#include <QGuiApplication>

#include "core/text/NumberText.h"
#include "widgets/DialogService.h"
#include "widgets/QtText.h"
#include "widgets/Translation.h"

namespace olvasti {

namespace {

constexpr std::string_view kCopyImageText = OLVASTI_TR_NOOP("Olvasti", "画像をクリップボードにコピー");
constexpr std::string_view kSaveImageText = OLVASTI_TR_NOOP("Olvasti", "画像を保存…");
constexpr std::string_view kResetViewText = OLVASTI_TR_NOOP("Olvasti", "表示を元に戻す");
constexpr std::string_view kLogarithmicText = OLVASTI_TR_NOOP("Olvasti", "縦軸を対数目盛にする");
constexpr std::string_view kAxisRangesText = OLVASTI_TR_NOOP("Olvasti", "軸の範囲を指定…");
constexpr std::string_view kTemperatureAxisText = OLVASTI_TR_NOOP("Olvasti", "上に温度 T [K] の軸を表示");
// %1 is the floor with its unit: "1 cm^-3".
constexpr std::string_view kFloorText = OLVASTI_TR_NOOP("Olvasti", "%1 未満の値を描かない…");

constexpr std::string_view kAxisRangesCaption = OLVASTI_TR_NOOP("Olvasti", "軸の範囲");
constexpr std::array<std::string_view, 4> kAxisRangeLabels{
    OLVASTI_TR_NOOP("Olvasti", "x の下限"), OLVASTI_TR_NOOP("Olvasti", "x の上限"),
    OLVASTI_TR_NOOP("Olvasti", "y の下限"), OLVASTI_TR_NOOP("Olvasti", "y の上限")};
constexpr std::string_view kFloorCaption = OLVASTI_TR_NOOP("Olvasti", "描かない値の下限");
// %1 is the unit of y.
constexpr std::string_view kFloorLabel = OLVASTI_TR_NOOP("Olvasti", "下限 [%1]");

// %1 a label of kAxisRangeLabels, %2 the text typed.
constexpr std::string_view kNotANumber = OLVASTI_TR_NOOP("Olvasti", "%1 の '%2' は数ではありません。");
// %1 and %2: labels of kAxisRangeLabels.
constexpr std::string_view kFromNotBelowTo = OLVASTI_TR_NOOP("Olvasti", "%1 は %2 より小さくしてください。");
// %1 the least x the chart shows.
constexpr std::string_view kKeyBelowFloor = OLVASTI_TR_NOOP("Olvasti", "x の下限は %1 以上にしてください。");
constexpr std::string_view kLogarithmicNeedsPositive =
    OLVASTI_TR_NOOP("Olvasti", "縦軸が対数目盛のときは y の下限を正の数にしてください。");
constexpr std::string_view kRangeNotShown =
    OLVASTI_TR_NOOP("Olvasti", "この範囲は広すぎるか狭すぎて表示できません。");
constexpr std::string_view kFloorNotPositive = OLVASTI_TR_NOOP("Olvasti", "下限には正の数を指定してください。");

bool ReadNumber(const QString& text, double& value) {
  return TryStrToFloat(text.trimmed().toStdString(), value) && std::isfinite(value);
}

// A number as the dialogs offer it: enough digits to give it back as it is.
QString NumberText(double value) { return QString::fromStdString(FormatGeneral15(value)); }

}  // namespace

std::variant<AxisRanges, Message> ReadAxisRanges(const QStringList& texts, bool logarithmic, double keyFloor) {
  double v[4];
  for (int i = 0; i < 4; ++i)
    if (!ReadNumber(texts.value(i), v[i]))
      return Message{kNotANumber, {Words(kAxisRangeLabels[i]), Verbatim(texts.value(i).toStdString())}};
  for (int from : {0, 2})
    if (!(v[from] < v[from + 1])) return Message{kFromNotBelowTo, {Words(kAxisRangeLabels[from]), Words(kAxisRangeLabels[from + 1])}};
  if (v[0] < keyFloor) return Message{kKeyBelowFloor, {Verbatim(FormatG6(keyFloor))}};
  if (logarithmic && !(v[2] > 0)) return Message{kLogarithmicNeedsPositive, {}};
  if (!QCPRange::validRange(v[0], v[1]) || !QCPRange::validRange(v[2], v[3]))
    return Message{kRangeNotShown, {}};
  return AxisRanges{QCPRange(v[0], v[1]), QCPRange(v[2], v[3])};
}

std::variant<double, Message> ReadValueFloor(const QString& text) {
  double value = 0;
  if (!ReadNumber(text, value) || !(value > 0)) return Message{kFloorNotPositive, {}};
  return value;
}

ChartMenu::ChartMenu(SeriesChart* chart, const ChartMenuChoices& choices)
    : QObject(chart), chart_(chart), choices_(choices), options_(choices.Defaults) {
  QMenu* menu = chart->ContextMenu();
  if (!menu->isEmpty()) menu->addSeparator();
  copy_ = menu->addAction(Tr(kCopyImageText));
  save_ = menu->addAction(Tr(kSaveImageText));
  menu->addSeparator();
  reset_ = menu->addAction(Tr(kResetViewText));
  ranges_ = menu->addAction(Tr(kAxisRangesText));
  if (choices.ScaleChoice) {
    logarithmic_ = menu->addAction(Tr(kLogarithmicText));
    logarithmic_->setCheckable(true);
  }
  temperatureAxis_ = menu->addAction(Tr(kTemperatureAxisText));
  temperatureAxis_->setCheckable(true);
  if (choices.FloorChoice) {
    floor_ = menu->addAction(QString());
    floor_->setCheckable(true);
  }
  connect(copy_, &QAction::triggered, this, &ChartMenu::CopyImage);
  connect(save_, &QAction::triggered, this, &ChartMenu::SaveImageRequested);
  connect(reset_, &QAction::triggered, chart, &SeriesChart::ResetZoom);
  connect(ranges_, &QAction::triggered, this, &ChartMenu::AskAxisRanges);
  if (logarithmic_)
    connect(logarithmic_, &QAction::triggered, this, [this](bool on) {
      ChartOptions options = options_;
      options.Logarithmic = on;
      SetOptions(options);
    });
  connect(temperatureAxis_, &QAction::triggered, this, [this](bool on) {
    ChartOptions options = options_;
    options.TemperatureAxis = on;
    SetOptions(options);
  });
  if (floor_)
    connect(floor_, &QAction::triggered, this, [this](bool on) {
      if (on) {
        AskFloor();
        return;
      }
      ChartOptions options = options_;
      options.ValueFloorOn = false;
      SetOptions(options);
    });
  Apply(chart->objectName().isEmpty() ? options_ : SavedChartOptions(chart->objectName(), options_));
}

void ChartMenu::SetOptions(const ChartOptions& options) {
  Apply(options);
  if (!chart_->objectName().isEmpty()) SaveChartOptions(chart_->objectName(), options_);
}

void ChartMenu::Apply(const ChartOptions& wanted) {
  ChartOptions options = wanted;
  // A choice the chart does not offer stays as set up.
  if (!choices_.ScaleChoice) options.Logarithmic = choices_.Defaults.Logarithmic;
  if (!choices_.FloorChoice) options.ValueFloorOn = false;
  if (choices_.ScaleChoice && options.Logarithmic != chart_->LeftAxisLogarithmic()) {
    chart_->SetLeftAxisLogarithmic(options.Logarithmic);
    chart_->SetLeftAxisLabelFormat(options.Logarithmic ? choices_.LogarithmicFormat : choices_.LinearFormat);
    // A range of the other scale may not be one of this (y <= 0).
    chart_->ResetZoom();
  }
  if (options.TemperatureAxis != chart_->TemperatureAxisShown()) chart_->SetTemperatureAxisShown(options.TemperatureAxis);
  chart_->SetValueFloor(options.ValueFloorOn ? std::optional<double>(options.ValueFloor) : std::nullopt);
  options_ = options;
  if (logarithmic_) logarithmic_->setChecked(options_.Logarithmic);
  temperatureAxis_->setChecked(options_.TemperatureAxis);
  if (floor_) {
    floor_->setChecked(options_.ValueFloorOn);
    ShowFloorText();
  }
}

void ChartMenu::ShowFloorText() {
  QString floor = NumberText(options_.ValueFloor);
  if (!chart_->ValueUnit().isEmpty()) floor += u' ' + chart_->ValueUnit();
  floor_->setText(Tr(Message{kFloorText, {Verbatim(floor.toStdString())}}));
}

void ChartMenu::CopyImage() {
  chart_->FlushRedraw();
  QGuiApplication::clipboard()->setImage(chart_->toPixmap().toImage());
}

void ChartMenu::AskAxisRanges() {
  QStringList labels;
  for (std::string_view label : kAxisRangeLabels) labels << Tr(label);
  const QCPRange keys = chart_->xAxis->range(), values = chart_->yAxis->range();
  QStringList texts{NumberText(keys.lower), NumberText(keys.upper), NumberText(values.lower),
                    NumberText(values.upper)};
  for (;;) {
    const std::optional<QStringList> typed = Dialogs().AskFields(chart_, Tr(kAxisRangesCaption), labels, texts);
    if (!typed) return;
    const auto read = ReadAxisRanges(*typed, chart_->LeftAxisLogarithmic(), chart_->KeyFloor());
    if (const AxisRanges* ranges = std::get_if<AxisRanges>(&read)) {
      chart_->SetUserRange(ranges->Keys, ranges->Values);
      return;
    }
    Dialogs().ShowMessage(Tr(std::get<Message>(read)));
    texts = *typed;
  }
}

void ChartMenu::AskFloor() {
  const QStringList labels{Tr(Message{kFloorLabel, {Verbatim(chart_->ValueUnit().toStdString())}})};
  QStringList texts{NumberText(options_.ValueFloor)};
  for (;;) {
    const std::optional<QStringList> typed = Dialogs().AskFields(chart_, Tr(kFloorCaption), labels, texts);
    if (!typed) {
      Apply(options_);  // the item's check as it was
      return;
    }
    const auto read = ReadValueFloor(typed->value(0));
    if (const double* floor = std::get_if<double>(&read)) {
      ChartOptions options = options_;
      options.ValueFloorOn = true;
      options.ValueFloor = *floor;
      SetOptions(options);
      return;
    }
    Dialogs().ShowMessage(Tr(std::get<Message>(read)));
    texts = *typed;
  }
}

}  // namespace olvasti
