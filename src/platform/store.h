// The per-user key/value store: keys in a tree below the user's root, each holding named values
// that are either a text or a signed 32-bit integer. Several processes may write and delete
// values in one key at the same time: every write replaces a value whole, so a reader sees the
// old value or the new one, never a part.
//
// Key paths are split at '\' (a leading '\' changes nothing: every path starts at the user's
// root). Key and value names must not be empty, "." or "..", nor hold '/' or NUL, nor start with
// ".~" (the store's temporary files); names are case-sensitive, and a value cannot share its name
// with a subkey of the same key. A text value holds at most 1 MiB as UTF-8; a longer one is
// refused. Whatever else lies under a value's name (a FIFO, a device, a link, a huge file) is a
// value that cannot be fetched: it is never waited on and never read whole. Nor is a key reached
// through a link (on POSIX a symbolic link in place of a key's folder or of a parent's): such a
// key neither opens nor is created or deleted, so nothing is read, written or removed where the
// link points. Nothing here throws; failures come back as results.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class ValueType { String, Integer };

enum class StoreError {
    Missing,     // no such value
    WrongType,   // the value holds the other type
    Unreadable,  // the value's data cannot be fetched (damaged, or a number out of range)
    InvalidName, // a name the store refuses
    Failed,      // the system refused (permissions, disk full, ...)
};

template <typename T>
class StoreResult {
public:
    StoreResult(T value) : m_value(std::move(value)) {}
    StoreResult(StoreError error) : m_error(error) {}
    bool ok() const { return m_value.has_value(); }
    const T &value() const { return *m_value; }
    StoreError error() const { return m_error; }

private:
    std::optional<T> m_value;
    StoreError m_error = StoreError::Failed;
};

class StoreKey;

// The tree of one user. forCurrentUser() is the real one; a root folder (POSIX) or base key
// (Windows) can be given for tests.
class UserStore {
public:
    static UserStore forCurrentUser();
    explicit UserStore(std::u16string root);

    // Opens a key; with create, missing keys on the path are created. nullptr when it is
    // missing (without create), a name is refused, or the system refuses.
    std::unique_ptr<StoreKey> openKey(std::u16string_view path, bool create) const;

    // Deletes a key, but only while it holds no values and no subkeys.
    bool deleteKey(std::u16string_view path) const;

    const std::u16string &root() const { return m_root; }

private:
    std::u16string m_root;
};

// An open key; closed when destroyed.
class StoreKey {
public:
    virtual ~StoreKey() = default;

    virtual bool valueExists(std::u16string_view name) const = 0;
    virtual StoreResult<ValueType> valueType(std::u16string_view name) const = 0;
    virtual StoreResult<std::u16string> readString(std::u16string_view name) const = 0;
    virtual StoreResult<std::int32_t> readInteger(std::u16string_view name) const = 0;
    virtual bool writeString(std::u16string_view name, std::u16string_view value) = 0;
    virtual bool writeInteger(std::u16string_view name, std::int32_t value) = 0;
    virtual bool deleteValue(std::u16string_view name) = 0;
    // The names of the key's values (not its subkeys), in no particular order.
    virtual std::vector<std::u16string> valueNames() const = 0;
};

} // namespace platform
