#pragma once
// Helpers for the Qt Widgets tests, whether they drive one widget or the
// whole window.

#include <QApplication>
#include <QTimer>
#include <QWidget>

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

}  // namespace olvasti::test
