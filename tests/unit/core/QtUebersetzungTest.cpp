// Which copy of Qt's German translation the game loads: the system's when it is at least as new
// as the game's own, else the game's own, and the next one when a copy cannot be read.
#include "QtUebersetzung.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTranslator>

#include <gtest/gtest.h>

#include <optional>

namespace {

class QtUebersetzungTest : public testing::Test {
protected:
    QString ordner(const char *AName) const
    {
        QDir(dir.path()).mkpath(QString::fromLatin1(AName));
        return QDir(dir.path()).filePath(QString::fromLatin1(AName));
    }

    // A copy of `AInhalt` as the translation in `AOrdner`, last changed at `AZeit`.
    QString ablegen(const QString &AOrdner, const QByteArray &AInhalt, const QDateTime &AZeit) const
    {
        QFile datei(QDir(AOrdner).filePath(QString::fromLatin1(QtDeutschDatei)));
        EXPECT_TRUE(datei.open(QIODevice::WriteOnly) && datei.write(AInhalt) == AInhalt.size() && datei.flush());
        EXPECT_TRUE(datei.setFileTime(AZeit, QFileDevice::FileModificationTime));
        return datei.fileName();
    }

    QTemporaryDir dir;
};

// The order of the copies, on every combination of present, missing, older and newer.
TEST_F(QtUebersetzungTest, SystemCopyFirstUnlessTheGamesOwnIsNewer)
{
    const QDateTime alt = QDateTime::fromSecsSinceEpoch(1'600'000'000);
    const QDateTime neu = alt.addDays(30);
    enum Kopie { System, Eigene };
    const struct {
        const char *was;
        std::optional<QDateTime> system, eigene;
        std::vector<Kopie> reihenfolge;
    } faelle[] = {
        {"both, the system's newer", neu, alt, {System, Eigene}},
        {"both, the same age", alt, alt, {System, Eigene}},
        {"both, the game's own newer", alt, neu, {Eigene, System}},
        {"only the system's", alt, std::nullopt, {System}},
        {"only the game's own", std::nullopt, alt, {Eigene}},
        {"none", std::nullopt, std::nullopt, {}},
    };
    int n = 0;
    for (const auto &fall : faelle) {
        const QString system = ordner(QByteArray::number(++n) + "-system");
        const QString eigene = ordner(QByteArray::number(n) + "-eigene");
        const QString pfade[] = {QDir(system).filePath(QString::fromLatin1(QtDeutschDatei)),
                                 QDir(eigene).filePath(QString::fromLatin1(QtDeutschDatei))};
        if (fall.system)
            ablegen(system, "x", *fall.system);
        if (fall.eigene)
            ablegen(eigene, "x", *fall.eigene);
        QStringList erwartet;
        for (const Kopie kopie : fall.reihenfolge)
            erwartet.append(pfade[kopie]);
        EXPECT_EQ(QtDeutschKandidaten(pfade[System], pfade[Eigene]), erwartet) << fall.was;
    }
}

// The copy beside the program keeps the time of the translation it was taken from, so that the
// system's copy of the same Qt counts as just as new and is preferred.
TEST(QtUebersetzung, TheGamesCopyIsAsOldAsItsSource)
{
    const QFileInfo quelle(QDir(QStringLiteral(LEXOMAT_QT_TRANSLATIONS)).filePath(QString::fromLatin1(QtDeutschDatei)));
    const QFileInfo kopie(QDir(QStringLiteral(LEXOMAT_BIN_DIR)).filePath(QString::fromLatin1(QtDeutschDatei)));
    ASSERT_TRUE(quelle.isFile() && kopie.isFile());
    EXPECT_EQ(kopie.lastModified(), quelle.lastModified());
    EXPECT_EQ(QtDeutschKandidaten(quelle.filePath(), kopie.filePath()).value(0), quelle.filePath());
}

// A newer system copy that Qt cannot read gives way to the game's own, which is loaded.
TEST_F(QtUebersetzungTest, AnUnreadableCopyGivesWayToTheNext)
{
    // The copy the build puts beside the program.
    QFile echt(QDir(QStringLiteral(LEXOMAT_BIN_DIR)).filePath(QString::fromLatin1(QtDeutschDatei)));
    ASSERT_TRUE(echt.open(QIODevice::ReadOnly)) << qPrintable(echt.fileName());
    const QDateTime jetzt = QDateTime::currentDateTime();
    const QString system = ordner("system");
    const QString eigene = ordner("eigene");
    ablegen(system, "kein Katalog", jetzt);
    const QString gut = ablegen(eigene, echt.readAll(), jetzt.addDays(-1));

    QTranslator translator;
    EXPECT_EQ(QtDeutschLaden(translator, eigene, system), gut);
    EXPECT_EQ(translator.translate("QPlatformTheme", "&Yes"), QStringLiteral("&Ja"));
}

} // namespace
