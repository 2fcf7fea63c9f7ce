// TDaten on Windows: a list held open may be read by others but not written, names count against
// the system's 259 characters, and folders with umlauts in their names work.
#include "DatenFixture.h"

#include <QDir>

namespace {

using namespace Qt::Literals::StringLiterals;

// Another program (here: another open of the same file) may read the held list and may not write
// it, until the list is closed.
TEST_F(DatenFixture, HeldListMayBeReadButNotWrittenByOthers)
{
    const QString datei = schreibe("\x05Tiere\x03" "a\x0b" "b"_ba);
    TDaten daten(datei, true);
    ASSERT_TRUE(daten.IsOpen());

    QFile leser(datei);
    EXPECT_TRUE(leser.open(QIODevice::ReadOnly));
    EXPECT_EQ(leser.readAll(), "\x05Tiere\x03" "a\x0b" "b"_ba);
    leser.close();
    QFile schreiber(datei);
    EXPECT_FALSE(schreiber.open(QIODevice::WriteOnly | QIODevice::Append));
    EXPECT_FALSE(QFile::remove(datei));

    daten.Close();
    EXPECT_TRUE(schreiber.open(QIODevice::WriteOnly | QIODevice::Append));
}

// A list that another program holds open for writing cannot be opened: I/O error 103.
TEST_F(DatenFixture, ListHeldForWritingElsewhereRaisesIoError103)
{
    const QString datei = schreibe("\x05Tiere"_ba);
    QFile schreiber(datei);
    ASSERT_TRUE(schreiber.open(QIODevice::WriteOnly | QIODevice::Append));
    try {
        TDaten daten(datei, true);
        FAIL() << "no error raised";
    } catch (const EInOutError &error) {
        EXPECT_EQ(error.ErrorCode(), TDaten::IoFehlerNichtOffen);
    }
}

// A full name of 259 characters loads; one more is I/O error 3 (the portable test covers that).
TEST_F(DatenFixture, NameOf259CharactersLoads)
{
    QString ordner = QDir::toNativeSeparators(dir.path());
    const qsizetype platz = 259 - ordner.size() - qsizetype(sizeof "\\liste.dat" - 1);
    ASSERT_GT(platz, 2);
    ordner += u'\\' + QString(platz - 1, u'o');
    ASSERT_TRUE(QDir().mkpath(ordner));
    const QString datei = ordner + u"\\liste.dat"_s;
    ASSERT_EQ(datei.size(), 259);
    QFile schreiber(datei);
    ASSERT_TRUE(schreiber.open(QIODevice::WriteOnly));
    schreiber.write("\x05Tiere\x03" "a\x0b" "b"_ba);
    schreiber.close();

    TDaten daten(datei, true);
    EXPECT_EQ(daten.Titel(), u"Tiere"_s);
    EXPECT_TRUE(daten.IsOpen());
}

// Player folders are named after people: "C:\Users\Jürgen" must not lose its lists.
TEST_F(DatenFixture, ListInAFolderWithUmlautsLoads)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir(u"Jürgen Größe"_s));
    const QString datei = schreibe("\x05Tiere\x03" "a\x0b" "b"_ba, u"Jürgen Größe/Wörter.dat"_s);
    TDaten daten(datei, true);
    EXPECT_EQ(daten.Titel(), u"Tiere"_s);
    EXPECT_EQ(daten.Count(), 1);
    EXPECT_TRUE(daten.IsOpen());
}

} // namespace
