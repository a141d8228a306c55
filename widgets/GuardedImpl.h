#pragma once
#include <exception>

#include "widgets/QtText.h"

namespace olvasti {

template <class F>
void Guarded(F&& handler) noexcept {
  try {
    handler();
  } catch (const std::exception& e) {
    Dialogs().ShowError(QString::fromUtf8(e.what()));
  } catch (...) {
    Dialogs().ShowError(Q(kUnexpectedErrorMessage));
  }
}

}  // namespace olvasti
