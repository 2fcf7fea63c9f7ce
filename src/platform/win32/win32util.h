// The Win32 edge of the platform layer: UTF-16 texts handed to and taken from the wide API, and
// owners (owned.h) for the handles it gives out.
#pragma once

#include "owned.h"

#include <windows.h>

#include <string>
#include <string_view>

namespace platform::win32 {

static_assert(sizeof(wchar_t) == sizeof(char16_t), "the wide API speaks UTF-16");

// A NUL-terminated wide text for the API; the string must outlive the pointer.
inline const wchar_t *wide(const std::u16string &text)
{
    return reinterpret_cast<const wchar_t *>(text.c_str());
}

inline wchar_t *wide(std::u16string &text)
{
    return reinterpret_cast<wchar_t *>(text.data());
}

// The text up to the first NUL of a wide buffer of `size` units.
inline std::u16string fromWide(const wchar_t *text, std::size_t size)
{
    const std::u16string_view all(reinterpret_cast<const char16_t *>(text), size);
    return std::u16string(all.substr(0, all.find(u'\0')));
}

inline HANDLE noHandle() { return nullptr; }
inline HANDLE noFile() { return INVALID_HANDLE_VALUE; }
inline HKEY noKey() { return nullptr; }
inline void closeKey(HKEY key) { RegCloseKey(key); }
inline void closeHandle(HANDLE handle) { CloseHandle(handle); }

// A kernel object (process, thread, mutex); 0 is none.
using Handle = Owned<HANDLE, closeHandle, noHandle>;
// An open file; INVALID_HANDLE_VALUE is none.
using FileHandle = Owned<HANDLE, closeHandle, noFile>;
// An open registry key.
using KeyHandle = Owned<HKEY, closeKey, noKey>;

} // namespace platform::win32
