// SPDX-License-Identifier: GPL-3.0-or-later
#include "runner/WorkerEvents.h"

#include <QCoreApplication>

#if defined(__SANITIZE_THREAD__)
#define OLVASTI_TSAN 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define OLVASTI_TSAN 1
#endif
#endif

#ifdef OLVASTI_TSAN
extern "C" void __tsan_acquire(void* addr);
extern "C" void __tsan_release(void* addr);
#endif

namespace olvasti {

void PostFromWorker(QObject* receiver, QEvent::Type type) {
  auto* e = new QEvent(type);
#ifdef OLVASTI_TSAN
  __tsan_release(e);
#endif
  QCoreApplication::postEvent(receiver, e);
}

void TakeFromWorker([[maybe_unused]] QEvent* event) {
#ifdef OLVASTI_TSAN
  __tsan_acquire(event);
#endif
}

}  // namespace olvasti
