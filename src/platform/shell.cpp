// The parts of the launch helpers that are the same on every system.
#include "shell.h"

namespace platform {

std::u16string QuoteIfSpaces(std::u16string_view text)
{
    if (text.find(u' ') == std::u16string_view::npos)
        return std::u16string(text);
    std::u16string quoted = u"\"";
    for (const char16_t c : text) {
        quoted += c;
        if (c == u'"')
            quoted += u'"';
    }
    quoted += u'"';
    return quoted;
}

} // namespace platform
