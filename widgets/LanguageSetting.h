// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The language chosen in the window's language menu, kept between starts in
// the user's settings (QSettings: ~/.config/olvasti/olvasti.conf).

#include <optional>

#include "core/text/Language.h"

namespace olvasti {

// The saved choice; nullopt when none was saved, or the value is not one
// of ours.
std::optional<Language> SavedLanguage();
void SaveLanguage(Language language);

}  // namespace olvasti
