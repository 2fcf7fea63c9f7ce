// The user's private runtime folder on POSIX, shared by the single-instance guard and the launch
// helpers' temporary folder: $XDG_RUNTIME_DIR when it is private to the user; otherwise a folder
// of the user's own under the system's temporary folder, taken only when it really is the user's.
#pragma once

#include <string>

namespace platform::posix {

// The path without trailing '/' ("/" stays): a trailing '/' would make open() follow a link at
// the last part even with O_NOFOLLOW.
std::string withoutTrailingSlashes(std::string path);

// The folder at path, opened close-on-exec, when it is private to the user: a real folder (no
// link), owned by this user, writable by nobody else. -1 otherwise. The one rule for every folder
// in which the program leaves a file for itself or another program.
int openPrivateFolder(const std::string &path);

// The runtime folder's path, without a trailing '/'.
std::string runtimeFolderPath();

// The runtime folder, opened close-on-exec; -1 when none can be used. Our own folder under the
// temporary folder is created when missing and taken only when it is a real folder (no link) owned
// by this user, made private if it was not.
int openRuntimeFolder();

// Our own folder under the temporary folder, opened as openRuntimeFolder opens it, whatever
// $XDG_RUNTIME_DIR says; -1 when it cannot be used.
int openOwnTemporaryFolder();

} // namespace platform::posix
