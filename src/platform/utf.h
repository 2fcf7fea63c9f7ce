// UTF-16 <-> UTF-8 for the platform layer, which speaks UTF-16 above and UTF-8 to POSIX below.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// nullopt for an unpaired surrogate.
std::optional<std::string> toUtf8(std::u16string_view text);
// nullopt for bytes that are not well-formed UTF-8.
std::optional<std::u16string> fromUtf8(std::string_view bytes);

} // namespace platform
