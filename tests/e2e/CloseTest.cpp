// Closing the main window: a running game is not ended without asking, an idle program just ends.
#include "E2eTest.h"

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

} // namespace
