// Closing the main window: a running game is not ended without asking, an idle program just ends.
#include "E2eTest.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QThread>

#include <gmock/gmock.h>

namespace {

using namespace TraceLine;
using ::testing::IsEmpty;

const QString CloseQuery = QStringLiteral("Soll das aktuelle Spiel abgebrochen und das Programm beendet werden?");

class CloseTest : public E2eTest {};

// While a game runs, Alt+F4 asks first: No keeps the game going, Yes ends the program with exit code 0.
TEST_F(CloseTest, ClosingDuringAGameAsksFirst)
{
    ASSERT_TRUE(launch({{oneWordList(QStringLiteral("Haus"), QStringLiteral("Darin wohnt man"))}}));
    ASSERT_TRUE(newGame());
    ASSERT_TRUE(game().expect(input(true)));

    ASSERT_TRUE(game().key(QStringLiteral("alt+F4")));
    ASSERT_TRUE(game().expect(box(CloseQuery)));
    ASSERT_TRUE(game().waitForBox());
    ASSERT_TRUE(game().key(QStringLiteral("n")));
    ASSERT_TRUE(game().waitForMainWindow());
    ASSERT_TRUE(game().type(QStringLiteral("a")));
    ASSERT_TRUE(game().expect(word(QStringLiteral("-A--"))));

    ASSERT_TRUE(game().key(QStringLiteral("alt+F4")));
    ASSERT_TRUE(game().expect(box(CloseQuery)));
    ASSERT_TRUE(game().waitForBox());
    ASSERT_TRUE(game().key(QStringLiteral("Return")));
    EXPECT_TRUE(game().expectCleanExit());
}

// With no game running, Alt+F4 ends the program at once, without a question.
TEST_F(CloseTest, ClosingWithoutAGameAsksNothing)
{
    ASSERT_TRUE(launch({{oneWordList(QStringLiteral("Haus"), QStringLiteral("Darin wohnt man"))}}));
    ASSERT_TRUE(game().key(QStringLiteral("alt+F4")));
    ASSERT_TRUE(game().expectCleanExit());
    EXPECT_THAT(linesStartingWith(game().trace(), QStringLiteral("box\t")), IsEmpty());
}

// A close request at any moment of a start-up whose settings open an error box: before the box,
// while it is open, right after it is answered, and at the first paint. The request either ends
// the program or waits until the window is up; the program never hangs with a window that takes no
// close. A request left before the program took over the key is dropped unseen, so a second
// request is posted whenever the program still runs after the first was taken.
TEST_F(CloseTest, ACloseRequestDuringTheStartUpIsNeverLost)
{
    using Moment = GameProcess::StartMoment;
    const struct {
        const char *label;
        Moment moment;
    } cases[] = {
        {"before_the_box", Moment::Launched},
        {"while_the_box_is_open", Moment::BoxOpen},
        {"after_the_box", Moment::BoxAnswered},
        {"at_the_first_paint", Moment::WindowPainted},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        GameSetup setup;
        setup.settings = {{QStringLiteral("FontSize"), "REG_SZ\n12"}};
        setup.startupBox = QStringLiteral("Ungültiger Datentyp für 'FontSize'");
        GameProcess game(setup);
        // The game looks into the key about every 100 ms: a second gives it many looks at the
        // request while the moment lasts. While the box is open the request has to wait.
        const auto postAndLetItBeTaken = [&game, &c]() -> testing::AssertionResult {
            if (auto posted = game.postRequest(QStringLiteral("ProgramClose")); !posted)
                return posted;
            const QDeadlineTimer looks(1000);
            while (QFileInfo::exists(game.handOffFolder()) && !looks.hasExpired())
                QThread::msleep(20);
            if (c.moment == Moment::BoxOpen && !QFileInfo::exists(game.handOffFolder()))
                return testing::AssertionFailure() << "the request was taken while the start-up box was open";
            return testing::AssertionSuccess();
        };
        EXPECT_TRUE(game.startWithStartupBox(c.moment, postAndLetItBeTaken));
        ASSERT_TRUE(game.waitUntilHandOffKeyGone());
        if (game.running()) {
            ASSERT_TRUE(game.postRequest(QStringLiteral("ProgramClose")));
        }
        EXPECT_TRUE(game.expectCleanExit());
    }
}

} // namespace
