// Where the Windows store keeps a key.
#include "key_path.h"

#include "storename.h"

namespace platform::win32 {

std::optional<std::u16string> fullPath(const std::u16string &root, std::u16string_view path)
{
    const std::optional<std::vector<std::u16string_view>> parts = SplitKeyPath(path);
    // One refused name rejects the whole path, never yielding a shortened one.
    if (!parts)
        return std::nullopt;
    std::u16string full = root;
    for (const std::u16string_view part : *parts) {
        // No separator leads under an empty root: `\A\B` gives `A\B`, but `R\A\B` under root `R`.
        if (!full.empty())
            full += u'\\';
        full += part;
    }
    // A path without parts gives the root itself.
    return full;
}

} // namespace platform::win32
