// Cues: a missing file is silent; a file that cannot be played is reported once per reason; a
// cue counts as started only when the output says it sounds; a missing sound output is reported
// once, and only when a cue should have sounded.
#include "CuePlayer.h"

#include "ResConst.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

// Records what the player hands over; the test plays the sound system's part.
class FakeOutput : public platform::CueOutput {
public:
    // The ticket is what the test passes back through `events` to say which request sounded; two
    // requests can share one cue but are told apart by it.
    struct Played {
        std::shared_ptr<const platform::PcmCue> cue;
        std::uint64_t ticket;
    };

    explicit FakeOutput(Events events) : events(std::move(events)) {}
    void open() override { ++opened; }
    // Only stores the request and reports nothing back, so a cue stays unheard until the test
    // calls events.started().
    void play(std::shared_ptr<const platform::PcmCue> cue, std::uint64_t ticket) override
    {
        played.push_back({std::move(cue), ticket});
    }

    Events events;
    int opened = 0;
    std::vector<Played> played;
};

// A file with exactly one mono 16-bit sample. Only that sample differs between two such files,
// which lets a test recognise a cue by its value. Lengths are given where the bytes contain zeros,
// which would otherwise end the array early.
QByteArray Wav(qint16 sample)
{
    QByteArray data(reinterpret_cast<const char *>(&sample), 2);
    QByteArray fmt("\x01\x00\x01\x00\x44\xAC\x00\x00\x88\x58\x01\x00\x02\x00\x10\x00", 16);
    QByteArray body = "WAVEfmt " + QByteArray("\x10\0\0\0", 4) + fmt + "data" + QByteArray("\x02\0\0\0", 4) + data;
    const quint32 size = quint32(body.size());
    return "RIFF" + QByteArray(reinterpret_cast<const char *>(&size), 4) + body;
}

class CuePlayerTest : public testing::Test {
protected:
    // The player owns the output; the raw pointer is taken before ownership moves on and is valid
    // only as long as the player keeps that object.
    CuePlayerTest()
        : player(dir.path(), [this](platform::CueOutput::Events events) {
              auto fake = std::make_unique<FakeOutput>(std::move(events));
              output = fake.get();
              return fake;
          })
    {
    }

    // A failed ASSERT leaves only this helper, not the calling test. The file is closed on return,
    // so play() finds it complete.
    void write(const QString &name, const QByteArray &bytes)
    {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    // The order of these members matters. The folder has to exist before the player is given its
    // path, and `output` has to be set to null before the player is built, or that initialiser
    // could wipe out a pointer stored by the factory. Destruction runs backwards, so the spies go
    // before the player and the folder goes last.
    QTemporaryDir dir;
    FakeOutput *output = nullptr;
    CuePlayer player;
    QSignalSpy startedSpy{&player, &CuePlayer::started};
    QSignalSpy failedSpy{&player, &CuePlayer::failed};
};

TEST_F(CuePlayerTest, MissingFileOrFolderIsSilent)
{
    // A folder under a cue's name exists but is no file; it has to be treated like a missing cue
    // and not as an unreadable one.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Fertig.wav")));
    player.play(QStringLiteral("Starte.wav"));
    player.play(QStringLiteral("Fertig.wav"));
    // Lets queued signals arrive first; without it a late failure would go unnoticed.
    QCoreApplication::processEvents();
    EXPECT_TRUE(output->played.empty());
    EXPECT_EQ(failedSpy.count(), 0);
}

TEST_F(CuePlayerTest, UnplayableFilesAreReportedOncePerReasonAndNeverHang)
{
    write(QStringLiteral("Falsch.wav"), "RIFF\x10\0\0\0WAVEjunk");
    write(QStringLiteral("Fertig.wav"), "RIFF\x10\0\0\0WAVEjunk");
    QFile big(dir.filePath(QStringLiteral("Weiter.wav")));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    // One byte over the limit, reached by resizing so that no data has to be written.
    ASSERT_TRUE(big.resize(qint64(CuePlayer::MaxFileBytes) + 1));
    big.close();
    // A FIFO under a cue's name: opening it for reading the usual way waits for a writer for ever.
    ASSERT_EQ(mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("Richtig.wav"))).constData(), 0600), 0);

    // Six requests give four reports: the repeats of Falsch.wav and Richtig.wav add nothing, while
    // Fertig.wav is reported although its reason is the same as for Falsch.wav. No events are
    // processed before the check, so these failures have to be signalled during play() itself.
    for (const char *name : {"Falsch.wav", "Falsch.wav", "Weiter.wav", "Richtig.wav", "Richtig.wav", "Fertig.wav"})
        player.play(QString::fromUtf8(name));

    EXPECT_TRUE(output->played.empty());
    QStringList reasons;
    for (const QList<QVariant> &signal : failedSpy)
        reasons << signal.at(0).toString();
    EXPECT_EQ(reasons, (QStringList{QString::asprintf(ResConst::SCueUngueltig, "Falsch.wav"),
                                    QString::asprintf(ResConst::SCueZuGross, "Weiter.wav", 2),
                                    QString::asprintf(ResConst::SCueNichtLesbar, "Richtig.wav"),
                                    QString::asprintf(ResConst::SCueUngueltig, "Fertig.wav")}));
}

TEST_F(CuePlayerTest, ACueCountsAsStartedOnlyWhenTheOutputSaysItSounds)
{
    write(QStringLiteral("Richtig.wav"), Wav(1000));
    write(QStringLiteral("Falsch.wav"), Wav(-1000));
    player.play(QStringLiteral("Richtig.wav"));
    player.play(QStringLiteral("Falsch.wav"));
    player.play(QStringLiteral("Richtig.wav"));
    ASSERT_EQ(output->played.size(), 3u);
    EXPECT_EQ(output->played[0].cue->samples, std::vector<std::int16_t>{1000});
    EXPECT_EQ(output->played[1].cue->samples, std::vector<std::int16_t>{-1000});
    // Compares the pointers and not the samples: both requests have to share one decoded object.
    EXPECT_EQ(output->played[0].cue, output->played[2].cue) << "an unchanged file is decoded once";
    QCoreApplication::processEvents();
    EXPECT_EQ(startedSpy.count(), 0) << "asked for is not heard";

    // The second cue was cut before it sounded: the first and the third did sound.
    output->events.started(output->played[0].ticket);
    output->events.started(output->played[2].ticket);
    EXPECT_EQ(startedSpy.count(), 0) << "told on the player's thread, not the output's";
    QCoreApplication::processEvents();
    ASSERT_EQ(startedSpy.count(), 2);
    EXPECT_EQ(startedSpy.at(0).at(0).toString(), QStringLiteral("Richtig.wav"));
    EXPECT_EQ(startedSpy.at(1).at(0).toString(), QStringLiteral("Richtig.wav"));

    // Old and new file have the same size, one sample each, so a change cannot be recognised by
    // size alone.
    write(QStringLiteral("Richtig.wav"), Wav(2000));
    player.play(QStringLiteral("Richtig.wav"));
    ASSERT_EQ(output->played.size(), 4u);
    EXPECT_EQ(output->played[3].cue->samples, std::vector<std::int16_t>{2000}) << "a changed file is read again";
    EXPECT_EQ(failedSpy.count(), 0);
}

TEST_F(CuePlayerTest, AMissingOutputIsReportedOnceAndOnlyWhenACueShouldHaveSounded)
{
    player.prepare();
    EXPECT_EQ(output->opened, 1);
    // This early report must not use up the single message either: the loop below still expects
    // one.
    output->events.unavailable(); // no cue asked for: the game stays silent without a word
    QCoreApplication::processEvents();
    EXPECT_EQ(failedSpy.count(), 0);

    write(QStringLiteral("Starte.wav"), Wav(1000));
    // The second round repeats the same request and the same failure, so a count of 1 shows that
    // the message is not given again.
    for (int i = 0; i < 2; ++i) {
        player.play(QStringLiteral("Starte.wav"));
        output->events.unavailable();
        QCoreApplication::processEvents();
    }
    ASSERT_EQ(failedSpy.count(), 1);
    EXPECT_EQ(failedSpy.at(0).at(0).toString(), QString::fromUtf8(ResConst::SCueKeinGeraet));
    EXPECT_EQ(startedSpy.count(), 0);
}

// The platform's own output, with no sound server to reach: the cue is reported, not lost quietly.
TEST(CuePlayerOutput, NoSoundServerIsReported)
{
    const QByteArray before = qgetenv("PULSE_SERVER");
    // Has to be set before the player opens its output, since the PulseAudio client takes the
    // server's address from this variable. The path does not exist, so connecting fails even on a
    // machine with a running sound server.
    qputenv("PULSE_SERVER", "unix:/nonexistent/lexomat-test/native");
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("Starte.wav")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(Wav(1000));
    file.close();
    {
        CuePlayer player(dir.path());
        QSignalSpy failed(&player, &CuePlayer::failed);
        player.play(QStringLiteral("Starte.wav"));
        // wait() only notices signals that arrive after it is called, so the failure has to come
        // through the event loop, within 5 seconds, and not from inside play().
        EXPECT_TRUE(failed.wait(5000));
        ASSERT_EQ(failed.count(), 1);
        EXPECT_EQ(failed.at(0).at(0).toString(), QString::fromUtf8(ResConst::SCueKeinGeraet));
    }
    // A null array means the variable was not set at all, an empty one that it was set to nothing;
    // each is restored as it was, so that later tests in this process see the same environment.
    if (before.isNull())
        qunsetenv("PULSE_SERVER");
    else
        qputenv("PULSE_SERVER", before);
}

} // namespace
