// The keyboard of a game, with real key presses on the German keymap: Tab moves the focus, keys
// that guess nothing cost nothing, and letters composed with a dead key or typed with Caps Lock are
// judged. The mouse puts no text into the word display or the hint area either.
#include "E2eTest.h"

#include <QImage>
#include <QList>
#include <QRect>

#include <algorithm>

#include <gmock/gmock.h>

namespace {

using namespace TraceLine;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class KeysTest : public E2eTest {};

// The runs of white pixels down the window's middle column, top to bottom, at least 15 px high:
// on the default background the hint area (the tallest) and, below it, the word display.
QList<QRect> whiteRuns(const QImage &window)
{
    QList<QRect> runs;
    const int x = window.width() / 2;
    int top = 0;
    for (int y = 0; y <= window.height(); ++y) {
        if (y < window.height() && window.pixelColor(x, y) == Qt::white)
            continue;
        if (y - top >= 15)
            runs.append(QRect(x, top, 1, y - top));
        top = y + 1;
    }
    return runs;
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

// Ctrl with a letter, the auto-repeat of a held key and the Escape that closes a menu guess nothing; a dead key
// and a letter, and ß with Caps Lock on, are guesses like any letter; a word's space shows from the
// start, so the word can be solved.
TEST_F(KeysTest, OnlyNewKeyPressesOfCharactersAreGuesses)
{
    ASSERT_TRUE(launch({{oneWordList(QStringLiteral("Weiße Crème"), QStringLiteral("Zwei Wörter"))}}));
    ASSERT_TRUE(newGame());
    ASSERT_TRUE(game().expectAll({input(true), focus(QStringLiteral("Memo1")), word(QStringLiteral("----- -----"))}));
    const int gameStart = game().position();

    // Every Ctrl+letter that no menu item takes and that would otherwise type a control character.
    ASSERT_TRUE(game().key(QStringLiteral("ctrl+b ctrl+d ctrl+e ctrl+f ctrl+g ctrl+i ctrl+j ctrl+k ctrl+l ctrl+o ctrl+p "
                                          "ctrl+q ctrl+r ctrl+s ctrl+t ctrl+u ctrl+y")));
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

// No click puts text into the word display or the hint area: a middle click, which pastes the X
// selection into an editable text on X11, though the player has just selected some of the hint,
// nor a right click, which would open a text's menu with "Einfügen" and keep the next letter.
TEST_F(KeysTest, NoClickPutsTextIntoTheWordDisplayOrTheHintArea)
{
    ASSERT_TRUE(launch({{oneWordList(QStringLiteral("Haus"), QStringLiteral("Darin wohnt man"))}}));
    ASSERT_TRUE(newGame());
    ASSERT_TRUE(game().expectAll({input(true), focus(QStringLiteral("Memo1"))}));
    ASSERT_TRUE(game().key(QStringLiteral("shift+End")));
    const int selected = game().position();

    const QList<QRect> runs = whiteRuns(game().mainWindowImage(QStringLiteral("KeysTest.clicks")));
    const auto hint = std::max_element(runs.cbegin(), runs.cend(),
                                       [](const QRect &a, const QRect &b) { return a.height() < b.height(); });
    ASSERT_TRUE(hint != runs.cend() && hint->height() >= 40 && hint + 1 != runs.cend())
        << "the hint area and the word display below it are white in the middle of the window";
    const QPoint hintArea = hint->center();
    const QPoint wordDisplay = (hint + 1)->center();

    ASSERT_TRUE(game().click(wordDisplay, 2));
    ASSERT_TRUE(game().click(hintArea, 2));
    ASSERT_TRUE(game().click(wordDisplay, 3));
    ASSERT_TRUE(game().type(QStringLiteral("a")));
    ASSERT_TRUE(game().expect(status(2, QStringLiteral("\"A\" war richtig"))));
    ASSERT_TRUE(game().click(hintArea, 3));
    ASSERT_TRUE(game().type(QStringLiteral("h")));
    ASSERT_TRUE(game().expect(status(2, QStringLiteral("\"H\" war richtig"))));

    const QStringList after = game().trace().mid(selected);
    EXPECT_THAT(linesStartingWith(after, QStringLiteral("hint\t")), IsEmpty());
    EXPECT_THAT(linesStartingWith(after, QStringLiteral("word edited\t")), IsEmpty());
    EXPECT_THAT(linesStartingWith(after, QStringLiteral("word\t")), ElementsAre(word(QStringLiteral("-A--")), word(QStringLiteral("HA--"))));
}

} // namespace
