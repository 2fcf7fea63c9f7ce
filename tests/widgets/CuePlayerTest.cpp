// Cues: a missing file is silent; a file that cannot be played is reported once and then silent.
#include "CuePlayer.h"

#include "ResConst.h"

#include <QAudioDevice>
#include <QFile>
#include <QMediaDevices>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(CuePlayer, MissingFileIsSilent)
{
    QTemporaryDir dir;
    CuePlayer player(dir.path());
    QSignalSpy failed(&player, &CuePlayer::failed);
    EXPECT_FALSE(player.play(QStringLiteral("Starte.wav")));
    EXPECT_EQ(failed.count(), 0);
}

// Whichever reason applies here (no audio output, or the file), it is told once per run.
TEST(CuePlayer, UnplayableFileIsReportedOnceWithItsReason)
{
    QTemporaryDir dir;
    QFile kaputt(dir.filePath(QStringLiteral("Falsch.wav")));
    ASSERT_TRUE(kaputt.open(QIODevice::WriteOnly));
    kaputt.write("RIFF\x10\0\0\0WAVEjunk", 16);
    kaputt.close();

    CuePlayer player(dir.path());
    QSignalSpy failed(&player, &CuePlayer::failed);
    EXPECT_FALSE(player.play(QStringLiteral("Falsch.wav")));
    EXPECT_FALSE(player.play(QStringLiteral("Falsch.wav")));
    ASSERT_EQ(failed.count(), 1);
    const QString grund = failed.at(0).at(0).toString();
    if (QMediaDevices::defaultAudioOutput().isNull())
        EXPECT_EQ(grund, QString::fromUtf8(ResConst::SCueKeinGeraet));
    else
        EXPECT_EQ(grund, QString::asprintf(ResConst::SCueUngueltig, "Falsch.wav"));
}

} // namespace
