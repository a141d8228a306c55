// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/AboutDialog.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QSvgRenderer>

#include <algorithm>

#include "Version.h"  // generated from core/Version.h.in
#include "core/text/FixedTexts.h"
#include "widgets/ButtonCaptions.h"
#include "widgets/Fonts.h"
#include "widgets/QtText.h"
#include "widgets/Translation.h"

namespace olvasti {

namespace {
// The dialog is fixed at this client size and every child below is placed at absolute pixel
// positions inside it, so changing these sizes means moving the panel, labels and button to match.
constexpr int kClientWidth = 288;
constexpr int kClientHeight = 176;
constexpr int kPictureWidth = 65;
constexpr int kPictureHeight = 57;
const QColor kTeal(0, 128, 128);
}  // namespace

// The pixmap holds ratio times as many device pixels (at ratio 2 that is 130 by 114), and
// setDevicePixelRatio makes Qt treat it as 65 by 57 logical pixels, so it stays sharp at the
// label's size; the white fill is the ground under any transparent part of the drawing.
QPixmap ProgramPicture(qreal ratio) {
  QPixmap pixmap(QSize(kPictureWidth, kPictureHeight) * ratio);
  pixmap.setDevicePixelRatio(ratio);
  pixmap.fill(Qt::white);
  // The picture is read from the program's Qt resources, and the view box crops the drawing to the
  // picture's own 65 by 57 area.
  QSvgRenderer svg(QStringLiteral(":/olvasti.svg"));
  svg.setViewBox(QRectF(0, 0, kPictureWidth, kPictureHeight));  // the picture without the icon's square
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  svg.render(&p, QRectF(0, 0, kPictureWidth, kPictureHeight));
  return pixmap;
}

// Prefers the screen the dialog is on and falls back to the primary screen; with no screen at all
// the dialog is left where it is. It centres by the dialog's current width and height, so the size
// must be final before the call.
void CentreOnScreen(QWidget* dialog) {
  QScreen* screen = dialog->screen() ? dialog->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect area = screen->availableGeometry();
  dialog->move(area.center() - QPoint(dialog->width() / 2, dialog->height() / 2));
}

AboutDialog::AboutDialog(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
  setWindowTitle(Tr(OLVASTI_TR_NOOP("Olvasti", "バージョン情報")));
  setFont(GothicFont(12));
  setFixedSize(kClientWidth, kClientHeight);

  infoPanel_ = new QFrame(this);

  infoPanel_->setObjectName(QStringLiteral("infoPanel"));
  infoPanel_->setFrameStyle(QFrame::Box | QFrame::Sunken);  // lowered outside, raised inside
  infoPanel_->setGeometry(8, 8, 281, 137);

  programIcon_ = new QLabel(infoPanel_);

  programIcon_->setObjectName(QStringLiteral("programIcon"));
  // The pixmap's logical size equals the label's geometry, so scaling only matters if either of
  // them changes.
  programIcon_->setScaledContents(true);
  programIcon_->setPixmap(ProgramPicture(devicePixelRatio()));
  programIcon_->setGeometry(8, 8, kPictureWidth, kPictureHeight);

  productNameLabel_ = new QLabel(QStringLiteral("Olvasti"), infoPanel_);

  productNameLabel_->setObjectName(QStringLiteral("productNameLabel"));
  QFont productFont = GothicFont(16, false, true);
  productNameLabel_->setFont(productFont);
  QPalette pal = productNameLabel_->palette();
  pal.setColor(QPalette::WindowText, kTeal);
  productNameLabel_->setPalette(pal);
  // The laid-out height is that of the letters; keep room for the descenders.
  productNameLabel_->setGeometry(88, 16, 184, std::max(16, QFontMetrics(productFont).height()));

  // "バージョン2.1"
  versionLabel_ =
      new QLabel(Tr(Message{OLVASTI_TR_NOOP("Olvasti", "バージョン%1"), {Verbatim(std::string(kVersion))}}),
                 infoPanel_);

  versionLabel_->setObjectName(QStringLiteral("versionLabel"));
  // Only the top-left corner is fixed; adjustSize then sizes the label to its text, so a longer
  // translation grows it to the right.
  versionLabel_->move(176, 48);
  versionLabel_->adjustSize();

  dateLabel_ = new QLabel(QStringLiteral("2002 , 10/14"), infoPanel_);

  dateLabel_->setObjectName(QStringLiteral("dateLabel"));
  dateLabel_->move(88, 80);
  dateLabel_->adjustSize();

  // Below the date, across the panel, in two lines where one does not hold it.
  licenceLabel_ = new QLabel(Tr(kLicenceLine), infoPanel_);

  licenceLabel_->setObjectName(QStringLiteral("licenceLabel"));
  licenceLabel_->setWordWrap(true);
  licenceLabel_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // The box is a fixed 32 pixels high, so the wrapped text has room for about two lines and
  // anything beyond is clipped.
  licenceLabel_->setGeometry(8, 98, 265, 32);

  okButton_ = new QPushButton(QStringLiteral("OK"), this);

  okButton_->setObjectName(QStringLiteral("okButton"));
  okButton_->setGeometry(191, 148, 75, 25);
  // As the default button, Enter presses it, and that accepts the dialog.
  okButton_->setDefault(true);
  connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);

  // Centring comes last, after the button captions are fitted and the fixed size is set.
  FitButtonCaptions(this);
  CentreOnScreen(this);
}

}  // namespace olvasti
