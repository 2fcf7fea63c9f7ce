// Finding the data files of a folder and their list lines.
#include "DatenListe.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace Qt::Literals::StringLiterals;

// Each test gets its own temporary folder, which QTemporaryDir deletes along with its files when
// the fixture goes.
class DatenListe : public ::testing::Test {
protected:
    // The default content is a length byte, 5, and a title of five letters. A title beginning with
    // 0-9 or A-F would be swallowed by the hex escape, so split the literal there. A failed ASSERT
    // leaves only this helper, and the calling test runs on.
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
    // A folder with a matching suffix shows that the name alone does not qualify an entry.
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
    // Both calls share this object, so the empty file must not show the title left from tiere.dat.
    TDaten daten(QString(), false);
    EXPECT_EQ(DatenTitelZeile(daten, dir.filePath(u"tiere.dat"_s)), u"Tiere | (tiere.dat)"_s);
    EXPECT_EQ(DatenTitelZeile(daten, dir.filePath(u"leer.dat"_s)), u" | (leer.dat)"_s);
}

} // namespace
