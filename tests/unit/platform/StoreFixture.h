// What the tests over the store (its contract, the hand-off key) need of a backend: a fresh, empty
// store root of their own and a way to plant values the backend cannot read. Each backend brings
// its own implementation (StoreFixturePosix.cpp: a scratch folder under the temporary folder;
// StoreFixtureWin32.cpp: a fresh key under HKEY_CURRENT_USER\Software\LexomatTest), so that the
// tests themselves speak only the public interface of store.h.
#pragma once

#include "store.h"

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace storetest {

// A value the backend cannot fully read, planted behind the store's back.
struct DamagedValue {
    std::u16string name;
    std::optional<platform::ValueType> shownType; // the type it still shows; nullopt when none
    std::string what;                             // how it is damaged, for failure messages
};

// A store root that did not exist before, removed with all it holds when destroyed.
class StoreRoot {
public:
    StoreRoot();
    ~StoreRoot();
    StoreRoot(const StoreRoot &) = delete;
    StoreRoot &operator=(const StoreRoot &) = delete;

    const std::u16string &root() const { return m_root; }
    platform::UserStore store() const { return platform::UserStore(m_root); }

    // How many kinds of damaged value the backend knows.
    std::size_t damagedKinds() const;
    // Plants the damaged value of one kind in the key (which must exist), under `name` or, when
    // that is empty, under the kind's own name; nullopt when it cannot be planted here.
    std::optional<DamagedValue> plantDamagedValue(std::u16string_view keyPath, std::size_t kind,
                                                  std::u16string_view name = {}) const;
    // Plants every kind under its own name and lists them.
    std::vector<DamagedValue> plantDamagedValues(std::u16string_view keyPath) const
    {
        std::vector<DamagedValue> values;
        for (std::size_t kind = 0; kind < damagedKinds(); ++kind) {
            if (std::optional<DamagedValue> value = plantDamagedValue(keyPath, kind))
                values.push_back(std::move(*value));
        }
        return values;
    }
    // True while nothing was created beside the root, that is: nothing reached outside it.
    bool nothingOutsideRoot() const;

private:
    std::u16string m_parent; // a scratch place of the test's own; the root lies inside it
    std::u16string m_root;
};

// A read's outcome as one comparable, printable value: the error or the value.
using Text = std::variant<platform::StoreError, std::u16string>;
using Number = std::variant<platform::StoreError, std::int32_t>;
using Type = std::variant<platform::StoreError, platform::ValueType>;

template <typename T>
std::variant<platform::StoreError, T> outcome(const platform::StoreResult<T> &result)
{
    if (result.ok())
        return result.value();
    return result.error();
}

} // namespace storetest

namespace platform {

inline void PrintTo(StoreError error, std::ostream *os)
{
    constexpr const char *names[] = {"Missing", "WrongType", "Unreadable", "InvalidName", "Failed"};
    *os << "StoreError::" << names[static_cast<int>(error)];
}

inline void PrintTo(ValueType type, std::ostream *os)
{
    *os << (type == ValueType::String ? "ValueType::String" : "ValueType::Integer");
}

} // namespace platform
