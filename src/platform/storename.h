// The names every backend of the store accepts for keys and values (see store.h).
#pragma once

#include <string_view>

namespace platform {

// Not empty, not "." or "..", no '/' or NUL, no ".~" at the start, and well-formed UTF-16.
bool IsStoreName(std::u16string_view name);

} // namespace platform
