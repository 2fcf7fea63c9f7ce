// The per-user store on Windows: the registry below HKEY_CURRENT_USER (or below a base key under
// it, for tests). A key is a registry key; a text is REG_SZ (REG_EXPAND_SZ is read as text too,
// unexpanded), an integer REG_DWORD. The registry replaces each value whole, so several processes
// can write the same key at once without a lock. Unlike the POSIX backend the registry compares
// names without regard to case.
#include "store.h"

#include "key_path.h"
#include "storename.h"
#include "utf.h"
#include "win32util.h"

namespace platform {
namespace {

using win32::fullPath;
using win32::KeyHandle;
using win32::wide;

// The most a text may hold, counted as UTF-8 as on every system: 1 MiB.
constexpr std::size_t kMaxTextBytes = 1 << 20;

bool textFits(std::u16string_view text)
{
    const std::optional<std::string> bytes = toUtf8(text);
    return bytes && bytes->size() <= kMaxTextBytes;
}

std::optional<std::u16string> valueName(std::u16string_view name)
{
    if (!IsStoreName(name))
        return std::nullopt;
    return std::u16string(name);
}

class RegistryKey final : public StoreKey {
public:
    explicit RegistryKey(KeyHandle key) : m_key(std::move(key)) {}

    bool valueExists(std::u16string_view name) const override
    {
        const auto n = valueName(name);
        return n && RegQueryValueExW(m_key.get(), wide(*n), nullptr, nullptr, nullptr, nullptr) == ERROR_SUCCESS;
    }

    StoreResult<ValueType> valueType(std::u16string_view name) const override
    {
        const auto n = valueName(name);
        if (!n)
            return StoreError::InvalidName;
        DWORD type = 0;
        const LSTATUS status = RegQueryValueExW(m_key.get(), wide(*n), nullptr, &type, nullptr, nullptr);
        if (status != ERROR_SUCCESS)
            return status == ERROR_FILE_NOT_FOUND ? StoreError::Missing : StoreError::Failed;
        if (type == REG_SZ || type == REG_EXPAND_SZ)
            return ValueType::String;
        if (type == REG_DWORD)
            return ValueType::Integer;
        return StoreError::Unreadable;
    }

    StoreResult<std::u16string> readString(std::u16string_view name) const override
    {
        const auto n = valueName(name);
        if (!n)
            return StoreError::InvalidName;
        const StoreResult<Fetched> fetched = fetch(*n);
        if (!fetched.ok())
            return fetched.error();
        const Fetched &value = fetched.value();
        if (value.type == REG_DWORD)
            return StoreError::WrongType;
        if ((value.type != REG_SZ && value.type != REG_EXPAND_SZ) || value.oddLength)
            return StoreError::Unreadable;
        // The text ends at its terminating NUL, or where the data ends when it has none.
        std::u16string text = value.data.substr(0, value.data.find(u'\0'));
        if (!textFits(text))
            return StoreError::Unreadable; // not written by the store
        return text;
    }

    StoreResult<std::int32_t> readInteger(std::u16string_view name) const override
    {
        const auto n = valueName(name);
        if (!n)
            return StoreError::InvalidName;
        DWORD type = 0;
        DWORD number = 0;
        DWORD size = sizeof number;
        const LSTATUS status =
            RegQueryValueExW(m_key.get(), wide(*n), nullptr, &type, reinterpret_cast<BYTE *>(&number), &size);
        if (status == ERROR_FILE_NOT_FOUND)
            return StoreError::Missing;
        if (status != ERROR_SUCCESS && status != ERROR_MORE_DATA)
            return StoreError::Failed;
        if (type == REG_SZ || type == REG_EXPAND_SZ)
            return StoreError::WrongType;
        if (type != REG_DWORD || status == ERROR_MORE_DATA || size != sizeof number)
            return StoreError::Unreadable;
        return static_cast<std::int32_t>(number);
    }

    bool writeString(std::u16string_view name, std::u16string_view value) override
    {
        const auto n = valueName(name);
        if (!n || !textFits(value))
            return false;
        const std::u16string data(value);
        const std::size_t bytes = (data.size() + 1) * sizeof(char16_t); // with the terminating NUL
        return RegSetValueExW(m_key.get(), wide(*n), 0, REG_SZ, reinterpret_cast<const BYTE *>(data.c_str()),
                              static_cast<DWORD>(bytes)) == ERROR_SUCCESS;
    }

    bool writeInteger(std::u16string_view name, std::int32_t value) override
    {
        const auto n = valueName(name);
        if (!n)
            return false;
        const auto number = static_cast<DWORD>(value);
        return RegSetValueExW(m_key.get(), wide(*n), 0, REG_DWORD, reinterpret_cast<const BYTE *>(&number),
                              sizeof number) == ERROR_SUCCESS;
    }

    bool deleteValue(std::u16string_view name) override
    {
        const auto n = valueName(name);
        return n && RegDeleteValueW(m_key.get(), wide(*n)) == ERROR_SUCCESS;
    }

    std::vector<std::u16string> valueNames() const override
    {
        std::vector<std::u16string> names;
        // Value names are at most 16383 units long; one buffer of that size serves every name.
        std::u16string buffer(16384, u'\0');
        for (DWORD index = 0;; ++index) {
            DWORD length = static_cast<DWORD>(buffer.size());
            const LSTATUS status =
                RegEnumValueW(m_key.get(), index, wide(buffer), &length, nullptr, nullptr, nullptr, nullptr);
            if (status != ERROR_SUCCESS)
                break;
            names.emplace_back(buffer.substr(0, length));
        }
        return names;
    }

private:
    struct Fetched {
        DWORD type = REG_NONE;
        std::u16string data; // as UTF-16 units
        bool oddLength = false;
    };

    StoreResult<Fetched> fetch(const std::u16string &name) const
    {
        Fetched value;
        // The value can grow between asking its size and fetching it: ask again then.
        for (int attempt = 0; attempt < 5; ++attempt) {
            DWORD size = 0;
            LSTATUS status = RegQueryValueExW(m_key.get(), wide(name), nullptr, &value.type, nullptr, &size);
            if (status == ERROR_SUCCESS) {
                value.data.assign(size / sizeof(char16_t) + 1, u'\0');
                status = RegQueryValueExW(m_key.get(), wide(name), nullptr, &value.type,
                                          reinterpret_cast<BYTE *>(value.data.data()), &size);
            }
            if (status == ERROR_MORE_DATA)
                continue;
            if (status == ERROR_FILE_NOT_FOUND)
                return StoreError::Missing;
            if (status != ERROR_SUCCESS)
                return StoreError::Failed;
            value.oddLength = size % sizeof(char16_t) != 0;
            value.data.resize(size / sizeof(char16_t));
            return value;
        }
        return StoreError::Failed;
    }

    KeyHandle m_key;
};

} // namespace

UserStore UserStore::forCurrentUser()
{
    return UserStore(std::u16string());
}

UserStore::UserStore(std::u16string root)
    : m_root(std::move(root))
{
}

std::unique_ptr<StoreKey> UserStore::openKey(std::u16string_view path, bool create) const
{
    const std::optional<std::u16string> full = fullPath(m_root, path);
    if (!full)
        return nullptr;
    HKEY key = nullptr;
    const REGSAM access = KEY_READ | KEY_WRITE;
    const LSTATUS status =
        create ? RegCreateKeyExW(HKEY_CURRENT_USER, wide(*full), 0, nullptr, REG_OPTION_NON_VOLATILE, access, nullptr,
                                 &key, nullptr)
               : RegOpenKeyExW(HKEY_CURRENT_USER, wide(*full), 0, access, &key);
    if (status != ERROR_SUCCESS)
        return nullptr;
    return std::make_unique<RegistryKey>(KeyHandle(key));
}

bool UserStore::deleteKey(std::u16string_view path) const
{
    const std::optional<std::u16string> full = fullPath(m_root, path);
    if (!full || full->empty())
        return false;
    HKEY opened = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, wide(*full), 0, KEY_READ, &opened) != ERROR_SUCCESS)
        return false;
    const KeyHandle key(opened);
    DWORD subkeys = 0;
    DWORD values = 0;
    if (RegQueryInfoKeyW(key.get(), nullptr, nullptr, nullptr, &subkeys, nullptr, nullptr, &values, nullptr, nullptr,
                         nullptr, nullptr) != ERROR_SUCCESS ||
        subkeys != 0 || values != 0)
        return false;
    // The registry deletes a key with values in it, so a value written since the count above is
    // lost with the key, as with any reader that deletes what it found empty.
    return RegDeleteKeyW(HKEY_CURRENT_USER, wide(*full)) == ERROR_SUCCESS;
}

} // namespace platform
