// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <exception>

#include "core/text/NumberText.h"
#include "widgets/Translation.h"

namespace olvasti {

template <class F>
void Guarded(F&& handler) noexcept {
  try {
    handler();
  } catch (const NotANumberError& e) {
    Dialogs().ShowError(Tr(e.UserMessage()));
  } catch (const std::exception& e) {
    // Our own errors carry their text in the language in force.
    Dialogs().ShowError(QString::fromUtf8(e.what()));
  } catch (...) {
    Dialogs().ShowError(Tr(kUnexpectedErrorMessage));
  }
}

}  // namespace olvasti
