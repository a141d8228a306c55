// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's texts are written in Japanese, in UTF-8, and translated on
// the Qt side (widgets/Translation.h). The core has no Qt: it marks a text
// with OLVASTI_TR_NOOP, which lupdate reads as QT_TRANSLATE_NOOP (the build
// tells it so), and composes a message from a marked template and its parts.
// Without Qt, and in Japanese, Format() gives the message as written.

#include <string>
#include <string_view>
#include <vector>

// Marks a text for translation; the text itself is unchanged. Every text is
// in the one context "Olvasti", written out for lupdate at each mark.
#define OLVASTI_TR_NOOP(context, text) text

namespace olvasti {

// A message: a marked template whose %1, %2, ... stand for its arguments.
struct Message {
  struct Arg {
    std::string Text;
    // Words of the program, marked like the template and translated with it;
    // otherwise shown as it is (a number's text, a name the user typed).
    bool Words = false;
    // A list: these messages, each in the language of the whole, with Text
    // between them; used when not empty.
    std::vector<Message> List;
  };
  std::string_view Template;
  std::vector<Arg> Args;

  // The message in the language its texts are written in.
  std::string Format() const;
};

// A part shown as it is.
inline Message::Arg Verbatim(std::string text) { return {std::move(text), false, {}}; }
// A marked text of the program.
inline Message::Arg Words(std::string_view text) { return {std::string(text), true, {}}; }
// Messages one after another, `separator` between them: "30〜180 K, 300 K".
inline Message::Arg Listed(std::vector<Message> items, std::string_view separator) {
  return {std::string(separator), false, std::move(items)};
}

// The list's texts, each made by `text` from its message, joined by its
// separator; the argument's own text for any other part.
template <class Text>
std::string JoinedList(const Message::Arg& arg, Text text) {
  std::string out;
  for (std::size_t i = 0; i < arg.List.size(); ++i) {
    if (i > 0) out += arg.Text;
    out += text(arg.List[i]);
  }
  return out;
}

// `text` with %1 to %9 replaced by args[0] to args[8], in one pass, so that a
// "%1" inside an argument stays as it is. A % before anything else, or with
// no argument for it, stays too. QString::arg would rescan and format numbers
// by its own rules; numbers come here as the texts of core/text/NumberText.
std::string FillPlaceholders(std::string_view text, const std::vector<std::string>& args);

}  // namespace olvasti
