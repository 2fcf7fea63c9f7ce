// Finding the data files of a folder and their list lines.
#include "DatenListe.h"
#include "own_lists.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace Qt::Literals::StringLiterals;

class DatenListe : public ::testing::Test {
protected:
    void datei(const QString &name, const QByteArray &inhalt = "\x05Titel"_ba)
    {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
    }

    QStringList namen() const
    {
        QStringList result;
        for (const QString &pfad : DatenDateienSuchen(dir.path()))
            result << QFileInfo(pfad).fileName();
        return result;
    }

    QTemporaryDir dir;
};

// Any case of .dat, hidden files too, sorted by name without regard to case; no folders, no others.
TEST_F(DatenListe, FindsDataFilesSortedByNameIgnoringCase)
{
    for (const QString &name : {u"b.dat"_s, u"A.dat"_s, u"c.DAT"_s, u".versteckt.dat"_s, u"notiz.txt"_s, u"dat"_s})
        datei(name);
    ASSERT_TRUE(QDir(dir.path()).mkdir(u"x.dat"_s));
    EXPECT_EQ(namen(), (QStringList{u".versteckt.dat"_s, u"A.dat"_s, u"b.dat"_s, u"c.DAT"_s}));
    EXPECT_EQ(DatenDateienSuchen(dir.path()).first(), dir.filePath(u".versteckt.dat"_s)) << "full paths";
}

TEST_F(DatenListe, MissingFolderHasNoFiles)
{
    EXPECT_TRUE(DatenDateienSuchen(dir.filePath(u"fehlt"_s)).isEmpty());
}

TEST_F(DatenListe, LineShowsTitleAndFileName)
{
    datei(u"tiere.dat"_s, "\x05Tiere"_ba);
    datei(u"leer.dat"_s, {});
    TDaten daten(QString(), false);
    EXPECT_EQ(DatenTitelZeile(daten, dir.filePath(u"tiere.dat"_s)), u"Tiere | (tiere.dat)"_s);
    EXPECT_EQ(DatenTitelZeile(daten, dir.filePath(u"leer.dat"_s)), u" | (leer.dat)"_s);
}

// The Daten folder beside the program and the player's own, with a data file in one of them.
class ZweiOrdner : public ::testing::Test {
protected:
    QString programm(const QString &name) { return datei(programmDir, name); }
    QString spieler(const QString &name) { return datei(spielerDir, name); }

    QStringList suchen() const { return DatenDateienSuchen(programmDir.path(), spielerDir.path()); }

    QTemporaryDir programmDir;
    QTemporaryDir spielerDir;

private:
    static QString datei(const QTemporaryDir &ordner, const QString &name)
    {
        QFile f(ordner.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("\x05Titel"_ba);
        return ordner.filePath(name);
    }
};

// Both folders are listed as one, sorted by file name without regard to case or folder.
// A screen reader reads the entry as words, without the bar and brackets of the shown line.
TEST(DatenTitelAnsage, NamesTitleAndFileWithoutPunctuation)
{
    const struct {
        QString titel, pfad, ansage;
    } faelle[] = {
        {u"Tiere"_s, u"/x/Daten/tiere.dat"_s, u"Tiere, Datei tiere.dat"_s},
        {u"Länder (Europa)"_s, u"/x/Daten/länder.dat"_s, u"Länder (Europa), Datei länder.dat"_s},
        {QString(), u"/x/Daten/leer.dat"_s, u"Datei leer.dat"_s},
        {u"  "_s, u"/x/Daten/leer.dat"_s, u"Datei leer.dat"_s},
    };
    for (const auto &fall : faelle)
        EXPECT_EQ(DatenTitelAnsage(fall.titel, fall.pfad), fall.ansage) << fall.titel.toStdString();
}

TEST_F(ZweiOrdner, ListsBothFoldersSortedTogetherByFileName)
{
    const QString b = programm(u"b.dat"_s), d = programm(u"D.dat"_s);
    const QString a = spieler(u"a.dat"_s), c = spieler(u"C.dat"_s), punkt = spieler(u".eigene.dat"_s);
    spieler(u"notiz.txt"_s);
    EXPECT_EQ(suchen(), (QStringList{punkt, a, b, c, d}));
}

// A list of the player's own takes the place of a bundled one with the same file name; names that
// differ only in case are different files and both listed.
TEST_F(ZweiOrdner, PlayersFileWinsOnEqualFileName)
{
    const QString sport = programm(u"sport.dat"_s);
    programm(u"tiere.dat"_s);
    const QString tiere = spieler(u"tiere.dat"_s);
    const QString programmNatur = programm(u"natur.dat"_s), spielerNatur = spieler(u"Natur.dat"_s);
    const QStringList pfade = suchen();
    EXPECT_EQ(pfade.mid(2), (QStringList{sport, tiere}));
    EXPECT_EQ(QSet<QString>(pfade.begin(), pfade.begin() + 2), (QSet<QString>{programmNatur, spielerNatur}));
}

// Either folder may be missing; the other one is listed alone.
TEST_F(ZweiOrdner, MissingFolderListsTheOther)
{
    const QString tiere = programm(u"tiere.dat"_s);
    EXPECT_EQ(DatenDateienSuchen(programmDir.path(), spielerDir.filePath(u"fehlt"_s)), QStringList{tiere});
    const QString eigene = spieler(u"eigene.dat"_s);
    EXPECT_EQ(DatenDateienSuchen(programmDir.filePath(u"fehlt"_s), spielerDir.path()), QStringList{eigene});
}

// The player's folder is the platform's own-list folder in Qt's form, '/' as separator, the form of
// the paths Qt's file dialogs give (also on Windows, whose own form has backslashes).
TEST(SpielerDatenOrdner, IsTheOwnListsFolderInQtsForm)
{
    const QString nativ = QString::fromStdU16String(platform::ownListsFolder());
    ASSERT_FALSE(nativ.isEmpty());
    const QString ordner = SpielerDatenOrdner();
    EXPECT_FALSE(ordner.contains(u'\\')) << qPrintable(ordner);
    EXPECT_EQ(QDir::toNativeSeparators(ordner), nativ);
    EXPECT_TRUE(ordner.endsWith(u"/Daten"_s)) << qPrintable(ordner);
}

} // namespace
