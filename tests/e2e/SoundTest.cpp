// The cues: heard on the sound server when their files are there, and no trouble when they are not.
#include "E2eTest.h"
#include "MarkerCues.h"
#include "SinkRecorder.h"
#include "SoundServer.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>

#include <gmock/gmock.h>

namespace {

using namespace TraceLine;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Lt;

constexpr qsizetype BytesPerSecond = 44100 * 4;

// What the game asks for as letters are typed into a word: Richtig for a new right letter,
// Fertig instead for the one that completes the word, Falsch for a wrong one.
class CueScript {
public:
    explicit CueScript(const QString &word) : m_word(word.toUpper()) {}
    void newWord() { m_shown.clear(); }
    void type(const QString &letters)
    {
        for (const QChar letter : letters.toUpper()) {
            if (!m_word.contains(letter)) {
                m_cues << cue(QStringLiteral("Falsch.wav"));
            } else if (!m_shown.contains(letter)) {
                m_shown.insert(letter);
                const bool solved = std::all_of(m_word.begin(), m_word.end(), [this](QChar c) { return m_shown.contains(c); });
                m_cues << cue(solved ? QStringLiteral("Fertig.wav") : QStringLiteral("Richtig.wav"));
            }
        }
    }
    void add(const QString &fileName) { m_cues << cue(fileName); }
    const QStringList &cues() const { return m_cues; }

private:
    QString m_word;
    QSet<QChar> m_shown;
    QStringList m_cues;
};

class SoundTest : public E2eTest {
protected:
    // Waits until the trace tells `count` cues as started; they are returned.
    testing::AssertionResult waitForCueLines(qsizetype count, QStringList &lines)
    {
        const QDeadlineTimer deadline(ExpectationTimeoutMs);
        for (;;) {
            lines = linesStartingWith(game().trace(), QStringLiteral("cue\t"));
            if (lines.size() >= count)
                return testing::AssertionSuccess();
            if (deadline.hasExpired())
                return testing::AssertionFailure() << lines.size() << " of " << count << " cues started";
            QThread::msleep(20);
        }
    }

    // Types the letters one by one, each `gapMs` after the cue of the letter before has started, so
    // that every cue sounds that long before the next one cuts it off, however late a loaded
    // machine delivers the keys.
    testing::AssertionResult typeSpaced(CueScript &script, const QString &letters, int gapMs, QStringList &lines)
    {
        for (const QChar letter : letters) {
            script.type(letter);
            if (!game().type(letter))
                return testing::AssertionFailure() << "could not type " << QString(letter).toStdString();
            if (testing::AssertionResult started = waitForCueLines(script.cues().size(), lines); !started)
                return started;
            QThread::msleep(gapMs);
        }
        return testing::AssertionSuccess();
    }

    // Waits until the recording from byte `from` on holds `count` cue onsets. The marker cues
    // begin with silence, so a cue has started some milliseconds before it is heard; the next
    // key waits for that, or it could cut the cue while it is still silent.
    static testing::AssertionResult waitForOnsets(SinkRecorder &recorder, qsizetype from, qsizetype count)
    {
        const QDeadlineTimer deadline(ExpectationTimeoutMs);
        for (;;) {
            const auto heard = qsizetype(MarkerCues::Find(recorder.samples().mid(from)).size());
            if (heard >= count)
                return testing::AssertionSuccess();
            if (deadline.hasExpired() || !recorder.recordUntil(recorder.size() + 1))
                return testing::AssertionFailure() << heard << " of " << count << " cues heard";
        }
    }

    // The cues heard in the recording from byte `from` on, as trace lines, once the last of them
    // has been recorded whole.
    static QStringList heardFrom(SinkRecorder &recorder, qsizetype from)
    {
        EXPECT_TRUE(recorder.recordUntil(recorder.size() + BytesPerSecond / 2));
        QStringList heard;
        for (const QString &name : MarkerCues::Names(MarkerCues::Find(recorder.samples().mid(from))))
            heard << cue(name);
        return heard;
    }
};

// A new game plays Starte.wav and a wrong letter Falsch.wav, and the sound reaches the sound server.
TEST_F(SoundTest, CuesAreHeard)
{
    GameSetup setup{{oneWordList(QStringLiteral("Haus"), QStringLiteral("Darin wohnt man"))}};
    setup.cues = true;
    ASSERT_TRUE(launch(setup));
    SinkRecorder recorder;
    ASSERT_TRUE(recorder.start());
    const qsizetype beforeGame = recorder.size();
    ASSERT_THAT(recorder.peakFrom(0), Lt(SoundThreshold)) << "the sink was not silent before the game";

    ASSERT_TRUE(newGame());
    ASSERT_TRUE(game().expect(cue(QStringLiteral("Starte.wav"))));
    EXPECT_TRUE(recorder.waitForSound(beforeGame, SoundThreshold));

    ASSERT_TRUE(game().type(QStringLiteral("x")));
    EXPECT_TRUE(game().expect(cue(QStringLiteral("Falsch.wav"))));
}

// A long game: every cue asked for is heard, in order, also a cue 50 ms after the one before
// began, cutting it off while it still sounds. The cue files are marker tones, so that each start
// can be found in the recording and told apart; the trace's cue lines, written when a cue really
// started, must match.
TEST_F(SoundTest, EveryCueOfALongGameIsHeard)
{
    const QString wort = QStringLiteral("Donaudampfschifffahrtsgesellschaft");
    GameSetup setup{{oneWordList(wort, QStringLiteral("Ein langes Wort"))}};
    setup.files = MarkerCues::Files();
    ASSERT_TRUE(launch(setup));
    SinkRecorder recorder;
    ASSERT_TRUE(recorder.start());
    const qsizetype beforeGame = recorder.size();

    CueScript script(wort);
    QStringList lines;
    ASSERT_TRUE(newGame());
    script.add(QStringLiteral("Starte.wav"));
    ASSERT_TRUE(waitForCueLines(script.cues().size(), lines));
    ASSERT_TRUE(waitForOnsets(recorder, beforeGame, script.cues().size()));

    const struct {
        QString letters;
        int delayMs;
    } strokes[] = {
        {QStringLiteral("d"), 0},     {QStringLiteral("o"), 0},     {QStringLiteral("x"), 0},
        {QStringLiteral("ab"), 120},  {QStringLiteral("uj"), 150}, // the second cuts off the first
        {QStringLiteral("mkpqf"), 50}, {QStringLiteral("vsxc"), 50},
    };
    for (const auto &stroke : strokes) {
        SCOPED_TRACE(qPrintable(stroke.letters));
        ASSERT_TRUE(typeSpaced(script, stroke.letters, stroke.delayMs, lines));
        ASSERT_TRUE(waitForOnsets(recorder, beforeGame, script.cues().size()));
    }

    // Skipping plays Weiter.wav while its box is open; the same word comes again.
    ASSERT_TRUE(game().key(QStringLiteral("ctrl+w")));
    script.add(QStringLiteral("Weiter.wav"));
    ASSERT_TRUE(game().waitForBox());
    ASSERT_TRUE(waitForCueLines(script.cues().size(), lines));
    ASSERT_TRUE(waitForOnsets(recorder, beforeGame, script.cues().size()));
    ASSERT_TRUE(game().key(QStringLiteral("Return")));
    ASSERT_TRUE(game().expect(word(QString(wort.size(), u'-'))));
    ASSERT_TRUE(game().waitForMainWindow());
    script.newWord();

    for (const QString &burst : {QStringLiteral("dona"), QStringLiteral("bumj"), QStringLiteral("pfsc"),
                                 QStringLiteral("hirt"), QStringLiteral("gel")}) {
        SCOPED_TRACE(qPrintable(burst));
        ASSERT_TRUE(typeSpaced(script, burst, 50, lines));
        ASSERT_TRUE(waitForOnsets(recorder, beforeGame, script.cues().size()));
    }
    ASSERT_TRUE(game().waitForBox()); // solved: go on?
    ASSERT_TRUE(game().key(QStringLiteral("Escape")));
    ASSERT_TRUE(game().expect(input(false)));

    ASSERT_GE(script.cues().size(), 30);
    EXPECT_EQ(lines, script.cues()) << "every cue asked for is told as started, and nothing else";
    // The last cue's tone is recorded whole.
    ASSERT_TRUE(recorder.recordUntil(recorder.size() + BytesPerSecond / 2));
    const std::vector<MarkerCues::Onset> onsets = MarkerCues::Find(recorder.samples().mid(beforeGame));
    QStringList heard;
    for (const QString &name : MarkerCues::Names(onsets))
        heard << cue(name);
    EXPECT_EQ(heard, script.cues()) << "every cue is heard, in order";
}

// The sound server goes away while the game runs and comes back. A cue asked for while it is away
// is told at once as having no device, once; every cue after its return is heard, the first one
// too, and in time to be heard before the next cuts it off.
TEST_F(SoundTest, EveryCueIsHeardAfterTheSoundServerCameBack)
{
    SoundServer server;
    ASSERT_TRUE(server.start());
    const QString wort = QStringLiteral("Donaudampfer");
    GameSetup setup{{oneWordList(wort, QStringLiteral("Ein Schiff auf einem Fluss"))}};
    setup.files = MarkerCues::Files();
    setup.environment = {{QStringLiteral("PULSE_SERVER"), server.address()}};
    ASSERT_TRUE(launch(setup));
    CueScript script(wort);
    QStringList lines;
    {
        SinkRecorder recorder(server.address());
        ASSERT_TRUE(recorder.start());
        const qsizetype beforeGame = recorder.size();
        ASSERT_TRUE(newGame());
        script.add(QStringLiteral("Starte.wav"));
        ASSERT_TRUE(waitForCueLines(script.cues().size(), lines));
        ASSERT_TRUE(waitForOnsets(recorder, beforeGame, 1));
    }

    ASSERT_TRUE(server.stop());
    const QString keinGeraet = QStringLiteral("Die Klänge des Spiels bleiben stumm: es gibt kein Gerät für die Tonausgabe.");
    ASSERT_TRUE(game().type(QStringLiteral("q")));
    ASSERT_TRUE(game().expect(box(keinGeraet)));
    ASSERT_TRUE(game().waitForBox());
    ASSERT_TRUE(game().key(QStringLiteral("Return")));
    ASSERT_TRUE(game().waitForMainWindow());
    ASSERT_TRUE(game().type(QStringLiteral("y"))); // told once: no second box
    ASSERT_TRUE(game().expect(status(2, QStringLiteral("\"Y\" war falsch"))));

    ASSERT_TRUE(server.start());
    // Listened to at a long latency, so that the recorder does not hurry the sink along: a new
    // stream on the null sink then starts as late as on an idle desktop's, up to its long block.
    SinkRecorder recorder(server.address(), 1000);
    ASSERT_TRUE(recorder.start());
    // The game finds the server again by itself and makes its stream ready before the next cue.
    const QDeadlineTimer deadline(ExpectationTimeoutMs);
    while (server.playbackStreams() < 1 && !deadline.hasExpired())
        QThread::msleep(50);
    EXPECT_EQ(server.playbackStreams(), 1) << "the game has no stream on the server that came back";

    // Letters at a player's pace, one every 400 ms, whether their cues have started or not.
    const qsizetype back = recorder.size();
    const int atReturn = game().position();
    CueScript after(wort);
    for (const QChar letter : QStringLiteral("doxau")) {
        after.type(letter);
        ASSERT_TRUE(game().type(letter));
        QThread::msleep(400);
    }
    EXPECT_EQ(heardFrom(recorder, back), after.cues()) << "every cue after the server's return is heard, in order";
    EXPECT_EQ(linesStartingWith(game().trace().mid(atReturn), QStringLiteral("cue\t")), after.cues());
    EXPECT_THAT(linesStartingWith(game().trace(), QStringLiteral("box\t")), ElementsAre(box(keinGeraet)));
}

// A WAV file as sox writes it, with these options before the file name; empty when sox failed.
QByteArray SoxWav(const QStringList &format)
{
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(QStringLiteral("cue.wav"));
    QProcess sox;
    sox.start(QStringLiteral("sox"), QStringList{QStringLiteral("-n")} + format +
                                         QStringList{path, QStringLiteral("synth"), QStringLiteral("0.3"),
                                                     QStringLiteral("sine"), QStringLiteral("700")});
    QFile file(path);
    if (!sox.waitForFinished(ExpectationTimeoutMs) || sox.exitCode() != 0 || !file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// Cue files from sox: 24-bit and 32-bit integer samples (which sox writes in the extensible format)
// and floating-point samples are heard; a format the game does not play is named once in a box
// that says which WAV files it plays, and the wrong letter counts all the same.
TEST_F(SoundTest, CueFilesFromSoxAreHeardOrNamedWithWhatPlays)
{
    const QString unplayable = QStringLiteral("Die Klangdatei \"Falsch.wav\" lässt sich nicht abspielen: sie ist keine "
                                              "WAV-Datei mit PCM- oder Gleitkomma-Werten in einem oder zwei Kanälen.");
    const struct {
        const char *name;
        QStringList format;
        bool heard;
    } cases[] = {
        {"24-bit stereo at 48 kHz", {QStringLiteral("-b"), QStringLiteral("24"), QStringLiteral("-c"), QStringLiteral("2"),
                                     QStringLiteral("-r"), QStringLiteral("48000")}, true},
        {"32-bit floating point", {QStringLiteral("-e"), QStringLiteral("floating-point"), QStringLiteral("-b"),
                                   QStringLiteral("32")}, true},
        {"32-bit integers at 22.05 kHz", {QStringLiteral("-e"), QStringLiteral("signed-integer"), QStringLiteral("-b"),
                                          QStringLiteral("32"), QStringLiteral("-r"), QStringLiteral("22050")}, true},
        {"8-bit mu-law", {QStringLiteral("-e"), QStringLiteral("u-law"), QStringLiteral("-b"), QStringLiteral("8"),
                          QStringLiteral("-r"), QStringLiteral("8000")}, false},
        {"24-bit in six channels", {QStringLiteral("-b"), QStringLiteral("24"), QStringLiteral("-c"), QStringLiteral("6")},
         false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray wav = SoxWav(c.format);
        ASSERT_FALSE(wav.isEmpty()) << "sox wrote nothing";
        GameSetup setup{{oneWordList(QStringLiteral("Haus"), QStringLiteral("Darin wohnt man"))}};
        setup.files = {{QStringLiteral("Falsch.wav"), wav}};
        ASSERT_TRUE(launch(setup));
        SinkRecorder recorder;
        ASSERT_TRUE(recorder.start());
        const qsizetype before = recorder.size();
        ASSERT_TRUE(newGame());
        ASSERT_TRUE(game().type(QStringLiteral("x")));
        ASSERT_TRUE(game().expect(status(2, QStringLiteral("\"X\" war falsch"))));
        if (c.heard) {
            EXPECT_TRUE(game().expect(cue(QStringLiteral("Falsch.wav"))));
            EXPECT_TRUE(recorder.waitForSound(before, SoundThreshold));
        } else {
            ASSERT_TRUE(game().expect(box(unplayable)));
            ASSERT_TRUE(game().waitForBox());
            ASSERT_TRUE(game().key(QStringLiteral("Return")));
            ASSERT_TRUE(game().waitForMainWindow());
            ASSERT_TRUE(game().type(QStringLiteral("y"))); // told once
            ASSERT_TRUE(game().expect(status(2, QStringLiteral("\"Y\" war falsch"))));
        }
        ASSERT_TRUE(game().close());
        const QStringList boxes = linesStartingWith(game().trace(), QStringLiteral("box\t"));
        EXPECT_EQ(boxes.count(box(unplayable)), c.heard ? 0 : 1);
    }
}

// Without the cue files the game plays on in silence: no cue starts and no box complains.
TEST_F(SoundTest, WithoutCueFilesTheGameIsSilent)
{
    ASSERT_TRUE(launch({{oneWordList(QStringLiteral("Haus"), QStringLiteral("Darin wohnt man"))}}));
    SinkRecorder recorder;
    ASSERT_TRUE(recorder.start());

    ASSERT_TRUE(newGame());
    ASSERT_TRUE(game().expect(input(true)));
    ASSERT_TRUE(game().type(QStringLiteral("x")));
    ASSERT_TRUE(game().expect(status(2, QStringLiteral("\"X\" war falsch"))));
    ASSERT_TRUE(game().type(QStringLiteral("a")));
    ASSERT_TRUE(game().expect(word(QStringLiteral("-A--"))));

    // A cue would have sounded by the time another second of samples has come in.
    ASSERT_TRUE(recorder.recordUntil(recorder.size() + BytesPerSecond));
    EXPECT_THAT(recorder.peakFrom(0), Lt(SoundThreshold));

    ASSERT_TRUE(game().close());
    EXPECT_THAT(linesStartingWith(game().trace(), QStringLiteral("cue\t")), IsEmpty());
    const QString closeQuery = QStringLiteral("Soll das aktuelle Spiel abgebrochen und das Programm beendet werden?");
    EXPECT_THAT(linesStartingWith(game().trace(), QStringLiteral("box\t")), ElementsAre(box(closeQuery)));
}

} // namespace
