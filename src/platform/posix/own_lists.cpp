// The folder of the player's own word lists on POSIX: in the user's XDG data folder.
#include "own_lists.h"

#include "runtime_folder.h"
#include "utf.h"

#include <cstdlib>

namespace platform {
namespace {

// The variable's value, or empty when it is unset.
std::string environment(const char *name)
{
    const char *value = std::getenv(name);
    return value ? value : "";
}

// `base` + `tail`, with no doubled '/' where they meet ("/" + "/x" is "/x").
std::string below(const std::string &base, const char *tail)
{
    const std::string folder = posix::withoutTrailingSlashes(base);
    return (folder == "/" ? "" : folder) + tail;
}

} // namespace

std::u16string ownListsFolder()
{
    // A relative XDG_DATA_HOME is to be ignored, as if it were unset.
    std::string data = environment("XDG_DATA_HOME");
    if (data.empty() || data.front() != '/')
        data = below(environment("HOME"), "/.local/share");
    return fromUtf8(below(data, "/lexomat/Daten")).value_or(u"");
}

} // namespace platform
