// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Events a worker thread posts to an object of the UI thread. Qt's event
// queue is locked inside Qt, which ThreadSanitizer cannot see (Qt is not
// instrumented): these mark the hand-over, so that it knows the event
// orders what the two threads do before and after it.

#include <QEvent>
#include <QObject>

namespace olvasti {

// A new event of `type` to `receiver`, posted from the worker.
void PostFromWorker(QObject* receiver, QEvent::Type type);
// Called first in the receiver's event() for such an event.
void TakeFromWorker(QEvent* event);

}  // namespace olvasti
