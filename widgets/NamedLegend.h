// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A legend entry of a run or a measured set: its name, cut with "…" past
// kMostNamePixels, in its colour after an icon the kind of entry draws (a
// line for a run, a marker for a measured set); and a legend's entries and
// corner read back.

#include <QColor>
#include <QString>
#include <qcustomplot.h>

#include <vector>

namespace olvasti {

class NamedLegendItem : public QCPAbstractLegendItem {
 public:
  static constexpr int kMostNamePixels = 170;

  NamedLegendItem(QCPLegend* legend, const QString& name, const QColor& colour);
  QString Name() const { return name_; }
  QColor Colour() const { return colour_; }

 protected:
  // The icon in `icon`, the legend's icon size at the entry's left.
  virtual void DrawIcon(QCPPainter* painter, const QRect& icon) const = 0;
  void draw(QCPPainter* painter) override;
  QSize minimumOuterSizeHint() const override;

 private:
  QString name_;
  QColor colour_;
};

// The names and colours of a legend's NamedLegendItems, in order.
std::vector<QString> LegendEntryNames(const QCPLegend& legend);
std::vector<QColor> LegendEntryColours(const QCPLegend& legend);
// The corner where `legend` stands in the inset layout of `rect`.
Qt::Alignment InsetCorner(const QCPAxisRect& rect, const QCPLegend* legend);

}  // namespace olvasti
