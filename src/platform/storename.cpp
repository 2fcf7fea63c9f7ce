// The store's name rule, shared by its backends so that a name means the same on every system.
#include "storename.h"

#include "utf.h"

namespace platform {

bool IsStoreName(std::u16string_view name)
{
    return !name.empty() && name != u"." && name != u".." && name.find(u'/') == std::u16string_view::npos &&
           name.find(u'\0') == std::u16string_view::npos && !name.starts_with(u".~") && toUtf8(name).has_value();
}

} // namespace platform
