// The keyboard of a game, with real key presses on the German keymap: Tab moves the focus, and
// keys that type no character cost nothing.
#include "E2eTest.h"

#include <gmock/gmock.h>

namespace {

using namespace TraceLine;
using ::testing::IsEmpty;

class KeysTest : public E2eTest {};

// Tab walks hint area, word display and the three buttons and comes back to the hint area;
// Shift+Tab walks back. Neither is judged as a letter.
TEST_F(KeysTest, TabMovesTheFocusRoundAndIsNoGuess)
{
    ASSERT_TRUE(launch({{oneWordList(QStringLiteral("Haus"), QStringLiteral("Darin wohnt man"))}}));
    ASSERT_TRUE(newGame());
    ASSERT_TRUE(game().expectAll({input(true), focus(QStringLiteral("Memo1"))}));
    const int gameStart = game().position();

    for (const char *next : {"Edit1", "BtnNeu", "BtnWeiter", "BtnAufgeben", "Memo1"}) {
        SCOPED_TRACE(next);
        ASSERT_TRUE(game().key(QStringLiteral("Tab")));
        ASSERT_TRUE(game().expect(focus(QString::fromLatin1(next))));
    }
    for (const char *next : {"BtnAufgeben", "BtnWeiter"}) {
        SCOPED_TRACE(next);
        ASSERT_TRUE(game().key(QStringLiteral("shift+Tab")));
        ASSERT_TRUE(game().expect(focus(QString::fromLatin1(next))));
    }
    EXPECT_THAT(linesStartingWith(game().trace().mid(gameStart), QStringLiteral("status\t")), IsEmpty());
}

// Delete and Shift+Delete in the word display and the hint area cost nothing and change nothing:
// the letter typed after them is the first thing judged.
TEST_F(KeysTest, DeleteCostsNothing)
{
    ASSERT_TRUE(launch({{oneWordList(QStringLiteral("Haus"), QStringLiteral("Darin wohnt man"))}}));
    ASSERT_TRUE(newGame());
    ASSERT_TRUE(game().expectAll({input(true), focus(QStringLiteral("Memo1"))}));
    const int gameStart = game().position();

    ASSERT_TRUE(game().key(QStringLiteral("Delete shift+Delete")));
    ASSERT_TRUE(game().key(QStringLiteral("alt+w")));
    ASSERT_TRUE(game().expect(focus(QStringLiteral("Edit1"))));
    ASSERT_TRUE(game().key(QStringLiteral("Delete shift+Delete BackSpace")));
    ASSERT_TRUE(game().type(QStringLiteral("a")));
    ASSERT_TRUE(game().expectAll({status(1, QStringLiteral("Punkte: 5")), word(QStringLiteral("-A--"))}));

    const QStringList played = game().trace().mid(gameStart);
    EXPECT_THAT(linesStartingWith(played, QStringLiteral("status\t1\t")),
                testing::ElementsAre(status(1, QStringLiteral("Punkte: 5"))));
    EXPECT_THAT(linesStartingWith(played, QStringLiteral("status\t2\t")),
                testing::ElementsAre(status(2, QStringLiteral("\"A\" war richtig"))));
}

} // namespace
