// The store's name rule, shared by its backends so that a name means the same on every system.
#include "storename.h"

#include "utf.h"

namespace platform {

bool IsStoreName(std::u16string_view name)
{
    return !name.empty() && name != u"." && name != u".." && name.find(u'/') == std::u16string_view::npos &&
           name.find(u'\0') == std::u16string_view::npos && !name.starts_with(u".~") && toUtf8(name).has_value();
}

std::optional<std::vector<std::u16string_view>> SplitKeyPath(std::u16string_view path)
{
    std::vector<std::u16string_view> parts;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find(u'\\', start);
        if (end == std::u16string_view::npos)
            end = path.size();
        const std::u16string_view part = path.substr(start, end - start);
        if (!part.empty()) {
            if (!IsStoreName(part))
                return std::nullopt;
            parts.push_back(part);
        }
        start = end + 1;
    }
    return parts;
}

} // namespace platform
