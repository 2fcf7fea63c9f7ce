// The launch helpers on Windows: the shell opens documents and addresses and names the program
// for a document, CreateProcessW starts a program that is waited for, and WordPad or Notepad show
// a text file, an already open one brought to the front.
#include "shell.h"

#include "win32util.h"
#include "window_search.h"

#include <shellapi.h>

namespace platform {
namespace {

using win32::fromWide;
using win32::wide;

constexpr DWORD kPollMs = 25;
constexpr DWORD kWindowPollMs = 10;
constexpr std::size_t kPathBuffer = 261;

std::u16string text(std::u16string_view view)
{
    return std::u16string(view);
}

std::u16string decimal(unsigned long number)
{
    const std::string digits = std::to_string(number);
    return std::u16string(digits.begin(), digits.end());
}

// An unset variable reads as an empty text.
std::u16string environment(const wchar_t *name)
{
    const DWORD size = GetEnvironmentVariableW(name, nullptr, 0);
    if (size == 0)
        return {};
    std::u16string value(size, u'\0');
    const DWORD length = GetEnvironmentVariableW(name, wide(value), size);
    value.resize(length < size ? length : 0);
    return value;
}

// An existing file, links followed; a folder does not count.
bool fileExists(const std::u16string &path)
{
    const DWORD attributes = GetFileAttributesW(wide(path));
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

std::u16string withBackslash(std::u16string folder)
{
    if (!folder.empty() && folder.back() != u'\\')
        folder += u'\\';
    return folder;
}

// The name on its own (against the working folder), then in every folder of a ';' list in
// turn; the first that exists as a file, or empty.
std::u16string searchList(std::u16string_view name, std::u16string_view list)
{
    if (fileExists(text(name)))
        return text(name);
    std::size_t start = 0;
    while (start <= list.size()) {
        std::size_t end = list.find(u';', start);
        if (end == std::u16string_view::npos)
            end = list.size();
        std::u16string candidate(list.substr(start, end - start));
        start = end + 1;
        if (candidate.empty())
            continue;
        if (candidate.back() != u'\\' && candidate.back() != u':')
            candidate += u'\\';
        candidate += name;
        if (fileExists(candidate))
            return candidate;
    }
    return {};
}

// True when this (32-bit) process runs under 64-bit Windows; false too when the system is too
// old to know IsWow64Process, or cannot answer.
bool IsWindows64()
{
    using IsWow64ProcessFunction = BOOL(WINAPI *)(HANDLE, PBOOL);
    const HMODULE kernel = GetModuleHandleW(L"kernel32");
    const auto isWow64 =
        kernel ? reinterpret_cast<IsWow64ProcessFunction>(reinterpret_cast<void *>(GetProcAddress(kernel, "IsWow64Process")))
               : nullptr;
    BOOL wow64 = FALSE;
    return isWow64 && isWow64(GetCurrentProcess(), &wow64) && wow64;
}

// The machine's native program files folder with a trailing backslash, or empty. A 32-bit
// process on 64-bit Windows reads the 64-bit view, so it gets the native folder too.
std::u16string GetProgramFilesDir()
{
    const REGSAM access = IsWindows64() ? KEY_READ | KEY_WOW64_64KEY : KEY_READ;
    HKEY opened = nullptr;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion", 0, access, &opened) !=
        ERROR_SUCCESS)
        return {};
    const win32::KeyHandle key(opened);
    wchar_t buffer[MAX_PATH + 1] = {};
    DWORD size = sizeof buffer - sizeof(wchar_t);
    DWORD type = REG_NONE;
    if (RegQueryValueExW(key.get(), L"ProgramFilesDir", nullptr, &type, reinterpret_cast<BYTE *>(buffer), &size) !=
            ERROR_SUCCESS ||
        (type != REG_SZ && type != REG_EXPAND_SZ))
        return {};
    return withBackslash(fromWide(buffer, size / sizeof(wchar_t)));
}

std::u16string notepadPath()
{
    const std::u16string path = withBackslash(environment(L"SystemRoot")) + u"System32\\notepad.exe";
    return fileExists(path) ? path : searchList(u"notepad.exe", environment(L"path"));
}

std::u16string wordPadPath()
{
    const std::u16string path = withBackslash(environment(L"ProgramFiles")) + u"Windows NT\\Accessories\\wordpad.exe";
    if (fileExists(path))
        return path;
    const std::u16string programFiles = GetProgramFilesDir();
    const std::u16string list = u"c:\\Program Files (x86)\\Windows Nt\\Accessories\\;" + environment(L"path") + u";" +
                                programFiles + u"Windows Nt\\Zubehör\\;" + programFiles +
                                u"Windows Nt\\Accessories\\;" + programFiles + u"Zubehör\\";
    return searchList(u"WordPad.exe", list);
}

std::u16string commandLineOf(const std::vector<std::u16string> &arguments)
{
    std::u16string line;
    for (const std::u16string &argument : arguments) {
        if (!line.empty())
            line += u' ';
        line += QuoteIfSpaces(argument);
    }
    return line;
}

// True when the shell took it (its answer above 32).
bool shellOpen(const std::u16string &file, const std::u16string &parameters, const std::u16string &folder)
{
    const HINSTANCE answer = ShellExecuteW(nullptr, L"open", wide(file), parameters.empty() ? nullptr : wide(parameters),
                                           folder.empty() ? nullptr : wide(folder), SW_SHOWNORMAL);
    return reinterpret_cast<INT_PTR>(answer) > 32;
}

void tell(const OpenedCallback &opened, bool taken)
{
    if (opened)
        opened(taken);
}

// Waits for the process to end, looking every 25 ms; false when the time ran out or the
// process could not be asked.
bool waitForEnd(HANDLE process, DWORD timeLimitMs)
{
    const DWORD start = GetTickCount();
    for (;;) {
        DWORD code = 0;
        if (!GetExitCodeProcess(process, &code))
            return false;
        if (code != STILL_ACTIVE)
            return true;
        Sleep(kPollMs);
        if (timeLimitMs != kNoTimeLimit && GetTickCount() - start > timeLimitMs)
            return false;
    }
}

} // namespace

void ExecuteFile(std::u16string_view file, const std::vector<std::u16string> &arguments, std::u16string_view folder,
                 const OpenedCallback &opened)
{
    tell(opened, !file.empty() && shellOpen(text(file), commandLineOf(arguments), text(folder)));
}

bool ExecuteAndWait(std::u16string_view document, std::uint32_t &outCode, std::u16string_view program,
                    const std::vector<std::u16string> &parameters, std::u16string_view workingFolder,
                    std::uint32_t timeLimitMs)
{
    const std::u16string documentPath(document);
    std::u16string programPath(program);
    if (programPath.empty()) {
        wchar_t found[MAX_PATH + 1] = {};
        const auto answer = reinterpret_cast<INT_PTR>(FindExecutableW(wide(documentPath), nullptr, found));
        outCode = static_cast<std::uint32_t>(answer);
        if (answer < static_cast<INT_PTR>(kProgramFound))
            return false;
        programPath = fromWide(found, MAX_PATH);
    } else {
        outCode = kProgramFound;
    }

    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_SHOW;
    // The program's own path first, as every program expects its command line to start.
    std::u16string commandLine =
        QuoteIfSpaces(programPath) + u' ' + QuoteIfSpaces(documentPath) + u' ' + commandLineOf(parameters);
    const std::u16string folder(workingFolder);
    PROCESS_INFORMATION started = {};
    if (!CreateProcessW(wide(programPath), wide(commandLine), nullptr, nullptr, FALSE, 0, nullptr,
                        folder.empty() ? nullptr : wide(folder), &startup, &started)) {
        outCode = GetLastError();
        return false;
    }
    const win32::Handle process(started.hProcess);
    const win32::Handle thread(started.hThread);
    if (!waitForEnd(process.get(), timeLimitMs))
        return false;
    DWORD code = 0;
    if (!GetExitCodeProcess(process.get(), &code))
        return false;
    outCode = code;
    return code == 0;
}

std::u16string GetTempDir()
{
    wchar_t buffer[kPathBuffer] = {};
    const DWORD length = GetTempPathW(static_cast<DWORD>(std::size(buffer)), buffer);
    // Nothing when the folder's path does not fit: no file goes to a folder cut short.
    if (length == 0 || length >= std::size(buffer))
        return {};
    return fromWide(buffer, length);
}

bool WriteFileForProgram(std::u16string_view folder, std::u16string_view name, std::string_view bytes)
{
    if (folder.empty() || name.empty() || name == u"." || name == u".." ||
        name.find_first_of(u"\\/:") != std::u16string_view::npos || bytes.size() > MAXDWORD)
        return false;
    const std::u16string base =
        folder.back() == u'\\' || folder.back() == u'/' ? text(folder) : text(folder) + u'\\';
    const std::u16string target = base + text(name);

    std::u16string temporary;
    win32::FileHandle file;
    for (int attempt = 0; !file && attempt < 100; ++attempt) {
        temporary = base + u'.' + text(name) + u".~" + decimal(GetCurrentProcessId()) + u'.' + decimal(attempt);
        file = win32::FileHandle(CreateFileW(wide(temporary), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                             FILE_ATTRIBUTE_NORMAL, nullptr));
        if (!file && GetLastError() != ERROR_FILE_EXISTS)
            break;
    }
    if (!file)
        return false;
    DWORD written = 0;
    bool ok = WriteFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
              written == bytes.size();
    file.reset();
    // A read-only file by that name would refuse to be replaced; a link is replaced, not followed.
    if (ok) {
        SetFileAttributesW(wide(target), FILE_ATTRIBUTE_NORMAL);
        ok = MoveFileExW(wide(temporary), wide(target), MOVEFILE_REPLACE_EXISTING) != 0;
    }
    if (!ok)
        DeleteFileW(wide(temporary));
    return ok;
}

bool ShowTextFile(std::u16string_view path, bool wait, const OpenedCallback &opened)
{
    const std::u16string file(path);
    if (!fileExists(file))
        return false;
    const std::u16string notepad = notepadPath();
    const std::u16string wordPad = wordPadPath();

    const std::u16string name = file.substr(file.find_last_of(u"\\/:") + 1);
    for (const std::u16string &title : {name + u" - WordPad", name + u" - Editor", u"*" + name + u" - Editor"}) {
        const HWND shown = FindWindowW(nullptr, wide(title));
        if (shown == nullptr)
            continue;
        ForceForegroundWindow(reinterpret_cast<std::uintptr_t>(shown));
        while (wait && FindWindowW(nullptr, wide(title)) != nullptr)
            Sleep(kWindowPollMs);
        tell(opened, true);
        return true;
    }

    std::uint32_t outCode = 0;
    const std::u16string viewer = fileExists(wordPad) ? wordPad : fileExists(notepad) ? notepad : std::u16string();
    if (!viewer.empty()) {
        if (wait)
            return ExecuteAndWait(file, outCode, viewer, {}, {}, kNoTimeLimit);
        tell(opened, shellOpen(QuoteIfSpaces(viewer), QuoteIfSpaces(file), {}));
        return true;
    }
    if (wait)
        return ExecuteAndWait(file, outCode, {}, {}, {}, kNoTimeLimit);
    tell(opened, shellOpen(QuoteIfSpaces(file), {}, {}));
    return true;
}

} // namespace platform
