// The caption rule of the window search, the same for every desktop.
#include "window_search.h"

namespace platform {

bool CaptionEndsWith(std::u16string_view caption, std::u16string_view text)
{
    const std::u16string_view seen = caption.substr(0, kCaptionLength);
    const std::size_t first = text.empty() ? std::u16string_view::npos : seen.find(text);
    // Only the first occurrence counts: a caption holding the text earlier too does not match.
    return first != std::u16string_view::npos && first == seen.size() - text.size();
}

} // namespace platform
