// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/ButtonCaptions.h"

#include <QCheckBox>
#include <QEvent>
#include <QFontMetrics>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

namespace olvasti {

namespace {

// Below this a caption would no longer be legible; such a button would need
// a wider place.
constexpr int kSmallestCaptionPixels = 8;

QStyleOptionButton ButtonOption(const QAbstractButton* button) {
  QStyleOptionButton option;
  // The option is filled the way the style fills it for painting, so subElementRect measures the
  // same contents area.
  option.initFrom(button);
  option.text = button->text();
  option.icon = button->icon();
  option.iconSize = button->iconSize();
  if (const auto* push = qobject_cast<const QPushButton*>(button)) {
    // Default, auto-default and flat push buttons are marked too, for styles that frame them
    // differently.
    if (push->autoDefault()) option.features |= QStyleOptionButton::AutoDefaultButton;
    if (push->isDefault()) option.features |= QStyleOptionButton::DefaultButton;
    if (push->isFlat()) option.features |= QStyleOptionButton::Flat;
  }
  return option;
}

int CaptionPixels(const QAbstractButton* button) {
  const QFont& font = button->font();
  // pixelSize is -1 for a font set in points; the font's height in pixels is then the starting
  // size.
  if (font.pixelSize() > 0) return font.pixelSize();
  return QFontMetrics(font).height();
}

}  // namespace

QRect CaptionArea(const QAbstractButton* button) {
  const QStyleOptionButton option = ButtonOption(button);
  QStyle::SubElement element = QStyle::SE_PushButtonContents;
  if (qobject_cast<const QCheckBox*>(button)) element = QStyle::SE_CheckBoxContents;
  if (qobject_cast<const QRadioButton*>(button)) element = QStyle::SE_RadioButtonContents;
  return button->style()->subElementRect(element, &option, button);
}

bool CaptionFits(const QAbstractButton* button) {
  const QString shown = QString(button->text()).remove(u'&');  // mnemonics are not drawn
  const QFontMetrics metrics(button->font());
  const QRect area = CaptionArea(button);
  // The caption must fit in both directions, not only in width.
  return metrics.horizontalAdvance(shown) <= area.width() && metrics.height() <= area.height();
}

namespace {

void FitNow(QWidget* root) {
  QList<QAbstractButton*> buttons = root->findChildren<QAbstractButton*>();
  // findChildren does not include the root itself, so a root that is a button is added here.
  if (auto* self = qobject_cast<QAbstractButton*>(root)) buttons << self;
  for (QAbstractButton* button : buttons) {
    if (button->text().isEmpty()) continue;
    // The loop starts one pixel below the present size and checks the fit before each step: a
    // 13-pixel caption that fits at 11 is set to 12, then 11; at 8 it stops even if the caption
    // still does not fit.
    for (int pixels = CaptionPixels(button) - 1;
         !CaptionFits(button) && pixels >= kSmallestCaptionPixels; --pixels) {
      QFont smaller = button->font();
      smaller.setPixelSize(pixels);
      button->setFont(smaller);
    }
  }
}

// Fits the captions of its root when the root first shows, then goes.
class FitWhenShown : public QObject {
 public:
  explicit FitWhenShown(QWidget* root) : QObject(root) { root->installEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // Only the root's first Show counts; the filter is removed before fitting so that later shows
    // are not handled again.
    if (event->type() == QEvent::Show && watched == parent()) {
      watched->removeEventFilter(this);
      FitNow(static_cast<QWidget*>(watched));
      // deleteLater defers the deletion because this object is still inside its own eventFilter.
      deleteLater();
    }
    // Returning false lets the Show event reach the root as usual.
    return false;
  }
};

}  // namespace

void FitButtonCaptions(QWidget* root) {
  if (root->isVisible())
    FitNow(root);
  else
    new FitWhenShown(root);
}

}  // namespace olvasti
