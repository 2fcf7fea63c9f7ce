// Where the POSIX store keeps its keys.
#include "key_folder.h"

#include "storename.h"
#include "utf.h"

namespace platform::posix {

// Turns a store's root, names and key paths into UTF-8 paths, with nullopt for what is refused.
std::optional<std::string> rootFolder(const std::u16string &root)
{
    std::optional<std::string> folder = toUtf8(root);
    // With an empty root, key "a" would land at "/a", the top of the file system.
    if (!folder || folder->empty())
        return std::nullopt;
    return folder;
}

std::optional<std::string> fileName(std::u16string_view name)
{
    if (!IsStoreName(name))
        return std::nullopt;
    return toUtf8(name);
}

std::optional<std::string> keyFolder(const std::string &root, std::u16string_view path)
{
    const std::optional<std::vector<std::u16string_view>> parts = SplitKeyPath(path);
    if (!parts)
        return std::nullopt;
    std::string folder = root;
    // Root "/r" with parts "a" and "b" gives "/r/a/b".
    for (const std::u16string_view part : *parts)
        folder += '/' + *toUtf8(part);
    return folder;
}

} // namespace platform::posix
