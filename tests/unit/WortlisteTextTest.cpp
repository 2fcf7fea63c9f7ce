// The text form of word lists and the lexomat-dat tool built on it.
#include "WortlisteText.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using namespace Qt::Literals::StringLiterals;
using ::testing::HasSubstr;

TEST(ParseWordListText, ReadsTitleAndEntriesSkippingBlankLines)
{
    // The input mixes a byte order mark, both kinds of line end, an empty line and one of spaces.
    // None of them may reach the title or the entries, where the tab has become a vertical tab.
    const auto list = parseWordListText("\xEF\xBB\xBFTiere\r\nHund\tBellt\r\n\n  \nKatze\tMiaut, schnurrt\n"_ba);
    ASSERT_TRUE(list.ok()) << qPrintable(list.error);
    EXPECT_EQ(list.value.title, u"Tiere"_s);
    EXPECT_EQ(list.value.entries, (QStringList{u"Hund\vBellt"_s, u"Katze\vMiaut, schnurrt"_s}));
}

// Every refusal names the line it found, so the author can fix it.
TEST(ParseWordListText, RefusesBadLinesNamingThem)
{
    const struct {
        QByteArray text;
        const char *expected;
    } cases[] = {
        {"Tiere\nHund Bellt\n"_ba, "Zeile 2: kein Tabulator"},
        {"Tiere\nHund\tBellt\tlaut\n"_ba, "Zeile 2: mehr als ein Tabulator"},
        {"Tiere\nHund\tBellt\nCafé\tá la carte\n"_ba, "Zeile 3: das Zeichen „á“ (U+00E1)"},
        {"Tiere\nPanda\t熊猫\n"_ba, "Zeile 2: das Zeichen „熊“ (U+718A)"},
        {"Tiere\nLang\t"_ba + QByteArray(251, 'h') + "\n"_ba, "Zeile 2: der Eintrag ist 256 Bytes lang"},
        {"Tiere\nHund\tBel\x0blt\n"_ba, "Zeile 2: enthält das Steuerzeichen U+000B"},
        {"Tiere\nHund\tBe\xC3llt\n"_ba, "Zeile 2: kein gültiger UTF-8-Text"},
        {"  \nHund\tBellt\n"_ba, "Zeile 1: der Titel fehlt"},
        {""_ba, "Zeile 1: der Titel fehlt"},
    };
    for (const auto &c : cases) {
        const auto list = parseWordListText(c.text);
        EXPECT_THAT(list.error.toStdString(), HasSubstr(c.expected)) << c.text.toStdString();
    }
}

// The text form gives each entry one line with one tab between word and text. A tab or line break
// inside an entry, or a second separator, could not be read back as the same entry.
TEST(WordListToText, RefusesEntriesTheTextFormCannotHold)
{
    const struct {
        QString entry;
        const char *expected;
    } cases[] = {
        {u"OhneTrenner"_s, "Eintrag 2: kein Trennzeichen"},
        {u"Tab\tim\vWort"_s, "Eintrag 2: enthält das Steuerzeichen U+0009"},
        {u"Wort\vZeilen\numbruch"_s, "Eintrag 2: enthält das Steuerzeichen U+000A"},
        {u"Wort\vzwei\vTrenner"_s, "Eintrag 2: enthält das Steuerzeichen U+000B"},
    };
    // The list is filled through Add and not through the parser, which refuses such entries
    // itself. The good entry comes first, so the bad one must be reported as number 2.
    for (const auto &c : cases) {
        TDaten daten(QString(), false);
        daten.SetTitel(u"T"_s);
        daten.Add(u"gut\vok"_s);
        daten.Add(c.entry);
        EXPECT_THAT(wordListToText(daten).error.toStdString(), HasSubstr(c.expected));
    }
}

// Runs the real lexomat-dat program on files in a temporary folder. GoogleTest builds a new
// fixture object for each test, so no test sees another's files.
class LexomatDat : public ::testing::Test {
protected:
    struct Run {
        int exitCode;
        QByteArray out;
        QByteArray err;
    };

    static Run run(const QStringList &args)
    {
        QProcess process;
        // LEXOMAT_BIN_DIR must be defined as a string literal, because it is joined to the program
        // name at compile time.
        process.start(QStringLiteral(LEXOMAT_BIN_DIR "/lexomat-dat"), args);
        // Waits up to 30 seconds; a program that could not be started fails here too. EXPECT is
        // used because ASSERT cannot stand in a function that returns a value.
        EXPECT_TRUE(process.waitForFinished(30000));
        return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
    }

    // The file is closed when the function returns, so its bytes are on disk before the path is
    // handed to the tool.
    QString write(const QString &name, const QByteArray &bytes)
    {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }

    // A file that cannot be opened reads as empty, so a comparison says something only if the
    // expected bytes are not empty.
    static QByteArray read(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir dir;
};

TEST_F(LexomatDat, PackThenUnpackGivesTheTextBackAndDumpShowsTheEntries)
{
    // The umlauts and the euro sign take several bytes in UTF-8 but one in Windows-1252, so the
    // round trip tests both conversions.
    const QByteArray text = "Länder\nÖsterreich\tAlpenrepublik, Hauptstadt Wien\nBaden-Württemberg\tLand im "
                            "Südwesten, 5 € Eintritt\n"_ba;
    const QString dat = dir.filePath(u"laender.dat"_s);
    const Run packed = run({u"pack"_s, write(u"laender.txt"_s, text), dat});
    ASSERT_EQ(packed.exitCode, 0) << packed.err.toStdString();
    // The first byte is the title's length in stored bytes: 6 for Länder with ä as E4, where UTF-8
    // would need 7.
    EXPECT_EQ(read(dat).left(7), "\x06L\xE4nder"_ba) << "Windows-1252 on disk";

    const Run unpacked = run({u"unpack"_s, dat});
    EXPECT_EQ(unpacked.exitCode, 0);
    EXPECT_EQ(unpacked.out, text);

    const Run dumped = run({u"dump"_s, dat});
    EXPECT_EQ(dumped.exitCode, 0);
    EXPECT_EQ(dumped.out, "{\"entries\":[\"Österreich\\u000bAlpenrepublik, Hauptstadt Wien\",\"Baden-Württemberg"
                          "\\u000bLand im Südwesten, 5 € Eintritt\"],\"error\":false,\"title\":\"Länder\"}\n"_ba);
}

TEST_F(LexomatDat, DumpReportsAShortRecordAsError)
{
    // The entry's length byte says 9 but two bytes follow. What is there is still listed, and the
    // damage shows in the error field, not in the exit code. The literal is split because a and b
    // would otherwise be read as part of the hex escape.
    const Run dumped = run({u"dump"_s, write(u"kurz.dat"_s, "\x01T\x09" "ab"_ba)});
    EXPECT_EQ(dumped.exitCode, 0);
    EXPECT_EQ(dumped.out, "{\"entries\":[\"ab\"],\"error\":true,\"title\":\"T\"}\n"_ba);
}

// A refused list writes nothing: an existing output stays byte for byte.
TEST_F(LexomatDat, PackErrorNamesTheLineAndKeepsTheOldOutput)
{
    const QByteArray old = "\x03" "Alt"_ba;
    const QString dat = write(u"alt.dat"_s, old);
    // The bad line comes after a good one, so a tool that wrote while still reading would already
    // have replaced the old file.
    const Run packed = run({u"pack"_s, write(u"liste.txt"_s, "Neu\nGut\tok\nSchlecht ohne Tab\n"_ba), dat});
    EXPECT_EQ(packed.exitCode, 1);
    EXPECT_THAT(packed.err.toStdString(), HasSubstr("Zeile 3: kein Tabulator"));
    EXPECT_EQ(read(dat), old);
}

// Exit code 1 means that the input was refused, 2 that the command line was wrong.
TEST_F(LexomatDat, UnreadableInputsFailWithAMessage)
{
    const Run missing = run({u"dump"_s, dir.filePath(u"fehlt.dat"_s)});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_THAT(missing.err.toStdString(), HasSubstr("Datei nicht gefunden"));

    // The record is complete, title T and the four bytes of ohne, but without a separator there is
    // no place for the tab, so unpack has to refuse it.
    const Run unpackBad = run({u"unpack"_s, write(u"x.dat"_s, "\x01T\x04ohne"_ba)});
    EXPECT_EQ(unpackBad.exitCode, 1);
    EXPECT_THAT(unpackBad.err.toStdString(), HasSubstr("Eintrag 1: kein Trennzeichen"));

    const Run usage = run({u"pack"_s});
    EXPECT_EQ(usage.exitCode, 2);
    EXPECT_THAT(usage.err.toStdString(), HasSubstr("lexomat-dat pack LISTE.txt AUS.dat"));
}

} // namespace
