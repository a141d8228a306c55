// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/text/Message.h"

namespace olvasti {

std::string FillPlaceholders(std::string_view text, const std::vector<std::string>& args) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
      const auto index = static_cast<std::size_t>(text[i + 1] - '1');
      if (index < args.size()) {
        out += args[index];
        ++i;
        continue;
      }
    }
    out.push_back(text[i]);
  }
  return out;
}

std::string Message::Format() const {
  std::vector<std::string> texts;
  texts.reserve(Args.size());
  for (const Arg& arg : Args)
    texts.push_back(arg.List.empty() ? arg.Text : JoinedList(arg, [](const Message& m) { return m.Format(); }));
  return FillPlaceholders(Template, texts);
}

}  // namespace olvasti
