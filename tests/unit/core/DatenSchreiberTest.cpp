// TDatenSchreiber: writing word data files safely, so that TDaten reads the same list back.
#include "DatenFixture.h"

#include "DatenSchreiber.h"
#include "filename.h"

#include <QDir>

namespace {

using namespace Qt::Literals::StringLiterals;

TEST_F(DatenFixture, SaveThenReloadGivesTheSameList)
{
    const QStringList eintraege = {u"Größe\vMaß für Ausdehnung"_s, u"Euro\v€ und ¢"_s, QString(),
                                   u"OhneTrenner"_s, u"ŸÄ\v\u008D"_s, QString(254, u'z')};
    const QString datei = pfad(u"neu.dat"_s);
    {
        TDatenSchreiber daten(datei);
        daten.SetTitel(u"Allerlei"_s);
        daten.SetDaten(eintraege);
        daten.Save();
        EXPECT_FALSE(daten.IsError());
        EXPECT_TRUE(daten.IsOpen());
    }
    TDaten gelesen(datei, true);
    EXPECT_EQ(gelesen.Titel(), u"Allerlei"_s);
    EXPECT_EQ(gelesen.Daten(), eintraege);
    EXPECT_FALSE(gelesen.IsError());
}

TEST_F(DatenFixture, SaveWritesAnEmptyTitleAsDash)
{
    TDatenSchreiber daten(pfad(u"leer.dat"_s));
    daten.Add(u"a\vb"_s);
    daten.Save();
    EXPECT_EQ(lies(daten.FileName()), "\x01-\x03" "a\x0b" "b"_ba);
}

// A record that could not be read back unchanged, or that a length byte cannot hold, stops the
// save before anything is written.
TEST_F(DatenFixture, SaveRefusesUnwritableRecordsAndLeavesTheFileUntouched)
{
    const QByteArray vorher = "\x03" "Alt\x03" "a\x0b" "b"_ba;
    const struct {
        const char *warum;
        QString titel;
        QString eintrag;
    } faelle[] = {
        {"outside Windows-1252", u"T"_s, u"Wort\v中文"_s},
        {"reads back repaired", u"T"_s, u"Café\vá"_s},
        {"NUL ends a record", u"T"_s, u"a\0b"_s},
        {"record over 255", u"T"_s, u"w\v"_s + QString(254, u'h')},
        {"title over 255", QString(256, u't'), u"a\vb"_s},
    };
    for (const auto &fall : faelle) {
        const QString datei = schreibe(vorher);
        TDatenSchreiber daten(datei);
        daten.SetTitel(fall.titel);
        daten.Add(fall.eintrag);
        daten.Save();
        EXPECT_TRUE(daten.IsError()) << fall.warum;
        EXPECT_EQ(lies(datei), vorher) << fall.warum;
    }
}

// A save that cannot create its file raises nothing: its error flag tells, as often as it is
// asked, and no other data set is in error for it. The next save that succeeds clears it.
TEST_F(DatenFixture, FailedSaveSetsTheFlagUntilASaveSucceeds)
{
    TDatenSchreiber daten(pfad(u"fehlt/neu.dat"_s));
    daten.SetTitel(u"T"_s);
    daten.Save();
    EXPECT_FALSE(daten.IsOpen());
    EXPECT_NE(daten.SchreibFehler(), 0);

    const TDaten andere(QString(), false);
    EXPECT_FALSE(andere.IsError());
    EXPECT_TRUE(daten.IsError());
    EXPECT_TRUE(daten.IsError());
    EXPECT_FALSE(QFile::exists(daten.FileName()));

    ASSERT_TRUE(QDir(dir.path()).mkdir(u"fehlt"_s));
    daten.Save();
    EXPECT_FALSE(daten.IsError());
    EXPECT_EQ(daten.SchreibFehler(), 0);
    EXPECT_TRUE(daten.IsOpen());
    EXPECT_EQ(lies(daten.FileName()), "\x01T"_ba);
}

// Names longer than the system's file calls take fail with I/O error 3, as they do for reading.
TEST_F(DatenFixture, OverlongFileNameRaisesIoError3ForWriting)
{
    const QString zuLang = u"/"_s + QString(qsizetype(platform::maxFileName), u'n');
    try {
        TDatenSchreiber daten(zuLang);
        FAIL() << "no error raised";
    } catch (const EInOutError &error) {
        EXPECT_EQ(error.ErrorCode(), TDaten::IoFehlerUngueltigerName);
    }
}

} // namespace
