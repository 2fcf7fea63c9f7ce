// Where the Windows store keeps a key: its full path below HKEY_CURRENT_USER.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform::win32 {

// The full path below HKEY_CURRENT_USER of a key path below the store's root, or nullopt when a
// part of it is refused.
std::optional<std::u16string> fullPath(const std::u16string &root, std::u16string_view path);

} // namespace platform::win32
