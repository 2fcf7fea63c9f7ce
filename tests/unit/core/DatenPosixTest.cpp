// TDaten on POSIX: folders deeper than the classic limit, and what under a data file's name is no
// regular file to read (FIFOs, devices, /proc).
#include "DatenFixture.h"

#include <QDir>

#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace {

using namespace Qt::Literals::StringLiterals;

// A list in a folder deeper than the classic 259 characters loads: the limit is the system's.
TEST_F(DatenFixture, ListInADeepFolderLoads)
{
    QString ordner = dir.path();
    while (ordner.size() <= 300)
        ordner += u'/' + QString(60, u'o');
    ASSERT_TRUE(QDir().mkpath(ordner));
    const QString datei = ordner + u"/liste.dat"_s;
    QFile schreiber(datei);
    ASSERT_TRUE(schreiber.open(QIODevice::WriteOnly));
    schreiber.write("\x05Tiere\x03" "a\x0b" "b"_ba);
    schreiber.close();

    TDaten daten(datei, true);
    EXPECT_EQ(daten.Titel(), u"Tiere"_s);
    EXPECT_EQ(daten.Count(), 1);
    EXPECT_FALSE(daten.IsError());
}

// A read that fails part-way raises the platform's I/O error (the kernel refuses to read
// /proc/self/mem at address 0, though it opens).
TEST_F(DatenFixture, ReadErrorRaisesIoError)
{
    TDaten daten(QString(), false);
    try {
        daten.SetFileName(u"/proc/self/mem"_s);
        FAIL() << "no error raised";
    } catch (const EInOutError &error) {
        EXPECT_EQ(error.ErrorCode(), TDaten::IoFehlerLesen);
    }
}

// What lies under a data file's name but is no regular file to read (a FIFO, a device that never
// ends, a link to one) or is larger than any word list is never waited on and never read whole:
// it raises I/O error 103 as a file that cannot be opened, and the data set stays empty and closed.
TEST_F(DatenFixture, FifoDeviceOrHugeFileRaisesIoError103WithoutBlocking)
{
    const QByteArray fifo = QFile::encodeName(pfad(u"fifo.dat"_s));
    const QByteArray geraet = QFile::encodeName(pfad(u"geraet.dat"_s));
    ASSERT_EQ(::mkfifo(fifo.constData(), 0600), 0);
    const bool mitGeraet = ::mknod(geraet.constData(), S_IFCHR | 0600, makedev(1, 5)) == 0; // /dev/zero's kind
    ASSERT_TRUE(QFile::link(u"/dev/zero"_s, pfad(u"zuNull.dat"_s)));
    QFile riesig(schreibe("\x05Tiere"_ba, u"riesig.dat"_s));
    ASSERT_TRUE(riesig.resize(TDaten::MaxDateiBytes + 1)); // sparse: no room taken on the disk

    QStringList namen = {u"fifo.dat"_s, u"zuNull.dat"_s, u"riesig.dat"_s};
    if (mitGeraet)
        namen << u"geraet.dat"_s; // only root may make device nodes
    for (const QString &name : namen) {
        SCOPED_TRACE(name.toStdString());
        TDaten daten(schreibe("\x05Alt\x03" "a\x0b" "b"_ba, u"alt.dat"_s), true);
        try {
            daten.SetFileName(pfad(name));
            ADD_FAILURE() << "no error raised";
        } catch (const EInOutError &error) {
            EXPECT_EQ(error.ErrorCode(), TDaten::IoFehlerNichtOffen);
            if (name == u"riesig.dat"_s) { // the player learns why, not just a number
                EXPECT_STREQ(error.what(),
                             "Die Datendatei \"riesig.dat\" ist zu groß. Lexomat liest Datendateien bis 256 MB.");
            }
        }
        EXPECT_TRUE(daten.Titel().isEmpty());
        EXPECT_EQ(daten.Count(), 0);
        EXPECT_FALSE(daten.IsOpen());
    }

    // A list of just the largest size still reads, even the one with the most entries there can
    // be: after the title nothing but empty records (sparse: zeros that take no room on the disk).
    QFile grenzDatei(schreibe("\x05Tiere"_ba, u"grenze.dat"_s));
    ASSERT_TRUE(grenzDatei.resize(TDaten::MaxDateiBytes));
    TDaten grenze(grenzDatei.fileName(), true);
    EXPECT_EQ(grenze.Titel(), u"Tiere"_s);
    EXPECT_EQ(grenze.Count(), TDaten::MaxDateiBytes - 6);
    EXPECT_EQ(grenze.Eintrag(grenze.Count() - 1), QString());
    EXPECT_TRUE(grenze.IsOpen());
    EXPECT_FALSE(grenze.IsError());
}

} // namespace
