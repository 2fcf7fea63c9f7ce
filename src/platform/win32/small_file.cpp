// Opened with the shares of any reader and judged on the open handle, so that what is read is
// what was checked; a device or pipe under the name is refused before a byte is read.
#include "small_file.h"

#include "utf.h"
#include "win32util.h"

namespace platform {

SmallFile ReadSmallFile(const std::string &path, std::uint64_t maxBytes, const std::string &knownStamp)
{
    SmallFile result;
    const std::optional<std::u16string> name = fromUtf8(path);
    if (!name)
        return result;
    // FILE_FLAG_BACKUP_SEMANTICS opens a folder too, so that a folder reads as Missing.
    const win32::FileHandle file(CreateFileW(win32::wide(*name), GENERIC_READ,
                                             FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                             OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (!file) {
        const DWORD error = GetLastError();
        if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND)
            result.status = SmallFileStatus::Missing;
        return result;
    }
    if (GetFileType(file.get()) != FILE_TYPE_DISK) {
        result.status = SmallFileStatus::NotAFile;
        return result;
    }
    BY_HANDLE_FILE_INFORMATION info = {};
    if (!GetFileInformationByHandle(file.get(), &info))
        return result;
    if (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
        result.status = SmallFileStatus::Missing;
        return result;
    }
    const std::uint64_t size = (std::uint64_t(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
    if (size > maxBytes) {
        result.status = SmallFileStatus::TooLarge;
        return result;
    }
    const auto time = [](const FILETIME &t) { return (std::uint64_t(t.dwHighDateTime) << 32) | t.dwLowDateTime; };
    result.stamp = std::to_string(info.dwVolumeSerialNumber) + ':' + std::to_string(info.nFileIndexHigh) + ':' +
                   std::to_string(info.nFileIndexLow) + ':' + std::to_string(size) + ':' +
                   std::to_string(time(info.ftLastWriteTime));
    if (!knownStamp.empty() && result.stamp == knownStamp) {
        result.status = SmallFileStatus::Unchanged;
        return result;
    }
    // The file may grow after the look at its size: never read past the limit.
    char chunk[64 * 1024];
    for (;;) {
        DWORD read = 0;
        if (!ReadFile(file.get(), chunk, sizeof chunk, &read, nullptr))
            return SmallFile{};
        if (read == 0)
            break;
        if (result.bytes.size() + read > maxBytes)
            return SmallFile{SmallFileStatus::TooLarge, {}, {}};
        result.bytes.append(chunk, read);
    }
    result.status = SmallFileStatus::Read;
    return result;
}

} // namespace platform
