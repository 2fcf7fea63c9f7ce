// The text form of word lists and the lexomat-dat tool built on it.
#include "WortlisteText.h"

#include "DatenSchreiber.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <string_view>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

using namespace Qt::Literals::StringLiterals;
using ::testing::HasSubstr;
using ::testing::Not;

TEST(ParseWordListText, ReadsTitleAndEntriesSkippingBlankLines)
{
    // The input mixes a UTF-8 byte order mark, CRLF and LF endings, an empty line and a line of
    // two blanks. None of it may leak into the result: a mark left in place would join the title,
    // a carriage return would stick to "Bellt".
    const auto list = parseWordListText("\xEF\xBB\xBFTiere\r\nHund\tBellt\r\n\n  \nKatze\tMiaut, schnurrt\n"_ba);
    ASSERT_TRUE(list.ok()) << qPrintable(list.error);
    EXPECT_EQ(list.value.title, u"Tiere"_s);
    // The tab between word and hint becomes a vertical tab in the entry; a comma is plain hint
    // text.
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
        {"Tiere\nHund\tBellt\nCafé\tá la carte\n"_ba,
         "Zeile 3: das Zeichen „á“ (U+00E1) lässt sich in einer Datendatei nicht speichern: Lexomat liest sein "
         "Byte als „ß“"},
        {"Tiere\nA\tŽilina\n"_ba, "Zeile 2: das Zeichen „Ž“ (U+017D) lässt sich in einer Datendatei nicht "
                                      "speichern: Lexomat liest sein Byte als „Ä“"},
        {"Tiere\nHund\tBellt\n\tnur ein Hinweis\n"_ba, "Zeile 3: das Wort vor dem Tabulator fehlt"},
        {"Tiere\n\t\n"_ba, "Zeile 2: das Wort vor dem Tabulator fehlt"},
        {"Tiere\nPanda\t熊猫\n"_ba,
         "Zeile 2: das Zeichen „熊“ (U+718A) lässt sich in einer Datendatei nicht speichern: es gehört nicht zum "
         "Zeichensatz Windows-1252"},
        {"Tiere\nLang\t"_ba + QByteArray(251, 'h') + "\n"_ba, "Zeile 2: der Eintrag ist 256 Bytes lang"},
        {"Tiere\nHund\tBel\x0blt\n"_ba, "Zeile 2: enthält das Steuerzeichen U+000B"},
        {"Tiere\nHund\tBe\xC3llt\n"_ba, "Zeile 2: kein gültiger UTF-8-Text"},
        {"Tiere\nHund\tBe\x7Fllt\n"_ba, "Zeile 2: enthält das Steuerzeichen U+007F"},
        {"Tiere\nHund\tBellt\nKatze\tMiaut\n\nhund\tauch\n"_ba,
         "Zeile 5: „hund“ steht zweimal in der Liste (zuerst in Zeile 2)"},
        {QByteArray(256, 't') + "\nHund\tBellt\n"_ba, "Zeile 1: der Titel ist 256 Bytes lang, erlaubt sind höchstens 255"},
        {"  \nHund\tBellt\n"_ba, "Zeile 1: der Titel fehlt"},
        {""_ba, "Zeile 1: der Titel fehlt"},
    };
    for (const auto &c : cases) {
        const auto list = parseWordListText(c.text);
        EXPECT_THAT(list.error.toStdString(), HasSubstr(c.expected)) << c.text.toStdString();
    }
}

TEST(WordListToText, RefusesEntriesTheTextFormCannotHold)
{
    // Each bad entry is added behind a good one, so "Eintrag 2" shows that counting starts at 1.
    // With two vertical tabs the first is the separator and the second is refused as a control
    // character.
    const struct {
        QString entry;
        const char *expected;
    } cases[] = {
        {u"OhneTrenner"_s, "Eintrag 2: kein Trennzeichen"},
        {u"Tab\tim\vWort"_s, "Eintrag 2: enthält das Steuerzeichen U+0009"},
        {u"Wort\vZeilen\numbruch"_s, "Eintrag 2: enthält das Steuerzeichen U+000A"},
        {u"Wort\vzwei\vTrenner"_s, "Eintrag 2: enthält das Steuerzeichen U+000B"},
        {u"Wort\vBe\u007Fllt"_s, "Eintrag 2: enthält das Steuerzeichen U+007F"},
    };
    QTemporaryDir dir;
    for (const auto &c : cases) {
        TDatenSchreiber liste(dir.filePath(u"liste.dat"_s));
        liste.SetTitel(u"T"_s);
        liste.Add(u"gut\vok"_s);
        // The writer takes the bad entry without an error, as the check after Save confirms, so
        // the refusal has to come from wordListToText.
        liste.Add(c.entry);
        liste.Save();
        ASSERT_FALSE(liste.IsError());
        const TDaten daten(liste.FileName(), true);
        EXPECT_THAT(wordListToText(daten).error.toStdString(), HasSubstr(c.expected));
        // The list editor exports the list it holds in memory, and is refused alike.
        EXPECT_THAT(wordListToText(WordList{u"T"_s, {u"gut\vok"_s, c.entry}}).error.toStdString(), HasSubstr(c.expected));
    }
}

// A list in memory gives the text that reads back as that list.
TEST(WordListToText, AListInMemoryReadsBackAsItself)
{
    // An empty hint is allowed, unlike an empty word: "Bär\v" must keep its separator in the text,
    // or the line would be refused for lacking a tab.
    const WordList liste{u"Tiere"_s, {u"Hund\vBellt"_s, u"Bär\v"_s, u"Ähre\vAm Halm, »reif« für 5 €"_s}};
    const Checked<QByteArray> text = wordListToText(liste);
    ASSERT_TRUE(text.ok()) << qPrintable(text.error);
    const Checked<WordList> gelesen = parseWordListText(text.value);
    ASSERT_TRUE(gelesen.ok()) << qPrintable(gelesen.error);
    EXPECT_EQ(gelesen.value.title, liste.title);
    EXPECT_EQ(gelesen.value.entries, liste.entries);
}

// Runs the built tool as a separate process, so the tests judge exit code, output streams and
// files on disk. GoogleTest builds a new fixture for each test, so nothing in dir carries over to
// the next one.
class LexomatDat : public ::testing::Test {
protected:
    struct Run {
        // The tests expect 0 for success, 1 for a file or list that is refused, and 2 for a wrong
        // call; dump of a cut file still ends with 0.
        int exitCode;
        QByteArray out;
        QByteArray err;
    };

    static Run run(const QStringList &args)
    {
        QProcess process;
        process.start(QStringLiteral(LEXOMAT_BIN_DIR "/lexomat-dat"), args);
        // An ASSERT cannot stand in a function that returns a value. After a timeout the test is
        // therefore marked as failed but runs on, with an exit code that means nothing.
        EXPECT_TRUE(process.waitForFinished(30000));
        return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
    }

    QString write(const QString &name, const QByteArray &bytes)
    {
        // Opening for writing truncates, so loops can reuse one name. The local QFile is closed on
        // return, which flushes the bytes before a caller passes the path to the tool.
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }

    static QByteArray read(const QString &path)
    {
        QFile file(path);
        // A file that cannot be opened reads as empty, so a match with non-empty bytes also proves
        // that it exists.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir dir;
};

TEST_F(LexomatDat, PackThenUnpackGivesTheTextBackAndDumpShowsTheEntries)
{
    const QByteArray text = "Länder\nÖsterreich\tAlpenrepublik, Hauptstadt Wien\nBaden-Württemberg\tLand im "
                            "Südwesten, 5 € Eintritt\n"_ba;
    const QString dat = dir.filePath(u"laender.dat"_s);
    const Run packed = run({u"pack"_s, write(u"laender.txt"_s, text), dat});
    ASSERT_EQ(packed.exitCode, 0) << packed.err.toStdString();
    // Seven bytes are the length byte 6 and the six characters of "Länder". In UTF-8 the ä would
    // take two bytes and the length would be 7.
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
    // The entry's length byte promises 9 bytes but only 2 follow; they are kept and the error flag
    // is set. The literal is split because "ab" would otherwise be read as more digits of the hex
    // escape.
    const Run dumped = run({u"dump"_s, write(u"kurz.dat"_s, "\x01T\x09" "ab"_ba)});
    EXPECT_EQ(dumped.exitCode, 0);
    EXPECT_EQ(dumped.out, "{\"entries\":[\"ab\"],\"error\":true,\"title\":\"T\"}\n"_ba);
}

// A refused list writes nothing: an existing output stays byte for byte.
TEST_F(LexomatDat, PackErrorNamesTheLineAndKeepsTheOldOutput)
{
    const QByteArray old = "\x03" "Alt"_ba;
    const QString dat = write(u"alt.dat"_s, old);
    // The bad line comes last, after a valid title and entry: a tool that wrote while still
    // reading would already have destroyed the old file.
    const Run packed = run({u"pack"_s, write(u"liste.txt"_s, "Neu\nGut\tok\nSchlecht ohne Tab\n"_ba), dat});
    EXPECT_EQ(packed.exitCode, 1);
    EXPECT_THAT(packed.err.toStdString(), HasSubstr("Zeile 3: kein Tabulator"));
    EXPECT_EQ(read(dat), old);
}

TEST_F(LexomatDat, UnreadableInputsFailWithAMessage)
{
    const Run missing = run({u"dump"_s, dir.filePath(u"fehlt.dat"_s)});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_THAT(missing.err.toStdString(), HasSubstr("Datei nicht gefunden"));

    // The record is complete, 4 bytes for "ohne", but has no separator, so it cannot become a line
    // with a tab.
    const Run unpackBad = run({u"unpack"_s, write(u"x.dat"_s, "\x01T\x04ohne"_ba)});
    EXPECT_EQ(unpackBad.exitCode, 1);
    EXPECT_THAT(unpackBad.err.toStdString(), HasSubstr("Eintrag 1: kein Trennzeichen"));

    const Run usage = run({u"pack"_s});
    EXPECT_EQ(usage.exitCode, 2);
    EXPECT_THAT(usage.err.toStdString(), HasSubstr("lexomat-dat pack LISTE.txt AUS.dat"));
}

// The kind of a file (lstat, so a link is a link) and its content, to show that nothing changed.
struct Zustand {
    // 0 stands for "nothing there"; no real file type has that value.
    mode_t art = 0;
    QByteArray inhalt;
    bool operator==(const Zustand &) const = default;
};

Zustand zustand(const QString &path)
{
    struct stat info {};
    // lstat does not follow links, so a dangling link still counts as present. Any failure of the
    // call is taken as a missing file.
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return {};
    QFile file(path);
    // The type is tested before opening, because opening a FIFO for reading would block until a
    // writer appears.
    const bool lesbar = S_ISREG(info.st_mode) && file.open(QIODevice::ReadOnly);
    // The mask drops the permission bits, so only a change of type or content counts as a
    // difference.
    return {info.st_mode & S_IFMT, lesbar ? file.readAll() : QByteArray()};
}

// pack writes only to a missing or regular file, also through a symbolic link, as cp does; it
// never replaces a FIFO, a device or a folder, never overwrites the list it reads (by whatever
// name), and then changes nothing at all.
TEST_F(LexomatDat, PackRefusesOutputsThatAreNoRegularFileOrTheListItself)
{
    const QByteArray text = "Tiere\nHund\tBellt\n"_ba;
    // The entry's length byte is 0x0a: 4 for "Hund", 1 for the separator and 5 for "Bellt" make
    // 10.
    const QByteArray packed = "\x05Tiere\x0aHund\x0b" "Bellt"_ba;
    const QString list = write(u"liste.txt"_s, text);
    const QString other = write(u"andere.dat"_s, "\x03" "Alt"_ba);
    const auto native = [](const QString &path) { return QFile::encodeName(path); };
    const struct {
        const char *label;
        // Empty for "the_list", where the output path is the list's own; "missing" reports success
        // without creating anything.
        std::function<bool(const QString &)> make; // makes the output at the path
        const char *refusal;                       // nullptr: pack writes
    } cases[] = {
        {"fifo", [&](const QString &out) { return ::mkfifo(native(out).constData(), 0666) == 0; },
         "ist keine gewöhnliche Datei"},
        {"device", [&](const QString &out) { return ::mknod(native(out).constData(), S_IFCHR | 0600, makedev(1, 3)) == 0; },
         "ist keine gewöhnliche Datei"},
        {"folder", [&](const QString &out) { return QDir().mkdir(out); }, "ist ein Ordner"},
        {"the_list", nullptr, "ist die Wortliste selbst"},
        {"hard_link_to_the_list", [&](const QString &out) { return ::link(native(list).constData(), native(out).constData()) == 0; },
         "ist die Wortliste selbst"},
        {"symlink_to_the_list", [&](const QString &out) { return QFile::link(list, out); }, "ist die Wortliste selbst"},
        {"dangling_symlink", [&](const QString &out) { return QFile::link(dir.filePath(u"nirgends.dat"_s), out); },
         "ist eine symbolische Verknüpfung ins Leere"},
        {"missing", [](const QString &) { return true; }, nullptr},
        {"regular_file", [&](const QString &out) { return QFile::copy(other, out); }, nullptr},
        {"symlink_to_a_regular_file", [&](const QString &out) { return QFile::link(other, out); }, nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        const QString out = c.make ? dir.filePath(QString::fromLatin1(c.label)) : list;
        if (c.make && !c.make(out)) {
            if (std::string_view(c.label) == "device" && errno == EPERM)
                continue; // only root may make device nodes
            // Any other failure to set up a case fails the test, so that no case drops out
            // unnoticed.
            ADD_FAILURE() << "could not make the output: " << std::strerror(errno);
            continue;
        }
        const Zustand before = zustand(out);
        // The underscore keeps the expected bytes in "packed" visible for the comparison further
        // down.
        const Run packed_ = run({u"pack"_s, list, out});
        if (c.refusal) {
            EXPECT_EQ(packed_.exitCode, 1);
            EXPECT_THAT(packed_.err.toStdString(), HasSubstr(c.refusal));
            EXPECT_EQ(zustand(out), before) << "the output was touched";
        } else {
            EXPECT_EQ(packed_.exitCode, 0) << packed_.err.toStdString();
            // For a missing output the type before is 0, and a regular file is expected instead.
            EXPECT_EQ(zustand(out).art, before.art ? before.art : S_IFREG) << "a link stays a link";
            // Unlike zustand, read follows a link, so this compares the content of the target.
            EXPECT_EQ(read(out), packed);
        }
        EXPECT_EQ(read(list), text) << "the list was touched";
    }
    // This file began as "Alt", and only the last case, the link to it, lets pack write here.
    EXPECT_EQ(read(other), packed) << "written through the link";
}

// Whatever unpack writes, pack turns back into the same data file: entries whose word or hint is
// empty or blank too. A list the text form cannot hold is refused with the entry or title named.
TEST_F(LexomatDat, UnpackThenPackGivesTheSameDataFileOrUnpackRefuses)
{
    // The entries are 3, 2 and 7 bytes long, blanks included; trimming would change these lengths.
    // The first becomes a line of blank, tab, blank, which pack must not skip as an empty line:
    // the tab makes it an entry.
    const QByteArray dat = "\x05Tiere\x03 \x0b \x02" "a\x0b\x07 W \x0b H "_ba;
    const Run unpacked = run({u"unpack"_s, write(u"leer.dat"_s, dat)});
    ASSERT_EQ(unpacked.exitCode, 0) << unpacked.err.toStdString();
    const QString back = dir.filePath(u"zurueck.dat"_s);
    const Run packed = run({u"pack"_s, write(u"leer.txt"_s, unpacked.out), back});
    ASSERT_EQ(packed.exitCode, 0) << packed.err.toStdString();
    EXPECT_EQ(read(back), dat);

    // These are lists that pack could not read back from text. In "entry_without_separator" the
    // second entry is a record of length 0.
    const struct {
        const char *label;
        QByteArray dat;
        const char *refusal;
    } refused[] = {
        {"blank_title", "\x02  \x03" "a\x0b" "b"_ba, "Titel: besteht nur aus Leerzeichen"},
        {"no_title", ""_ba, "Titel: die Datei hat keinen"},
        {"entry_without_separator", "\x01T\x03" "a\x0b" "b\x00"_ba, "Eintrag 2: kein Trennzeichen"},
        {"entry_without_a_word", "\x01T\x03" "a\x0b" "b\x02\x0b" "c"_ba, "Eintrag 2: das Wort fehlt"},
    };
    for (const auto &c : refused) {
        SCOPED_TRACE(c.label);
        const Run run_ = run({u"unpack"_s, write(u"x.dat"_s, c.dat)});
        EXPECT_EQ(run_.exitCode, 1);
        EXPECT_THAT(run_.err.toStdString(), HasSubstr(c.refusal));
    }
}

// A data file that ends inside a record is named in a warning by unpack and dump; unpack still
// writes what it read but fails, dump shows it with "error": true.
TEST_F(LexomatDat, ACutDataFileIsWarnedOf)
{
    // The second entry promises 10 bytes and has 3, the title promises 10 and has 2. In the last
    // case an empty record is followed by a length of 5 with nothing behind it.
    const struct {
        const char *label;
        QByteArray dat;
        const char *warning;
    } cases[] = {
        {"entry", "\x01T\x03" "a\x0b" "b\x0a" "c\x0b" "d"_ba, "Warnung: die Datei endet mitten im Eintrag 2"},
        {"title", "\x0aTi"_ba, "Warnung: die Datei endet mitten im Titel"},
        {"before_the_title", "\x00\x05"_ba, "Warnung: die Datei endet mitten in einem leeren Datensatz vor dem Titel"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        const QString path = write(u"kurz.dat"_s, c.dat);
        const Run unpacked = run({u"unpack"_s, path});
        EXPECT_EQ(unpacked.exitCode, 1);
        EXPECT_THAT(unpacked.err.toStdString(), HasSubstr(c.warning));
        const Run dumped = run({u"dump"_s, path});
        EXPECT_EQ(dumped.exitCode, 0);
        EXPECT_THAT(dumped.err.toStdString(), HasSubstr(c.warning));
        EXPECT_THAT(dumped.out.toStdString(), HasSubstr("\"error\":true"));
    }
    // The file is written again because the loop left the last case under this name. The cut entry
    // still holds its separator, so it can form a line.
    const Run unpacked = run({u"unpack"_s, write(u"kurz.dat"_s, cases[0].dat)});
    EXPECT_EQ(unpacked.out, "T\na\tb\nc\td\n"_ba) << "what was read is still written";
}

// Every message is German, the system's too, and names the file.
TEST_F(LexomatDat, SpeaksGermanAboutFilesItCannotUse)
{
    const QString list = write(u"liste.txt"_s, "Tiere\nHund\tBellt\n"_ba);
    // Nothing ever writes to this FIFO, so a tool that opened it before checking its type would
    // hang until the time limit in run.
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath(u"fifo.dat"_s)).constData(), 0600), 0);
    const struct {
        const char *label;
        QStringList args;
        // A std::string, because one message contains the path of the temporary folder, known only
        // at run time.
        std::string message;
    } cases[] = {
        {"missing_list", {u"pack"_s, dir.filePath(u"fehlt.txt"_s), dir.filePath(u"a.dat"_s)},
         "fehlt.txt: Datei nicht gefunden"},
        {"folder_as_list", {u"pack"_s, dir.path(), dir.filePath(u"a.dat"_s)}, ": ist ein Ordner"},
        {"missing_folder", {u"pack"_s, list, dir.filePath(u"fehlt/a.dat"_s)},
         "die Datei konnte nicht geschrieben werden (der Ordner " + dir.filePath(u"fehlt"_s).toStdString() +
             " existiert nicht)"},
        {"dump_of_a_folder", {u"dump"_s, dir.path()}, ": ist ein Ordner"},
        {"dump_of_a_fifo", {u"dump"_s, dir.filePath(u"fifo.dat"_s)}, "fifo.dat: ist keine gewöhnliche Datei"},
        {"unpack_of_a_missing_file", {u"unpack"_s, dir.filePath(u"fehlt.dat"_s)}, "fehlt.dat: Datei nicht gefunden"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        const Run failed = run(c.args);
        EXPECT_EQ(failed.exitCode, 1);
        EXPECT_THAT(failed.err.toStdString(), HasSubstr(c.message));
    }
}

// A disk that is full: pack fails, names the system's reason in German and leaves no file. The full disk is a tiny file
// system of the test's own, mounted in a mount namespace of its own (unshare), filled before pack
// writes; where the system lets the test make none, it is skipped.
TEST_F(LexomatDat, AFullDiskIsNamedAsTheReason)
{
    const QString list = write(u"liste.txt"_s, "Tiere\nHund\tBellt\n"_ba);
    const QString disk = dir.filePath(u"voll"_s);
    ASSERT_TRUE(QDir().mkpath(disk));
    QProcess process;
    // The arguments after the script become $0 to $3, so paths need no quoting inside its text.
    // head tries to write 1 MiB into 16 KiB and stops when the disk is full. The status of pack is
    // saved at once, since the following test command would overwrite $?. The mount vanishes with
    // its namespace.
    process.start(u"unshare"_s,
                  {u"--mount"_s, u"--map-root-user"_s, u"sh"_s, u"-c"_s,
                   uR"(mount -t tmpfs -o size=16k tmpfs "$1" || exit 77
                       head -c 1048576 /dev/zero > "$1/fuellt" 2>/dev/null
                       "$2" pack "$3" "$1/aus.dat"; packed=$?
                       test ! -e "$1/aus.dat" || echo "aus.dat was left behind" >&2
                       exit $packed)"_s,
                   u"sh"_s, disk, QStringLiteral(LEXOMAT_BIN_DIR "/lexomat-dat"), list});
    ASSERT_TRUE(process.waitForFinished(30000));
    const QByteArray err = process.readAllStandardError();
    // pack also fails with 1, so that code alone does not tell whether unshare was refused; the
    // prefix of the message does. The script returns 77 when the mount fails.
    if (process.error() == QProcess::FailedToStart || process.exitCode() == 77 ||
        (process.exitCode() == 1 && err.startsWith("unshare:")))
        GTEST_SKIP() << "no file system of the test's own: " << err.toStdString();
    EXPECT_EQ(process.exitCode(), 1);
    EXPECT_THAT(err.toStdString(),
                HasSubstr("aus.dat: die Datei konnte nicht geschrieben werden (kein Platz mehr auf dem Datenträger)"));
    // The exit code is pack's own, so a leftover file shows only through the line the script
    // prints.
    EXPECT_THAT(err.toStdString(), Not(HasSubstr("left behind")));
}

} // namespace
