// The store's value parsing: whatever a value's file holds, reading it neither crashes nor trips a
// sanitizer; its type and both reads agree; and a value that reads writes back and reads the same.
#include "FuzzCheck.h"
#include "store.h"

#include <cstddef>
#include <cstdint>

namespace {

constexpr std::u16string_view kKey = u"Software\\Lexomat";

platform::StoreKey &key()
{
    // Both statics outlive the single call, so one open key serves every input. The store comes
    // first because the key is opened from it; at exit they go in reverse order, the key before
    // its store.
    static const platform::UserStore store(fuzz::scratchPath(QStringLiteral("store")).toStdU16String());
    static const std::unique_ptr<platform::StoreKey> key = store.openKey(kKey, true);
    FUZZ_REQUIRE(key != nullptr);
    return *key;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // Must come before the write below: QFile creates a file but no folders, so
    // store/Software/Lexomat has to exist by then.
    platform::StoreKey &schluessel = key();
    // Written past the store's own write functions, so the raw input bytes are what the reads have
    // to parse.
    fuzz::writeWhole(fuzz::scratchPath(QStringLiteral("store/Software/Lexomat/Wert")),
                     reinterpret_cast<const char *>(data), size);

    FUZZ_REQUIRE(schluessel.valueExists(u"Wert"));
    const auto typ = schluessel.valueType(u"Wert");
    const auto text = schluessel.readString(u"Wert");
    const auto zahl = schluessel.readInteger(u"Wert");
    using platform::StoreError;
    using platform::ValueType;
    // Without a readable type neither read may succeed or give a different reason.
    if (!typ.ok()) {
        FUZZ_REQUIRE(typ.error() == StoreError::Unreadable);
        FUZZ_REQUIRE(!text.ok() && text.error() == StoreError::Unreadable);
        FUZZ_REQUIRE(!zahl.ok() && zahl.error() == StoreError::Unreadable);
        return 0;
    }
    if (typ.value() == ValueType::String) {
        FUZZ_REQUIRE(!zahl.ok() && zahl.error() == StoreError::WrongType);
        if (text.ok()) {
            FUZZ_REQUIRE(schluessel.writeString(u"Kopie", text.value()));
            const auto kopie = schluessel.readString(u"Kopie");
            FUZZ_REQUIRE(kopie.ok() && kopie.value() == text.value());
        } else {
            // A readable type does not promise readable content, but Unreadable is then the one
            // error allowed; WrongType would contradict valueType.
            FUZZ_REQUIRE(text.error() == StoreError::Unreadable);
        }
    } else {
        // Every type other than String is held to the integer rules here, so a further ValueType
        // would need its own branch.
        FUZZ_REQUIRE(!text.ok() && text.error() == StoreError::WrongType);
        if (zahl.ok()) {
            FUZZ_REQUIRE(schluessel.writeInteger(u"Kopie", zahl.value()));
            const auto kopie = schluessel.readInteger(u"Kopie");
            FUZZ_REQUIRE(kopie.ok() && kopie.value() == zahl.value());
        } else {
            FUZZ_REQUIRE(zahl.error() == StoreError::Unreadable);
        }
    }
    return 0;
}
