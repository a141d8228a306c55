#include "ui/AboutDialog.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>

#include <algorithm>

#include "widgets/ButtonCaptions.h"
#include "widgets/Fonts.h"

namespace olvasti {

namespace {
constexpr int kClientWidth = 288;
constexpr int kClientHeight = 176;
constexpr int kPictureWidth = 65;
constexpr int kPictureHeight = 57;
const QColor kTeal(0, 128, 128);
}  // namespace

QPixmap ProgramPicture() {
  QPixmap pixmap(kPictureWidth, kPictureHeight);
  pixmap.fill(Qt::white);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  const int left = 6, right = kPictureWidth - 6;
  // Conduction band bending down and valence band following it.
  QPainterPath cb, vb;
  cb.moveTo(left, 10);
  cb.cubicTo(24, 10, 34, 18, right, 18);
  vb.moveTo(left, 44);
  vb.cubicTo(24, 44, 34, 52, right, 52);
  p.setPen(QPen(QColor(0, 0, 160), 2));
  p.drawPath(cb);
  p.setPen(QPen(QColor(160, 0, 0), 2));
  p.drawPath(vb);
  // Fermi level, dashed, and donor levels just below the conduction band.
  p.setPen(QPen(kTeal, 1, Qt::DashLine));
  p.drawLine(left, 24, right, 24);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 160));
  for (int x = 12; x < right; x += 11) p.drawEllipse(QPointF(x, x < 30 ? 15 : 22), 1.8, 1.8);
  // Holes as open circles above the valence band.
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(160, 0, 0), 1));
  for (int x = 14; x < right; x += 13) p.drawEllipse(QPointF(x, x < 30 ? 38 : 45), 2.2, 2.2);
  return pixmap;
}

void CentreOnScreen(QWidget* dialog) {
  QScreen* screen = dialog->screen() ? dialog->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect area = screen->availableGeometry();
  dialog->move(area.center() - QPoint(dialog->width() / 2, dialog->height() / 2));
}

AboutDialog::AboutDialog(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
  setWindowTitle(QStringLiteral("バージョン情報"));
  setFont(GothicFont(12));
  setFixedSize(kClientWidth, kClientHeight);

  infoPanel_ = new QFrame(this);

  infoPanel_->setObjectName(QStringLiteral("infoPanel"));
  infoPanel_->setFrameStyle(QFrame::Box | QFrame::Sunken);  // lowered outside, raised inside
  infoPanel_->setGeometry(8, 8, 281, 137);

  programIcon_ = new QLabel(infoPanel_);

  programIcon_->setObjectName(QStringLiteral("programIcon"));
  programIcon_->setScaledContents(true);
  programIcon_->setPixmap(ProgramPicture());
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

  versionLabel_ = new QLabel(QStringLiteral("バージョン2.1"), infoPanel_);

  versionLabel_->setObjectName(QStringLiteral("versionLabel"));
  versionLabel_->move(176, 48);
  versionLabel_->adjustSize();

  dateLabel_ = new QLabel(QStringLiteral("2002 , 10/14"), infoPanel_);

  dateLabel_->setObjectName(QStringLiteral("dateLabel"));
  dateLabel_->move(88, 80);
  dateLabel_->adjustSize();

  okButton_ = new QPushButton(QStringLiteral("OK"), this);

  okButton_->setObjectName(QStringLiteral("okButton"));
  okButton_->setGeometry(191, 148, 75, 25);
  okButton_->setDefault(true);
  connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);

  FitButtonCaptions(this);
  CentreOnScreen(this);
}

}  // namespace olvasti
