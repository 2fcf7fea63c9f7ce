// The cues: heard on the sound server when their files are there, and no trouble when they are not.
#include "E2eTest.h"
#include "SinkRecorder.h"

#include <gmock/gmock.h>

namespace {

using namespace TraceLine;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Lt;

constexpr qsizetype BytesPerSecond = 44100 * 4;

class SoundTest : public E2eTest {};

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
