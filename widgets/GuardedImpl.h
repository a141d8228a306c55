#pragma once
#include <exception>

namespace olvasti {

template <class F>
void Guarded(F&& handler) noexcept {
  try {
    handler();
  } catch (const std::exception& e) {
    Dialogs().ShowError(QString::fromUtf8(e.what()));
  } catch (...) {
    Dialogs().ShowError(QStringLiteral("予期しないエラーが発生しました"));
  }
}

}  // namespace olvasti
