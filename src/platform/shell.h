// Handing documents, addresses and files to other programs: opening them with the desktop's own
// program, starting a program and waiting for it, showing a text file, and the user's private
// temporary folder with the files written there for another program. Nothing here throws;
// failures come back as results.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Whether something handed to the desktop was taken: true when a program of the desktop opened it
// (or a program file was started), false when none could. Told once, as soon as it is known:
// before the call returns, or later on a thread of the helper's own (the desktop's opener is
// followed to its end, which for some desktops is the end of the program it started).
using OpenedCallback = std::function<void(bool opened)>;

// Opens an address ("https:", "mailto:", ...) or a document with the desktop's program for it,
// or starts a program file directly with `arguments`. The started process is on its own: this
// process does not wait for it. `folder`: its working folder (empty: this process's). `opened`,
// when given, hears whether it was taken.
void ExecuteFile(std::u16string_view file, const std::vector<std::u16string> &arguments = {},
                 std::u16string_view folder = {}, const OpenedCallback &opened = {});

// The time limit of ExecuteAndWait that never runs out.
inline constexpr std::uint32_t kNoTimeLimit = 0xFFFFFFFF;
// ExecuteAndWait's out code when no program is given and the desktop has none for the document.
inline constexpr std::uint32_t kNoProgramForDocument = 31;
// ExecuteAndWait's out code after a program has been found or given, until it is known more.
inline constexpr std::uint32_t kProgramFound = 32;

// Starts `program` (empty: the desktop's program for the document's type) with the document and
// then `parameters` as its arguments, and waits up to `timeLimitMs` for it to end, looking every
// 25 ms. True only when it was started, ended in time and ended with exit code 0. `outCode` ends
// as: the exit code (128 + the signal for a killed process); the system's error number when the
// document or program is missing or cannot be started, or kNoProgramForDocument; else
// kProgramFound (the time ran out: the process goes on running).
bool ExecuteAndWait(std::u16string_view document, std::uint32_t &outCode, std::u16string_view program = {},
                    const std::vector<std::u16string> &parameters = {}, std::u16string_view workingFolder = {},
                    std::uint32_t timeLimitMs = kNoTimeLimit);

// `text` in double quotes, every double quote inside doubled, when it holds a blank (U+0020; a
// tab does not count); otherwise `text` unchanged. For command lines that are one text.
std::u16string QuoteIfSpaces(std::u16string_view text);

// The user's private temporary folder with a trailing separator: a folder that no other user
// can have prepared.
std::u16string GetTempDir();

// Writes `bytes` as the file `name` in `folder`, replacing whatever lies there under that name
// (a read-only file, a link, which is replaced and never followed, a pipe), all at once: a reader
// sees the old file or the whole new one. Refuses a folder that other users could write to or
// that is not the user's own. False when nothing was written.
bool WriteFileForProgram(std::u16string_view folder, std::u16string_view name, std::string_view bytes);

// Shows a text file to the player: a viewer window that already shows it comes to the front,
// else a text viewer of the desktop opens it, else the desktop's program for its type. False,
// and nothing started, when the file does not exist. With `wait`, returns only once the viewer
// has ended (or the window that showed the file has closed). Without `wait`, `opened` (when given)
// hears whether a viewer took the file.
bool ShowTextFile(std::u16string_view path, bool wait, const OpenedCallback &opened = {});

} // namespace platform
