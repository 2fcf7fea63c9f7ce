// The store test fixture for the Windows backend: a store root is a fresh key under
// HKEY_CURRENT_USER\Software\LexomatTest, and a damaged value is one written straight into the
// registry with a type or size the store does not read.
#include "StoreFixture.h"

#include "win32util.h"

#include <atomic>
#include <cstdlib>
#include <string>

namespace storetest {

namespace {

using platform::win32::wide;

std::u16string decimal(unsigned long number)
{
    const std::string digits = std::to_string(number);
    return std::u16string(digits.begin(), digits.end());
}

platform::win32::KeyHandle openRaw(const std::u16string &path)
{
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, wide(path), 0, KEY_ALL_ACCESS, &key) != ERROR_SUCCESS)
        return {};
    return platform::win32::KeyHandle(key);
}

} // namespace

StoreRoot::StoreRoot()
{
    static std::atomic<unsigned long> counter = 0;
    m_parent = u"Software\\LexomatTest\\" + decimal(GetCurrentProcessId()) + u'-' + decimal(GetTickCount()) + u'-' +
               decimal(counter++);
    HKEY key = nullptr;
    DWORD disposition = 0;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, wide(m_parent), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key,
                        &disposition) != ERROR_SUCCESS ||
        disposition != REG_CREATED_NEW_KEY)
        std::abort(); // no fresh key of our own, no test: never fall back to a real place
    RegCloseKey(key);
    m_root = m_parent + u"\\store";
}

StoreRoot::~StoreRoot()
{
    RegDeleteTreeW(HKEY_CURRENT_USER, wide(m_parent));
    RegDeleteKeyW(HKEY_CURRENT_USER, wide(m_parent));
}

namespace {

struct Planted {
    const char16_t *name;
    DWORD type;
    std::string_view bytes;
    std::optional<platform::ValueType> shownType;
    const char *what;
};

// A text one unit over the store's limit of 1 MiB, with its terminating NUL.
const std::string &tooLongText()
{
    static const std::string bytes = [] {
        std::string text;
        for (int i = 0; i < (1 << 20) + 1; ++i)
            text += std::string("a\0", 2);
        return text + std::string(2, '\0');
    }();
    return bytes;
}

const Planted kPlanted[] = {
    {u"Binaer", REG_BINARY, "Arial", std::nullopt, "REG_BINARY"},
    {u"Leer", REG_NONE, "", std::nullopt, "REG_NONE without data"},
    {u"Mehrfach", REG_MULTI_SZ, std::string_view("A\0\0\0\0\0", 6), std::nullopt, "REG_MULTI_SZ"},
    {u"Zahl64", REG_QWORD, std::string_view("\x01\0\0\0\0\0\0\0", 8), std::nullopt, "REG_QWORD"},
    {u"ZahlKurz", REG_DWORD, "\x01\x02", platform::ValueType::Integer, "REG_DWORD of two bytes"},
    {u"ZahlLang", REG_DWORD, std::string_view("\x01\0\0\0\0\0\0\0", 8), platform::ValueType::Integer,
     "REG_DWORD of eight bytes"},
    {u"ZahlLeer", REG_DWORD, "", platform::ValueType::Integer, "REG_DWORD without data"},
    {u"TextUngerade", REG_SZ, std::string_view("A\0B", 3), platform::ValueType::String, "REG_SZ of an odd byte count"},
    {u"TextZuLang", REG_SZ, tooLongText(), platform::ValueType::String, "REG_SZ over 1 MiB"},
};

} // namespace

std::size_t StoreRoot::damagedKinds() const
{
    return std::size(kPlanted);
}

std::optional<DamagedValue> StoreRoot::plantDamagedValue(std::u16string_view keyPath, std::size_t kind,
                                                         std::u16string_view name) const
{
    const Planted &p = kPlanted[kind];
    const std::u16string valueName = name.empty() ? std::u16string(p.name) : std::u16string(name);
    const std::u16string path = keyPath.empty() ? m_root : m_root + u'\\' + std::u16string(keyPath);
    const platform::win32::KeyHandle key = openRaw(path);
    if (!key || RegSetValueExW(key.get(), wide(valueName), 0, p.type, reinterpret_cast<const BYTE *>(p.bytes.data()),
                               static_cast<DWORD>(p.bytes.size())) != ERROR_SUCCESS)
        return std::nullopt;
    return DamagedValue{valueName, p.shownType, p.what};
}

bool StoreRoot::nothingOutsideRoot() const
{
    const platform::win32::KeyHandle parent = openRaw(m_parent);
    DWORD subkeys = 0;
    DWORD values = 0;
    if (!parent || RegQueryInfoKeyW(parent.get(), nullptr, nullptr, nullptr, &subkeys, nullptr, nullptr, &values,
                                    nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS)
        return false;
    if (values != 0 || subkeys > 1)
        return false;
    if (subkeys == 0)
        return true;
    wchar_t name[256] = {};
    DWORD length = static_cast<DWORD>(std::size(name));
    return RegEnumKeyExW(parent.get(), 0, name, &length, nullptr, nullptr, nullptr, nullptr) == ERROR_SUCCESS &&
           platform::win32::fromWide(name, length) == u"store";
}

} // namespace storetest
