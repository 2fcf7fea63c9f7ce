// Loading and saving the player's font and background settings through the per-user store.
#include "Einstellungen.h"

#include "store.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace {

using namespace Qt::Literals::StringLiterals;

// Runs loading and saving against a real store kept in a temporary directory, which is new for
// each test, so no test sees another's values. A test writes raw values into the key, or saves a
// font, then loads and compares the font and the returned background number. Inside the fixture
// its own name hides the namespace under test, so calls into that namespace start with "::". Where
// a value has the wrong type, ERegistryException is the expected result.
class Einstellungen : public ::testing::Test {
protected:
    std::unique_ptr<platform::StoreKey> schluessel()
    {
        return store.openKey(::Einstellungen::Schluessel, true);
    }

    QTemporaryDir dir;
    // Declared after dir, whose path it needs when it is built; being destroyed first, it is gone
    // before the directory is removed.
    platform::UserStore store{dir.path().toStdU16String()};
};

// A fresh start reads nothing and gets the defaults.
TEST_F(Einstellungen, MissingValuesGiveTheDefaults)
{
    auto key = schluessel();
    ASSERT_TRUE(key);
    // A new TSchrift is named Courier New, so the Arial below shows that loading replaces the name
    // even when nothing is stored.
    TSchrift font;
    const int nr = ::Einstellungen::Laden(*key, font);
    EXPECT_EQ(font.Name, u"Arial"_s);
    EXPECT_EQ(font.SizeInPoints(), 14);
    EXPECT_EQ(font.Color, clWindowText);
    EXPECT_EQ(font.CharSet, 0);
    EXPECT_EQ(font.Style, 0);
    EXPECT_EQ(nr, 1);
    EXPECT_TRUE(key->valueNames().empty()) << "loading writes nothing";
}

// Each row: what is stored, and what the font then holds.
TEST_F(Einstellungen, StoredValuesAreReadAsTheyMean)
{
    // 418 is 256 + 162, so its low 8 bits give charset 162. In the style, 1 is italic, 2 bold, 4
    // underline and 8 strike-out, hence 12 is the last two together. A style of -1 is not cut down
    // to these four bits, which would switch on all of them: it gives none, as 16 does.
    const struct {
        const char *was;
        // Writes one value into an empty key; the other settings then load as their defaults.
        std::function<void(platform::StoreKey &)> speichern;
        std::function<void(const TSchrift &, int)> pruefen;
    } faelle[] = {
        {"empty name is Arial", [](auto &k) { k.writeString(u"FontName", u""); },
         [](const TSchrift &f, int) { EXPECT_EQ(f.Name, u"Arial"_s); }},
        {"a name", [](auto &k) { k.writeString(u"FontName", u"DejaVu Sans"); },
         [](const TSchrift &f, int) { EXPECT_EQ(f.Name, u"DejaVu Sans"_s); }},
        {"size", [](auto &k) { k.writeInteger(u"FontSize", 22); },
         [](const TSchrift &f, int) { EXPECT_EQ(f.SizeInPoints(), 22); }},
        {"style 1 italic", [](auto &k) { k.writeInteger(u"FontStyle", 1); },
         [](const TSchrift &f, int) { EXPECT_EQ(f.Style, fsItalic); }},
        {"style 2 bold", [](auto &k) { k.writeInteger(u"FontStyle", 2); },
         [](const TSchrift &f, int) { EXPECT_EQ(f.Style, fsBold); }},
        {"style 3", [](auto &k) { k.writeInteger(u"FontStyle", 3); },
         [](const TSchrift &f, int) { EXPECT_EQ(f.Style, fsBold | fsItalic); }},
        {"style 12", [](auto &k) { k.writeInteger(u"FontStyle", 12); },
         [](const TSchrift &f, int) { EXPECT_EQ(f.Style, fsUnderline | fsStrikeOut); }},
        {"style 16 is none", [](auto &k) { k.writeInteger(u"FontStyle", 16); },
         [](const TSchrift &f, int) { EXPECT_EQ(f.Style, 0); }},
        {"style -1 is none", [](auto &k) { k.writeInteger(u"FontStyle", -1); },
         [](const TSchrift &f, int) { EXPECT_EQ(f.Style, 0); }},
        {"charset low 8 bits", [](auto &k) { k.writeInteger(u"FontCharSet", 418); },
         [](const TSchrift &f, int) { EXPECT_EQ(f.CharSet, 162); }},
        {"system colour", [](auto &k) { k.writeInteger(u"FontColor", std::int32_t(0xFF000008)); },
         [](const TSchrift &f, int) { EXPECT_EQ(f.Color, clWindowText); }},
        {"plain red", [](auto &k) { k.writeInteger(u"FontColor", 0x000000FF); },
         [](const TSchrift &f, int) { EXPECT_EQ(f.Color, 0x000000FFu); }},
        {"background number as stored", [](auto &k) { k.writeInteger(u"HintColor", 19); },
         [](const TSchrift &, int nr) { EXPECT_EQ(HintergrundNrGueltig(nr), 0); }},
    };
    for (const auto &fall : faelle) {
        // A store of its own for each row keeps the value of one row from reaching the next.
        QTemporaryDir eigen;
        platform::UserStore s(eigen.path().toStdU16String());
        auto key = s.openKey(::Einstellungen::Schluessel, true);
        ASSERT_TRUE(key);
        fall.speichern(*key);
        TSchrift font;
        const int nr = ::Einstellungen::Laden(*key, font);
        SCOPED_TRACE(fall.was);
        fall.pruefen(font, nr);
    }
}

// A value of the wrong type stops the load there with the message naming it; earlier values stay.
TEST_F(Einstellungen, WrongTypeStopsTheLoadAtThatValue)
{
    auto key = schluessel();
    key->writeString(u"FontName", u"Liberation Serif");
    key->writeInteger(u"FontSize", 20);
    key->writeString(u"FontColor", u"rot");
    // This number is valid but does not come back, as the exception leaves Laden without a return
    // value.
    key->writeInteger(u"HintColor", 5);
    TSchrift font;
    try {
        ::Einstellungen::Laden(*key, font);
        FAIL() << "no error raised";
    } catch (const ERegistryException &error) {
        EXPECT_STREQ(error.what(), "Ungültiger Datentyp für 'FontColor'");
    }
    // Name and size were read before the colour, so they are already in the font when the load
    // stops.
    EXPECT_EQ(font.Name, u"Liberation Serif"_s);
    EXPECT_EQ(font.SizeInPoints(), 20);
    EXPECT_EQ(font.Color, clWindowText) << "the starting value stays";

    key->writeInteger(u"FontName", 3);
    EXPECT_THROW(::Einstellungen::Laden(*key, font), ERegistryException);
}

TEST_F(Einstellungen, SavedSettingsLoadBack)
{
    TSchrift font;
    // The font differs from the loading defaults in each setting, so a value lost on the way would
    // show up in the comparison.
    font.Name = u"Liberation Mono"_s;
    font.SetSize(18);
    font.Color = 0x00008000;
    font.CharSet = 162;
    font.Style = fsBold | fsUnderline;
    auto key = schluessel();
    ::Einstellungen::Speichern(*key, 12, font);
    EXPECT_EQ(key->readInteger(u"FontStyle").value(), 6) << "bold + underline";
    EXPECT_EQ(key->readInteger(u"HintColor").value(), 12);

    TSchrift gelesen;
    EXPECT_EQ(::Einstellungen::Laden(*key, gelesen), 12);
    EXPECT_EQ(gelesen, font);
}

// A stored size of 0 or below is no size: it reads as the default 14 points, and what is saved
// then reads back as the same font.
TEST_F(Einstellungen, SizeOfZeroOrBelowReadsAsFourteenAndSavesAsThat)
{
    // The smallest 32-bit number has no positive counterpart, so merely changing its sign would
    // overflow.
    for (const std::int32_t gespeichert : {0, -1, -14, std::numeric_limits<std::int32_t>::min()}) {
        SCOPED_TRACE(gespeichert);
        auto key = schluessel();
        key->writeInteger(u"FontSize", gespeichert);
        TSchrift font;
        const int nr = ::Einstellungen::Laden(*key, font);
        EXPECT_EQ(font.SizeInPoints(), 14);
        EXPECT_EQ(font.Size, 14) << "drawn at 14 points, not by a pixel height of 0";

        ::Einstellungen::Speichern(*key, nr, font);
        // The save writes the corrected size over the stored one, so the next load starts from 14.
        EXPECT_EQ(key->readInteger(u"FontSize").value(), 14);
        TSchrift wieder;
        ::Einstellungen::Laden(*key, wieder);
        EXPECT_EQ(wieder, font);
    }
}

// The starting font is given by its pixel height; it saves as 14 points.
TEST_F(Einstellungen, StartingFontSavesAsFourteenPoints)
{
    // Saved without loading first, so the font still has its starting name and not the Arial that
    // loading gives for a missing one.
    auto key = schluessel();
    ::Einstellungen::Speichern(*key, 1, TSchrift());
    EXPECT_EQ(key->readInteger(u"FontSize").value(), 14);
    EXPECT_EQ(key->readString(u"FontName").value(), u"Courier New");
}

} // namespace
