// Reads a small file whole, without ever blocking on something that is no file: a FIFO or a
// device under the expected name is refused, as is a file larger than the caller allows.
#pragma once

#include <cstdint>
#include <string>

namespace platform {

enum class SmallFileStatus {
    Read,      // `bytes` holds the whole file
    Unchanged, // the file still has the stamp the caller knows; not read again
    Missing,   // no such file, or a folder
    NotAFile,  // a FIFO, socket or device
    TooLarge,  // larger than the limit
    Failed,    // the system refused to open or read it
};

struct SmallFile {
    SmallFileStatus status = SmallFileStatus::Failed;
    std::string bytes;
    // Changes whenever the file is replaced or written: size, modification time, file identity.
    std::string stamp;
};

// `path` in UTF-8. When the file's stamp equals `knownStamp`, it is not read again.
SmallFile ReadSmallFile(const std::string &path, std::uint64_t maxBytes, const std::string &knownStamp = {});

} // namespace platform
