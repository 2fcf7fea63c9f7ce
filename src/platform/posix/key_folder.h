// Where the POSIX store keeps its keys and values: one folder a key below the root folder, one
// file a value, and temporary files while a value is written.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform::posix {

// How the store's temporary files begin; no key or value name does.
inline constexpr std::string_view kTempPrefix = ".~";

// The root folder of a store (UTF-8), or nullopt when it has none.
std::optional<std::string> rootFolder(const std::u16string &root);
// A key or value name as a file name, or nullopt when the store refuses it.
std::optional<std::string> fileName(std::u16string_view name);
// The folder of a key path below the root folder, or nullopt when a part is refused.
std::optional<std::string> keyFolder(const std::string &root, std::u16string_view path);

} // namespace platform::posix
