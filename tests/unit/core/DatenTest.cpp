// TDaten: reading word data files byte by byte as the format defines.
#include "DatenFixture.h"

#include "filename.h"

#include <QDir>

#include <gmock/gmock.h>

namespace {

using ::testing::ElementsAreArray;

struct LeseFall {
    const char *name;
    QByteArray bytes;
    QString titel;
    QStringList eintraege;
    bool fehler;
};

class DatenLesen : public DatenFixture, public ::testing::WithParamInterface<LeseFall> {};

// Each fixture is the whole file; the expected title, entries and error state follow the format.
TEST_P(DatenLesen, ReadsTitleEntriesAndErrorAsTheFormatSays)
{
    const LeseFall &fall = GetParam();
    TDaten daten(schreibe(fall.bytes), true);
    EXPECT_EQ(daten.Titel(), fall.titel);
    EXPECT_THAT(daten.Daten(), ElementsAreArray(fall.eintraege));
    EXPECT_EQ(daten.IsError(), fall.fehler);
    EXPECT_TRUE(daten.IsOpen());
}

using namespace Qt::Literals::StringLiterals;

INSTANTIATE_TEST_SUITE_P(
    Bytes, DatenLesen,
    ::testing::Values(
        LeseFall{"empty_file", {}, {}, {}, false},
        LeseFall{"title_only", "\x05Tiere"_ba, u"Tiere"_s, {}, false},
        LeseFall{"empty_records_before_title", "\x00\x00\x05Tiere\x07Hund\x0b" "ab"_ba, u"Tiere"_s,
                 {u"Hund\vab"_s}, false},
        LeseFall{"empty_entry", "\x01T\x00\x02xy"_ba, u"T"_s, {QString(), u"xy"_s}, false},
        LeseFall{"zero_byte_ends_text_not_record", "\x01T\x05" "ab\x00" "cd\x02xy"_ba, u"T"_s,
                 {u"ab"_s, u"xy"_s}, false},
        LeseFall{"length_byte_without_text", "\x01T\x05"_ba, u"T"_s, {QString()}, true},
        LeseFall{"length_byte_before_any_title", "\x05"_ba, {}, {}, true},
        LeseFall{"record_cut_short", "\x01T\x0a" "abcd"_ba, u"T"_s, {u"abcd"_s}, true},
        LeseFall{"dos_umlauts_and_windows_1252", "\x01T\x07\x8E\x99\x9A\x84\x94\x81\xE1\x02\x80\xE4"_ba, u"T"_s,
                 {u"ÄÖÜäöüß"_s, u"€ä"_s}, false},
        LeseFall{"repair_applies_to_the_title", "\x04Gr\x94\xE1"_ba, u"Größ"_s, {}, false}),
    [](const auto &info) { return std::string(info.param.name); });

// The word is what stands before the first separator, the hint what follows it; an entry without
// one is all hint, up to the 255 bytes of a record.
TEST_F(DatenFixture, DatenStrSplitsAtTheFirstSeparator)
{
    TDaten daten(schreibe("\x01T\x0aHund\x0b" "Bellt\x0bOhneTrenner\x05" "A\x0b" "B\x0b" "C\xff"_ba +
                              QByteArray(255, 'x')),
                 true);
    const struct {
        int nr;
        bool wort;
        QString erwartet;
    } faelle[] = {
        {0, true, u"Hund"_s},        {0, false, u"Bellt"_s},
        {1, true, QString()},        {1, false, u"OhneTrenner"_s},
        {2, true, u"A"_s},           {2, false, u"B\vC"_s},
        {3, true, QString()},        {3, false, QString(255, u'x')},
        {-1, true, QString()},       {-1, false, QString()},
        {4, true, QString()},        {4, false, QString()},
    };
    for (const auto &f : faelle)
        EXPECT_EQ(daten.DatenStr(f.nr, f.wort), f.erwartet) << f.nr << (f.wort ? " word" : " hint");
}

// Entries read from a file are found by number across many records of every length (empty ones,
// ones cut at a zero byte, ones that the blocks of the read cut in two).
TEST_F(DatenFixture, EveryEntryOfALongListIsFoundByItsNumber)
{
    QByteArray bytes = "\x01T"_ba;
    QStringList erwartet;
    for (int i = 0; i < 100 * TDaten::Sprungweite + 3; ++i) {
        const QByteArray wort = QByteArray(i % 7, 'a' + char(i % 26));
        const QByteArray hinweis = QByteArray::number(i) + QByteArray(i * 37 % 240, 'h');
        QByteArray satz = wort + '\x0b' + hinweis + (i % 5 == 0 ? "\0Rest"_ba : QByteArray());
        if (i % 9 == 4)
            satz.clear();
        bytes += char(satz.size()) + satz;
        erwartet << (satz.isEmpty() ? QString() : QString::fromLatin1(wort + '\x0b' + hinweis));
    }
    TDaten daten(schreibe(bytes), true);

    ASSERT_EQ(daten.Count(), erwartet.size());
    for (int i = erwartet.size() - 1; i >= 0; --i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(daten.Eintrag(i), erwartet[i]);
        EXPECT_EQ(daten.DatenStr(i, false), erwartet[i].section(u'\v', 1));
    }
    EXPECT_EQ(daten.Daten(), erwartet);
    EXPECT_FALSE(daten.IsError());
}

// For a listing only the title is read: from the first bytes, from behind many empty records, or
// from a file too large to load; a file without a title reads as one that is cut short.
TEST_F(DatenFixture, TitleAloneIsReadAsFarAsItLies)
{
    QFile gross(schreibe("\x05Tiere\x03" "a\x0b" "b"_ba, u"gross.dat"_s));
    ASSERT_TRUE(gross.resize(TDaten::MaxDateiBytes + 1)); // sparse
    const struct {
        const char *name;
        QByteArray bytes;
        QString titel;
        bool fehler;
    } faelle[] = {
        {"title_first", "\x05Tiere\x03" "a\x0b" "b"_ba, u"Tiere"_s, false},
        {"after_empty_records", QByteArray(10000, '\0') + "\x04Obst\x03" "a\x0b" "b"_ba, u"Obst"_s, false},
        {"cut_title", "\x00\x09" "Ber"_ba, u"Ber"_s, true},
        {"no_title", QByteArray(3, '\0'), QString(), false},
    };
    TDaten daten(QString(), false);
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.name);
        daten.TitelEinlesen(schreibe(f.bytes, QString::fromLatin1(f.name) + u".dat"_s));
        EXPECT_EQ(daten.Titel(), f.titel);
        EXPECT_EQ(daten.Count(), 0);
        EXPECT_EQ(daten.IsError(), f.fehler);
        EXPECT_TRUE(daten.IsOpen());
    }
    daten.TitelEinlesen(gross.fileName());
    EXPECT_EQ(daten.Titel(), u"Tiere"_s);
    EXPECT_FALSE(daten.IsError());
    daten.TitelEinlesen(pfad(u"fehlt.dat"_s));
    EXPECT_TRUE(daten.Titel().isEmpty());
    EXPECT_FALSE(daten.IsOpen());
}

TEST_F(DatenFixture, MissingFileOrFolderReadsAsEmptyNotOpenAndWithoutError)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir(u"ordner.dat"_s));
    for (const QString &name : {u"fehlt.dat"_s, u"ordner.dat"_s}) {
        TDaten daten(pfad(name), true);
        EXPECT_TRUE(daten.Titel().isEmpty());
        EXPECT_EQ(daten.Count(), 0);
        EXPECT_FALSE(daten.IsOpen());
        EXPECT_FALSE(daten.IsError());
    }
}

// Reloading starts afresh: the error of an earlier read does not stick.
TEST_F(DatenFixture, SettingFileNameReadsTheNewFile)
{
    TDaten daten(schreibe("\x01T\x0a" "ab"_ba, u"kaputt.dat"_s), true);
    EXPECT_TRUE(daten.IsError());
    daten.SetFileName(schreibe("\x03Gut\x03" "a\x0b" "b"_ba, u"gut.dat"_s));
    EXPECT_EQ(daten.Titel(), u"Gut"_s);
    EXPECT_EQ(daten.DatenStr(0, true), u"a"_s);
    EXPECT_FALSE(daten.IsError());
}

TEST_F(DatenFixture, TwoDataSetsReadTheSameFileAtOnce)
{
    const QString datei = schreibe("\x05Tiere\x03" "a\x0b" "b"_ba);
    TDaten spiel(datei, true);
    TDaten waehler(datei, true);
    EXPECT_TRUE(spiel.IsOpen());
    EXPECT_TRUE(waehler.IsOpen());
    EXPECT_EQ(waehler.Titel(), spiel.Titel());
    spiel.Close();
    EXPECT_FALSE(spiel.IsOpen());
    EXPECT_EQ(spiel.Count(), 1);
}

// Names longer than the system's file calls take fail with I/O error 3, before anything loaded is
// cleared.
TEST_F(DatenFixture, OverlongFileNameRaisesIoError3AndKeepsTheLoadedList)
{
    const QString zuLang = u"/"_s + QString(qsizetype(platform::maxFileName), u'n');
    try {
        TDaten daten(zuLang, true);
        FAIL() << "no error raised";
    } catch (const EInOutError &error) {
        EXPECT_EQ(error.ErrorCode(), 3);
        EXPECT_STREQ(error.what(), "E/A-Fehler 3");
    }

    TDaten daten(schreibe("\x05Tiere\x03" "a\x0b" "b"_ba), true);
    EXPECT_THROW(daten.SetFileName(zuLang), EInOutError);
    EXPECT_EQ(daten.Titel(), u"Tiere"_s);
    EXPECT_EQ(daten.Count(), 1);
}

TEST_F(DatenFixture, ClearEmptiesTitleAndEntriesButKeepsFileAndErrorFlag)
{
    TDaten daten(schreibe("\x01T\x05" "ab"_ba), true);
    daten.Clear();
    EXPECT_TRUE(daten.Titel().isEmpty());
    EXPECT_EQ(daten.Count(), 0);
    EXPECT_TRUE(daten.IsOpen());
    EXPECT_TRUE(daten.IsError());
}

} // namespace
