// The keyboard of a game, with real key presses on the German keymap: Tab moves the focus, keys
// that guess nothing cost nothing, and letters composed with a dead key or typed with Caps Lock are
// judged. The mouse puts no text into the hint area either.
#include "E2eTest.h"

#include <QImage>

#include <optional>

#include <gmock/gmock.h>

namespace {

using namespace TraceLine;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class KeysTest : public E2eTest {};

// The middle of the tallest run of white pixels down the window's middle column: the hint area,
// which is white on the default background, while the title's white is one line high.
std::optional<QPoint> middleOfTallestWhiteRun(const QImage &window)
{
    const int x = window.width() / 2;
    int bestTop = 0, bestHeight = 0, top = 0;
    for (int y = 0; y <= window.height(); ++y) {
        if (y < window.height() && window.pixelColor(x, y) == Qt::white)
            continue;
        if (y - top > bestHeight) {
            bestTop = top;
            bestHeight = y - top;
        }
        top = y + 1;
    }
    if (bestHeight < 40)
        return std::nullopt;
    return QPoint(x, bestTop + bestHeight / 2);
}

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

// Ctrl+S, the auto-repeat of a held key and the Escape that closes a menu guess nothing; a dead key
// and a letter, and ß with Caps Lock on, are guesses like any letter; a word's space shows from the
// start, so the word can be solved.
TEST_F(KeysTest, OnlyNewKeyPressesOfCharactersAreGuesses)
{
    ASSERT_TRUE(launch({{oneWordList(QStringLiteral("Weiße Crème"), QStringLiteral("Zwei Wörter"))}}));
    ASSERT_TRUE(newGame());
    ASSERT_TRUE(game().expectAll({input(true), focus(QStringLiteral("Memo1")), word(QStringLiteral("----- -----"))}));
    const int gameStart = game().position();

    ASSERT_TRUE(game().key(QStringLiteral("ctrl+s")));
    // Held for well over the X server's delay before it repeats a key.
    ASSERT_TRUE(game().holdKey(QStringLiteral("q"), 1500));
    ASSERT_TRUE(game().key(QStringLiteral("q")));
    ASSERT_TRUE(game().key(QStringLiteral("w")));
    ASSERT_TRUE(game().expect(status(2, QStringLiteral("\"W\" war richtig"))));
    EXPECT_THAT(linesStartingWith(game().trace().mid(gameStart), QStringLiteral("status\t")),
                ElementsAre(status(1, QStringLiteral("Punkte: -5")), status(2, QStringLiteral("\"Q\" war falsch")),
                            status(1, QStringLiteral("Punkte: -10")), status(2, QStringLiteral("\"Q\" war falsch")),
                            status(2, QStringLiteral("\"W\" war richtig")), status(1, QStringLiteral("Punkte: -5"))));

    ASSERT_TRUE(game().key(QStringLiteral("dead_grave e")));
    EXPECT_TRUE(game().expect(status(2, QStringLiteral("\"È\" war richtig"))));
    ASSERT_TRUE(game().key(QStringLiteral("Caps_Lock ssharp Caps_Lock")));
    EXPECT_TRUE(game().expect(status(2, QStringLiteral("\"ß\" war richtig"))));
    EXPECT_TRUE(game().expect(word(QStringLiteral("W--ß- --È--"))));

    ASSERT_TRUE(game().key(QStringLiteral("alt+s")));
    ASSERT_TRUE(game().expect(focus(QString())));
    ASSERT_TRUE(game().key(QStringLiteral("Escape")));
    EXPECT_TRUE(game().expect(focus(QStringLiteral("Edit1"))));
    ASSERT_TRUE(game().type(QStringLiteral("i")));
    EXPECT_TRUE(game().expect(status(2, QStringLiteral("\"I\" war richtig"))));

    ASSERT_TRUE(game().type(QStringLiteral("ecrm")));
    EXPECT_TRUE(game().expectAll({word(QStringLiteral("WEIßE CRÈME")), status(1, QStringLiteral("Punkte: 40")),
                                  box(QStringLiteral("Das Wort \"WEIßE CRÈME\" wurde richtig erraten.\nWillst du weiter spielen?"))}));
}

// A middle click pastes the X selection into an editable text on X11: into the hint area it puts
// nothing, though the player has just selected some of the hint.
TEST_F(KeysTest, AMiddleClickPastesNothingIntoTheHintArea)
{
    ASSERT_TRUE(launch({{oneWordList(QStringLiteral("Haus"), QStringLiteral("Darin wohnt man"))}}));
    ASSERT_TRUE(newGame());
    ASSERT_TRUE(game().expectAll({input(true), focus(QStringLiteral("Memo1"))}));
    ASSERT_TRUE(game().key(QStringLiteral("shift+End")));
    const int selected = game().position();

    const QImage window = game().mainWindowImage(QStringLiteral("KeysTest.middleClick"));
    const std::optional<QPoint> hintArea = middleOfTallestWhiteRun(window);
    ASSERT_TRUE(hintArea) << "the hint area is the tallest white area in the middle of the window";
    ASSERT_TRUE(game().click(*hintArea, 2));
    ASSERT_TRUE(game().type(QStringLiteral("a")));
    ASSERT_TRUE(game().expect(status(2, QStringLiteral("\"A\" war richtig"))));
    EXPECT_THAT(linesStartingWith(game().trace().mid(selected), QStringLiteral("hint\t")), IsEmpty());
}

} // namespace
