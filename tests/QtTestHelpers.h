// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Helpers for the Qt Widgets tests, whether they drive one widget or the
// whole window.

#include <QApplication>
#include <QColor>
#include <QFile>
#include <QImage>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include "qcustomplot.h"

#include <cstdlib>
#include <functional>

namespace olvasti::test {

// Runs `answer` on the modal dialog of type D as soon as it is up: a modal
// dialog's exec does not return to the test until something closes it.
template <class D>
void WhenModal(std::function<void(D*)> answer) {
  auto* poll = new QTimer;
  poll->setInterval(5);
  QObject::connect(poll, &QTimer::timeout, [poll, answer] {
    if (auto* dialog = qobject_cast<D*>(QApplication::activeModalWidget())) {
      poll->stop();
      poll->deleteLater();
      answer(dialog);
    }
  });
  poll->start();
}

// Pixels of the image within a few steps of `colour` on each channel.
inline int PixelsNear(const QImage& image, const QColor& colour) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      if (std::abs(c.red() - colour.red()) <= 6 && std::abs(c.green() - colour.green()) <= 6 &&
          std::abs(c.blue() - colour.blue()) <= 6)
        ++count;
    }
  return count;
}

// A file's bytes; empty when it cannot be read.
inline QByteArray FileBytes(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

inline bool WriteBytes(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The point of x across the middle of the plot, in the chart's pixels.
inline QPointF AtKey(const QCustomPlot& chart, double x) {
  return {chart.xAxis->coordToPixel(x), static_cast<qreal>(chart.axisRect()->rect().center().y())};
}

// A left-button drag from one x to another across the middle of the plot.
inline void Drag(QCustomPlot& chart, double fromX, double toX, Qt::KeyboardModifiers modifiers) {
  const QPoint from = AtKey(chart, fromX).toPoint();
  const QPoint to = AtKey(chart, toX).toPoint();
  QTest::mousePress(&chart, Qt::LeftButton, modifiers, from);
  for (const QPoint& at : {(from + to) / 2, to}) {
    QMouseEvent move(QEvent::MouseMove, at, chart.mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                     modifiers);
    QCoreApplication::sendEvent(&chart, &move);
  }
  QTest::mouseRelease(&chart, Qt::LeftButton, modifiers, to);
}

}  // namespace olvasti::test
