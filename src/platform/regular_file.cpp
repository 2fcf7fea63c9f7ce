// What reading a found file means on every system, over the backend's open and read.
#include "regular_file.h"

namespace platform {

FileResult<std::string> readRegularFile(const std::string &path, Links links, std::uint64_t maxBytes)
{
    FileResult<FileHandle> file = openRegularFile(path, links, maxBytes);
    if (!file.ok())
        return file.failure();
    std::string content;
    if (const std::optional<FileFailure> failure = readToEnd(file.value(), maxBytes, content))
        return *failure;
    return content;
}

} // namespace platform
