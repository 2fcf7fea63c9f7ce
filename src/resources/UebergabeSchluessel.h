// The per-user hand-off key: where other processes leave their requests for the running copy, and
// the key that the updater's hand-off file names for its close request. Directly under the user's
// root, beside Software.
#pragma once

#include <string_view>

inline constexpr std::u16string_view UebergabeSchluessel = u"Lexomat";
