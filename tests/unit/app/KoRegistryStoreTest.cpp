// Reading the hand-off key over every store backend: a request value that cannot be read as text
// is taken out as no request, and never keeps the other requests of the key from being read.
#include "KoRegistry.h"
#include "StoreFixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace KoRegistry;

struct RequestName {
    std::u16string_view name;
    QString TRegistrySettings::*field;
};

constexpr RequestName kRequests[] = {
    {ProgramParameters, &TRegistrySettings::Parameters},
    {ProgramSetFocus, &TRegistrySettings::SetFocus},
    {ProgramClose, &TRegistrySettings::Close},
};

class KoRegistryStore : public testing::Test {
protected:
    // In a fresh store, puts a bad value under `bad`'s name and a request under each other name,
    // reads the key once, and checks that the other requests came out and the key is gone.
    // `plantBad` plants in `root` and gives a description of what it planted, or nothing when it
    // could not plant it here.
    static void expectReadPast(const RequestName &bad,
                               const std::function<std::optional<std::string>(const storetest::StoreRoot &)> &plantBad)
    {
        const storetest::StoreRoot root;
        const platform::UserStore store = root.store();
        const auto key = store.openKey(Schluessel, true);
        ASSERT_NE(key, nullptr);
        const std::optional<std::string> what = plantBad(root);
        if (!what)
            return;
        SCOPED_TRACE(*what + " as " + std::string(bad.name.begin(), bad.name.end()));
        TRegistrySettings expected;
        for (const RequestName &request : kRequests) {
            if (request.name == bad.name)
                continue;
            ASSERT_TRUE(key->writeString(request.name, u"1"));
            expected.*request.field = QStringLiteral("1");
        }

        TRegistrySettings read;
        EXPECT_TRUE(ReadRegistrySettings(store, Schluessel, read));
        EXPECT_EQ(read.Parameters, expected.Parameters);
        EXPECT_EQ(read.SetFocus, expected.SetFocus);
        EXPECT_EQ(read.Close, expected.Close);
        EXPECT_EQ(store.openKey(Schluessel, false), nullptr) << "the key is left behind";
        // Whatever was left over would still be there for the next read.
        EXPECT_FALSE(ReadRegistrySettings(store, Schluessel, read));
    }
};

// Every damaged kind the backend knows, under each of the three request names.
TEST_F(KoRegistryStore, ADamagedRequestValueIsTakenOutAndTheOthersAreRead)
{
    const std::size_t kinds = storetest::StoreRoot().damagedKinds();
    ASSERT_GT(kinds, 0u);
    for (std::size_t kind = 0; kind < kinds; ++kind) {
        for (const RequestName &bad : kRequests) {
            expectReadPast(bad, [&](const storetest::StoreRoot &root) -> std::optional<std::string> {
                const std::optional<storetest::DamagedValue> planted =
                    root.plantDamagedValue(Schluessel, kind, bad.name);
                return planted ? std::optional(planted->what) : std::nullopt;
            });
        }
    }
}

// A number where a text belongs is no request either.
TEST_F(KoRegistryStore, ANumberInPlaceOfARequestIsTakenOutAndTheOthersAreRead)
{
    for (const RequestName &bad : kRequests) {
        expectReadPast(bad, [&](const storetest::StoreRoot &root) -> std::optional<std::string> {
            const auto key = root.store().openKey(Schluessel, false);
            if (!key || !key->writeInteger(bad.name, 1)) {
                ADD_FAILURE() << "the number could not be written";
                return std::nullopt;
            }
            return "a number";
        });
    }
}

} // namespace
