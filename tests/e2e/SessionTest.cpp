// What the end-to-end tests take for granted of their display session (scripts/display-session):
// checked on their own, so that a broken session does not pass for a fault of the game.
#include "E2eTest.h"
#include "SinkRecorder.h"

#include <gmock/gmock.h>

namespace {

using ::testing::HasSubstr;

class SessionTest : public testing::Test {
protected:
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            GTEST_SKIP() << "no X display: run the tests through scripts/display-session";
    }
};

// The keyboard has the German layout, so that xdotool types umlauts as real key presses.
TEST_F(SessionTest, KeyboardLayoutIsGerman)
{
    const auto query = runTool(QStringLiteral("setxkbmap"), {QStringLiteral("-query")});
    ASSERT_TRUE(query.has_value());
    EXPECT_THAT(query->toStdString(), testing::ContainsRegex("layout: +de\n"));
}

// A sound played on the default sink shows up in the recording of the null sink.
TEST_F(SessionTest, PlayedSoundReachesTheRecorder)
{
    SinkRecorder recorder;
    ASSERT_TRUE(recorder.start());
    const qsizetype before = recorder.size();
    ASSERT_LT(recorder.peakFrom(0), SoundThreshold);
    ASSERT_TRUE(runTool(QStringLiteral("paplay"), {QStringLiteral(LEXOMAT_BIN_DIR "/Falsch.wav")}).has_value());
    EXPECT_TRUE(recorder.waitForSound(before, SoundThreshold));
}

} // namespace
