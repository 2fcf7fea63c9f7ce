// Looking at a path before a file is written there, and opening a file of any kind for reading,
// for the word-list tool, which writes a data file where the user names it and reads its list
// from wherever the user names (a pipe too).
#pragma once

#include "regular_file.h"

#include <optional>
#include <string>

namespace platform {

enum class PathKind {
    Missing,
    DanglingLink, // a symbolic link whose target does not exist
    Folder,
    Regular,
    Other,        // a device, a FIFO, a socket
};

// What lies under the name, links followed. Failed (with its system code) when the system cannot
// tell, e.g. for a part of the path that cannot be searched.
FileResult<PathKind> pathKind(const std::string &path);

// Whether both names lead to one and the same file, links followed; false when either cannot be
// looked at.
bool sameFile(const std::string &first, const std::string &second);

// The system code of why no file can be made in the folder, as far as the system tells before
// one is tried; nullopt when nothing speaks against it.
std::optional<int> folderRefusesWriting(const std::string &folder);

// Opens a file of any kind for reading, without the checks of openRegularFile: for a file the
// user names on the command line, whose size the caller bounds while reading.
FileResult<FileHandle> openForReading(const std::string &path);

} // namespace platform
