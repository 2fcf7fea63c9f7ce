// The per-user store's contract through the public interface of store.h only, so that every
// backend runs the same tests; StoreFixture.h supplies the backend's fresh root.
#include "StoreFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <memory>

namespace {

using platform::StoreError;
using platform::ValueType;
using storetest::Number;
using storetest::outcome;
using storetest::Text;
using storetest::Type;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

constexpr std::u16string_view kKey = u"Software\\Lexomat";

class StoreContract : public ::testing::Test {
protected:
    std::unique_ptr<platform::StoreKey> createKey(std::u16string_view path = kKey) const
    {
        return store.openKey(path, true);
    }

    storetest::StoreRoot root;
    platform::UserStore store = root.store();
};

// Without create only existing keys open; with create every missing key on the path is made.
TEST_F(StoreContract, OpensExistingKeysAndCreatesMissingOnesOnRequest)
{
    EXPECT_EQ(store.openKey(kKey, false), nullptr);
    EXPECT_EQ(store.openKey(u"Software", false), nullptr) << "a failed open creates nothing";
    ASSERT_NE(createKey(), nullptr);
    EXPECT_NE(store.openKey(u"Software", false), nullptr) << "the missing parent was made";
    EXPECT_NE(store.openKey(kKey, false), nullptr);
    EXPECT_NE(store.openKey(kKey, true), nullptr) << "create opens a key that exists";
    EXPECT_EQ(store.openKey(u"Software\\Lexomat\\Neu", false), nullptr);
}

// A leading '\' changes nothing: "\\Software\\Lexomat" and "Software\\Lexomat" are one key.
TEST_F(StoreContract, LeadingBackslashNamesTheSameKey)
{
    const auto withSlash = store.openKey(u"\\Software\\Lexomat", true);
    ASSERT_NE(withSlash, nullptr);
    const auto without = store.openKey(kKey, false);
    ASSERT_NE(without, nullptr);
    ASSERT_TRUE(withSlash->writeString(u"Wer", u"beide"));
    EXPECT_EQ(outcome(without->readString(u"Wer")), Text(u"beide"));
    ASSERT_TRUE(without->deleteValue(u"Wer"));
    EXPECT_FALSE(withSlash->valueExists(u"Wer"));
    EXPECT_TRUE(store.deleteKey(u"\\Software\\Lexomat"));
    EXPECT_EQ(store.openKey(kKey, false), nullptr);
}

// A text comes back exactly as written: empty, umlauts, line breaks, beyond the BMP, long.
TEST_F(StoreContract, TextsComeBackExactly)
{
    std::u16string lang;
    while (lang.size() < 200000)
        lang += u"Eichhörnchen, Größe ÄÖÜ äöü ß € ";
    const struct {
        const char16_t *name;
        std::u16string text;
    } cases[] = {
        {u"Leer", u""},
        {u"Schrift", u"Courier New"},
        {u"Umlaute", u"Größe: ÄÖÜ äöü ß €"},
        {u"EndetMitUmlaut", u"Bär"},
        {u"Zeilen", u"zwei\nZeilen\r\n"},
        {u"Smiley", u"Wort \U0001F600"},
        {u"Lang", lang},
        {u"Größe", u"ein Name mit Umlaut"},
    };
    const auto key = createKey();
    ASSERT_NE(key, nullptr);
    for (const auto &c : cases)
        EXPECT_TRUE(key->writeString(c.name, c.text)) << ::testing::PrintToString(std::u16string(c.name));
    const auto reopened = store.openKey(kKey, false);
    ASSERT_NE(reopened, nullptr);
    for (const auto &c : cases) {
        SCOPED_TRACE(::testing::PrintToString(std::u16string(c.name)));
        EXPECT_TRUE(reopened->valueExists(c.name));
        EXPECT_EQ(outcome(reopened->valueType(c.name)), Type(ValueType::String));
        const Text got = outcome(reopened->readString(c.name));
        if (c.text.size() > 100) // no megabyte of text in a failure message
            EXPECT_TRUE(got == Text(c.text)) << "the long text differs";
        else
            EXPECT_EQ(got, Text(c.text));
    }
}

// A text holds at most 1 MiB as UTF-8: one more byte is refused and leaves the old value.
TEST_F(StoreContract, TextsOverOneMebibyteAreRefused)
{
    const auto key = createKey();
    ASSERT_NE(key, nullptr);
    const std::u16string mebibyte(1 << 20, u'a');
    ASSERT_TRUE(key->writeString(u"Grenze", mebibyte));
    EXPECT_TRUE(outcome(key->readString(u"Grenze")) == Text(mebibyte));
    EXPECT_FALSE(key->writeString(u"Grenze", mebibyte + u'b'));
    EXPECT_FALSE(key->writeString(u"Grenze", std::u16string((1 << 19) + 1, u'ä'))) << "counted in UTF-8 bytes";
    EXPECT_TRUE(outcome(key->readString(u"Grenze")) == Text(mebibyte)) << "the old value stays";
}

// A 32-bit integer comes back exactly, at both ends of its range too.
TEST_F(StoreContract, IntegersComeBackExactly)
{
    const auto key = createKey();
    ASSERT_NE(key, nullptr);
    for (const std::int32_t n : {INT32_MIN, -1, 0, 1, 1000, INT32_MAX}) {
        SCOPED_TRACE(n);
        ASSERT_TRUE(key->writeInteger(u"Zahl", n));
        const auto reopened = store.openKey(kKey, false);
        ASSERT_NE(reopened, nullptr);
        EXPECT_EQ(outcome(reopened->valueType(u"Zahl")), Type(ValueType::Integer));
        EXPECT_EQ(outcome(reopened->readInteger(u"Zahl")), Number(n));
    }
}

// A value holds one type at a time: writing the other type replaces it, reading the other
// type fails with WrongType, and it stays one value.
TEST_F(StoreContract, OverwritingWithTheOtherTypeReplacesTheValue)
{
    const auto key = createKey();
    ASSERT_NE(key, nullptr);
    ASSERT_TRUE(key->writeString(u"Wert", u"Text"));
    EXPECT_EQ(outcome(key->readInteger(u"Wert")), Number(StoreError::WrongType));

    ASSERT_TRUE(key->writeInteger(u"Wert", 42));
    EXPECT_EQ(outcome(key->valueType(u"Wert")), Type(ValueType::Integer));
    EXPECT_EQ(outcome(key->readInteger(u"Wert")), Number(42));
    EXPECT_EQ(outcome(key->readString(u"Wert")), Text(StoreError::WrongType));

    ASSERT_TRUE(key->writeString(u"Wert", u"wieder Text"));
    EXPECT_EQ(outcome(key->valueType(u"Wert")), Type(ValueType::String));
    EXPECT_EQ(outcome(key->readString(u"Wert")), Text(u"wieder Text"));
    EXPECT_EQ(outcome(key->readInteger(u"Wert")), Number(StoreError::WrongType));
    EXPECT_THAT(key->valueNames(), UnorderedElementsAre(u"Wert"));
}

// A missing value is Missing to every read; deleting a value succeeds once and then fails.
TEST_F(StoreContract, MissingAndDeletedValues)
{
    const auto key = createKey();
    ASSERT_NE(key, nullptr);
    const auto expectMissing = [&](std::u16string_view name) {
        EXPECT_FALSE(key->valueExists(name));
        EXPECT_EQ(outcome(key->valueType(name)), Type(StoreError::Missing));
        EXPECT_EQ(outcome(key->readString(name)), Text(StoreError::Missing));
        EXPECT_EQ(outcome(key->readInteger(name)), Number(StoreError::Missing));
    };
    expectMissing(u"Nie");
    EXPECT_FALSE(key->deleteValue(u"Nie"));

    ASSERT_TRUE(key->writeInteger(u"Weg", 7));
    ASSERT_TRUE(key->writeString(u"Bleibt", u"ja"));
    EXPECT_TRUE(key->valueExists(u"Weg"));
    EXPECT_TRUE(key->deleteValue(u"Weg"));
    EXPECT_FALSE(key->deleteValue(u"Weg"));
    expectMissing(u"Weg");
    EXPECT_EQ(outcome(key->readString(u"Bleibt")), Text(u"ja")) << "only the named value goes";
}

// valueNames lists exactly the key's values: not its subkeys, not values of subkeys. A subkey's
// name is no value to any call either: it reads as Missing and deleteValue leaves the subkey.
TEST_F(StoreContract, ValueNamesListOnlyTheKeysValues)
{
    const auto key = createKey();
    ASSERT_NE(key, nullptr);
    EXPECT_THAT(key->valueNames(), IsEmpty());
    ASSERT_TRUE(key->writeString(u"FontName", u"Arial"));
    ASSERT_TRUE(key->writeInteger(u"FontSize", 12));
    ASSERT_TRUE(key->writeString(u"Größe", u"x"));
    const auto sub = createKey(u"Software\\Lexomat\\Sub");
    ASSERT_NE(sub, nullptr);
    ASSERT_TRUE(sub->writeInteger(u"Tief", 1));

    EXPECT_THAT(key->valueNames(), UnorderedElementsAre(u"FontName", u"FontSize", u"Größe"));
    EXPECT_THAT(sub->valueNames(), UnorderedElementsAre(u"Tief"));
    EXPECT_FALSE(key->valueExists(u"Sub"));
    EXPECT_EQ(outcome(key->valueType(u"Sub")), Type(StoreError::Missing));
    EXPECT_EQ(outcome(key->readString(u"Sub")), Text(StoreError::Missing));
    EXPECT_EQ(outcome(key->readInteger(u"Sub")), Number(StoreError::Missing));
    EXPECT_FALSE(key->deleteValue(u"Sub"));
    EXPECT_NE(store.openKey(u"Software\\Lexomat\\Sub", false), nullptr);

    ASSERT_TRUE(key->deleteValue(u"FontSize"));
    EXPECT_THAT(key->valueNames(), UnorderedElementsAre(u"FontName", u"Größe"));
}

// A key can be deleted only while it holds no values and no subkeys; a missing key cannot.
TEST_F(StoreContract, DeletesOnlyEmptyKeys)
{
    const auto key = createKey();
    ASSERT_NE(key, nullptr);
    ASSERT_TRUE(key->writeInteger(u"Zahl", 1));
    EXPECT_FALSE(store.deleteKey(kKey)) << "it holds a value";
    EXPECT_EQ(outcome(key->readInteger(u"Zahl")), Number(1)) << "a refused delete keeps the value";

    ASSERT_TRUE(key->deleteValue(u"Zahl"));
    ASSERT_NE(createKey(u"Software\\Lexomat\\Sub"), nullptr);
    EXPECT_FALSE(store.deleteKey(kKey)) << "it holds a subkey";
    EXPECT_NE(store.openKey(u"Software\\Lexomat\\Sub", false), nullptr);

    EXPECT_TRUE(store.deleteKey(u"Software\\Lexomat\\Sub"));
    EXPECT_TRUE(store.deleteKey(kKey));
    EXPECT_EQ(store.openKey(kKey, false), nullptr);
    EXPECT_NE(store.openKey(u"Software", false), nullptr) << "the parent stays";
    EXPECT_FALSE(store.deleteKey(kKey)) << "it is gone already";
    EXPECT_FALSE(store.deleteKey(u"Nie\\Da"));
}

// Closing a key is destroying it; what was written stays, and every handle sees every write at once.
TEST_F(StoreContract, ValuesOutliveTheKeyThatWroteThem)
{
    auto first = createKey();
    ASSERT_NE(first, nullptr);
    const auto second = store.openKey(kKey, false);
    ASSERT_NE(second, nullptr);
    ASSERT_TRUE(first->writeString(u"FontName", u"Arial"));
    EXPECT_EQ(outcome(second->readString(u"FontName")), Text(u"Arial")) << "seen before closing";
    ASSERT_TRUE(first->writeInteger(u"FontSize", 10));
    first.reset();
    const auto again = store.openKey(kKey, false);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(outcome(again->readString(u"FontName")), Text(u"Arial"));
    EXPECT_EQ(outcome(again->readInteger(u"FontSize")), Number(10));
}

// A value the backend cannot read is Unreadable to the read of the type it shows (or to both
// reads when it shows none); it still exists, is listed, and can be replaced.
TEST_F(StoreContract, DamagedValuesAreUnreadableButReplaceable)
{
    const auto key = createKey();
    ASSERT_NE(key, nullptr);
    const std::vector<storetest::DamagedValue> damaged = root.plantDamagedValues(kKey);
    ASSERT_FALSE(damaged.empty());
    EXPECT_EQ(key->valueNames().size(), damaged.size());
    for (const storetest::DamagedValue &d : damaged) {
        SCOPED_TRACE(d.what);
        EXPECT_TRUE(key->valueExists(d.name));
        const Text asText = outcome(key->readString(d.name));
        const Number asNumber = outcome(key->readInteger(d.name));
        if (!d.shownType) {
            EXPECT_EQ(outcome(key->valueType(d.name)), Type(StoreError::Unreadable));
            EXPECT_EQ(asText, Text(StoreError::Unreadable));
            EXPECT_EQ(asNumber, Number(StoreError::Unreadable));
        } else if (*d.shownType == ValueType::String) {
            EXPECT_EQ(outcome(key->valueType(d.name)), Type(ValueType::String));
            EXPECT_EQ(asText, Text(StoreError::Unreadable));
            EXPECT_EQ(asNumber, Number(StoreError::WrongType));
        } else {
            EXPECT_EQ(outcome(key->valueType(d.name)), Type(ValueType::Integer));
            EXPECT_EQ(asText, Text(StoreError::WrongType));
            EXPECT_EQ(asNumber, Number(StoreError::Unreadable));
        }
        EXPECT_TRUE(key->writeInteger(d.name, 5));
        EXPECT_EQ(outcome(key->readInteger(d.name)), Number(5));
    }
}

// A refused value name reads as InvalidName, cannot be written or deleted, and leaves no trace.
TEST_F(StoreContract, RefusesBadValueNames)
{
    const auto key = createKey();
    ASSERT_NE(key, nullptr);
    ASSERT_TRUE(key->writeString(u"a", u"bleibt")); // what "a\0b" would be cut to
    const struct {
        const char *label;
        std::u16string name;
    } cases[] = {
        {"empty", u""},
        {"dot", u"."},
        {"dot_dot", u".."},
        {"slash", u"a/b"},
        {"nul", std::u16string(u"a\0b", 3)},
        {"temp_prefix", u".~x"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_FALSE(key->valueExists(c.name));
        EXPECT_EQ(outcome(key->valueType(c.name)), Type(StoreError::InvalidName));
        EXPECT_EQ(outcome(key->readString(c.name)), Text(StoreError::InvalidName));
        EXPECT_EQ(outcome(key->readInteger(c.name)), Number(StoreError::InvalidName));
        EXPECT_FALSE(key->writeString(c.name, u"x"));
        EXPECT_FALSE(key->writeInteger(c.name, 1));
        EXPECT_FALSE(key->deleteValue(c.name));
    }
    EXPECT_THAT(key->valueNames(), UnorderedElementsAre(u"a"));
    EXPECT_EQ(outcome(key->readString(u"a")), Text(u"bleibt"));
    EXPECT_TRUE(root.nothingOutsideRoot());
}

// A key path with a refused part opens nothing, creates nothing and deletes nothing; in
// particular ".." never reaches above a key or outside the root.
TEST_F(StoreContract, RefusesBadKeyPaths)
{
    ASSERT_NE(createKey(u"Software"), nullptr);
    ASSERT_NE(createKey(u"x"), nullptr); // what "Software\\..\\x" would reach
    const struct {
        const char *label;
        std::u16string path;
    } cases[] = {
        {"dot_dot_inside", u"Software\\..\\x"},
        {"dot_dot_first", u"..\\x"},
        {"dot_dot_alone", u".."},
        {"dot_dot_last", u"Software\\.."},
        {"dot", u"Software\\.\\x"},
        {"slash", u"Software/x"},
        {"nul", std::u16string(u"Software\\x\0y", 12)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(store.openKey(c.path, false), nullptr);
        EXPECT_EQ(store.openKey(c.path, true), nullptr);
        EXPECT_FALSE(store.deleteKey(c.path));
    }
    EXPECT_NE(store.openKey(u"x", false), nullptr) << "not deleted through a refused path";
    EXPECT_NE(store.openKey(u"Software", false), nullptr);
    EXPECT_EQ(store.openKey(u"Software\\x", false), nullptr);
    EXPECT_TRUE(root.nothingOutsideRoot());
}

} // namespace
