// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/NamedLegend.h"

#include <QFontMetrics>

#include <algorithm>

namespace olvasti {

NamedLegendItem::NamedLegendItem(QCPLegend* legend, const QString& name, const QColor& colour)
    : QCPAbstractLegendItem(legend), colour_(colour) {
  setSelectable(false);
  name_ = QFontMetrics(mFont).elidedText(name, Qt::ElideRight, kMostNamePixels);
}

void NamedLegendItem::draw(QCPPainter* painter) {
  const QSize icon = mParentLegend->iconSize();
  const QRect r = mRect;
  DrawIcon(painter, QRect(r.left(), r.top() + (r.height() - icon.height()) / 2, icon.width(), icon.height()));
  painter->setFont(mFont);
  painter->setPen(colour_);
  const int textLeft = r.left() + icon.width() + mParentLegend->iconTextPadding();
  painter->drawText(QRect(textLeft, r.top(), r.right() - textLeft + 1, r.height()), Qt::AlignLeft | Qt::AlignVCenter,
                    name_);
}

QSize NamedLegendItem::minimumOuterSizeHint() const {
  const QFontMetrics metrics(mFont);
  const QSize icon = mParentLegend->iconSize();
  const int width = icon.width() + mParentLegend->iconTextPadding() + metrics.horizontalAdvance(name_);
  const int height = std::max(icon.height(), metrics.height());
  return QSize(width + mMargins.left() + mMargins.right(), height + mMargins.top() + mMargins.bottom());
}

std::vector<QString> LegendEntryNames(const QCPLegend& legend) {
  std::vector<QString> names;
  for (int i = 0; i < legend.itemCount(); ++i)
    if (const auto* item = dynamic_cast<const NamedLegendItem*>(legend.item(i))) names.push_back(item->Name());
  return names;
}

std::vector<QColor> LegendEntryColours(const QCPLegend& legend) {
  std::vector<QColor> colours;
  for (int i = 0; i < legend.itemCount(); ++i)
    if (const auto* item = dynamic_cast<const NamedLegendItem*>(legend.item(i))) colours.push_back(item->Colour());
  return colours;
}

Qt::Alignment InsetCorner(const QCPAxisRect& rect, const QCPLegend* legend) {
  QCPLayoutInset* inset = rect.insetLayout();
  for (int i = 0; i < inset->elementCount(); ++i)
    if (inset->elementAt(i) == legend) return inset->insetAlignment(i);
  return {};
}

}  // namespace olvasti
