// How long a full file name may be for the system's file calls. The limit is the system's own:
// Windows counts UTF-16 code units against MAX_PATH less its terminating NUL; POSIX counts the
// bytes of the UTF-8 name against PATH_MAX less its NUL (4095 on Linux).
#pragma once

#include "utf.h"

#include <climits>
#include <cstddef>
#include <string_view>

namespace platform {

#if defined(_WIN32)
inline constexpr std::size_t maxFileName = 259; // UTF-16 code units
#else
inline constexpr std::size_t maxFileName = PATH_MAX - 1; // bytes of the UTF-8 name
#endif

// Whether the file calls take this full name as far as its length goes. A name that has no UTF-8
// form (an unpaired surrogate) fits nowhere on POSIX.
inline bool fileNameFits(std::u16string_view name)
{
#if defined(_WIN32)
    return name.size() <= maxFileName;
#else
    const std::optional<std::string> bytes = toUtf8(name);
    return bytes && bytes->size() <= maxFileName;
#endif
}

} // namespace platform
