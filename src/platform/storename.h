// The names every backend of the store accepts for keys and values (see store.h).
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace platform {

// Not empty, not "." or "..", no '/' or NUL, no ".~" at the start, and well-formed UTF-16.
bool IsStoreName(std::u16string_view name);

// The key names of a key path, split at '\\' (empty parts, as of a leading '\\', are dropped);
// nullopt when one of them is refused. The parts point into path.
std::optional<std::vector<std::u16string_view>> SplitKeyPath(std::u16string_view path);

} // namespace platform
