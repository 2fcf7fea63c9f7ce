// A game from the first key to its end: letters, skipping, giving up, the next word.
#include "E2eTest.h"

#include <gmock/gmock.h>

namespace {

using namespace TraceLine;
using ::testing::Contains;
using ::testing::IsEmpty;
using ::testing::Not;

const QString LosGehts = QStringLiteral("Los gehts!");
const QString SpielBeendet = QStringLiteral("Spiel beendet. Strg+N startet ein neues Spiel");

QString punkte(int points)
{
    return status(1, QStringLiteral("Punkte: %1").arg(points));
}

QString richtig(const QString &letter)
{
    return status(2, QStringLiteral("\"%1\" war richtig").arg(letter.toUpper()));
}

QString falsch(const QString &letter)
{
    return status(2, QStringLiteral("\"%1\" war falsch").arg(letter.toUpper()));
}

QString erraten(const QString &word)
{
    return box(QStringLiteral("Das Wort \"%1\" wurde richtig erraten.\nWillst du weiter spielen?").arg(word.toUpper()));
}

struct Step {
    QString typed;
    QString shown; // the word display afterwards
};

struct WholeGame {
    const char *name;
    QString word;
    QString wrong; // a letter the word lacks
    std::vector<Step> steps;
    QString noKey; // answers "weiter spielen?" with No
};

void PrintTo(const WholeGame &game, std::ostream *os)
{
    *os << game.name;
}

class WholeGameTest : public E2eTest, public testing::WithParamInterface<WholeGame> {};

// A wrong letter costs 5 points, every uncovered letter earns 5, a solved word asks whether to go on,
// and No ends the game; umlauts are typed on the German keymap like any letter.
TEST_P(WholeGameTest, LettersScoreUntilTheWordIsSolvedAndNoEndsTheGame)
{
    const WholeGame &c = GetParam();
    ASSERT_TRUE(launch({{oneWordList(c.word, QStringLiteral("Ein Hinweis"))}}));
    ASSERT_TRUE(newGame());
    ASSERT_TRUE(game().expectAll({title(QStringLiteral("Test")), word(QString(c.word.size(), u'-')), input(true),
                                  status(2, LosGehts)}));

    ASSERT_TRUE(game().type(c.wrong));
    ASSERT_TRUE(game().expectAll({punkte(-5), falsch(c.wrong)}));

    int points = -5;
    for (const Step &step : c.steps) {
        SCOPED_TRACE(qPrintable(step.typed));
        points += 5;
        ASSERT_TRUE(game().type(step.typed));
        ASSERT_TRUE(game().expectAll({word(step.shown), punkte(points), richtig(step.typed)}));
    }
    ASSERT_TRUE(game().expect(erraten(c.word)));
    ASSERT_TRUE(game().waitForBox());
    ASSERT_TRUE(game().key(c.noKey));
    EXPECT_TRUE(game().expectAll({input(false), status(2, SpielBeendet)}));
}

INSTANTIATE_TEST_SUITE_P(
    Words, WholeGameTest,
    testing::Values(WholeGame{"Haus",
                              QStringLiteral("Haus"),
                              QStringLiteral("x"),
                              {{QStringLiteral("a"), QStringLiteral("-A--")},
                               {QStringLiteral("h"), QStringLiteral("HA--")},
                               {QStringLiteral("u"), QStringLiteral("HAU-")},
                               {QStringLiteral("s"), QStringLiteral("HAUS")}},
                              QStringLiteral("Escape")},
                    WholeGame{"Baer",
                              QStringLiteral("Bär"),
                              QStringLiteral("e"),
                              {{QStringLiteral("ä"), QStringLiteral("-Ä-")},
                               {QStringLiteral("b"), QStringLiteral("BÄ-")},
                               {QStringLiteral("r"), QStringLiteral("BÄR")}},
                              QStringLiteral("n")}),
    [](const testing::TestParamInfo<WholeGame> &info) { return std::string(info.param.name); });

class GameTest : public E2eTest {};

// Skipping (Strg+W) names the word, costs 5 points and draws a fresh word: the count goes up, the
// display is all dashes again and letters still count.
TEST_F(GameTest, SkippingCostsFivePointsAndDrawsTheNextWord)
{
    ASSERT_TRUE(launch({{oneWordList(QStringLiteral("Haus"), QStringLiteral("Darin wohnt man"))}}));
    ASSERT_TRUE(newGame());
    ASSERT_TRUE(game().expectAll({word(QStringLiteral("----")), status(0, QStringLiteral("Wort: 1")), input(true)}));
    ASSERT_TRUE(game().type(QStringLiteral("a")));
    ASSERT_TRUE(game().expectAll({word(QStringLiteral("-A--")), punkte(5)}));

    ASSERT_TRUE(game().key(QStringLiteral("ctrl+w")));
    ASSERT_TRUE(game().expectAll({punkte(0), box(QStringLiteral("Du hast das Wort \"HAUS\" übersprungen."))}));
    ASSERT_TRUE(game().waitForBox());
    ASSERT_TRUE(game().key(QStringLiteral("Return")));
    ASSERT_TRUE(
        game().expectAll({status(2, LosGehts), word(QStringLiteral("----")), status(0, QStringLiteral("Wort: 2"))}));

    ASSERT_TRUE(game().waitForMainWindow());
    ASSERT_TRUE(game().type(QStringLiteral("h")));
    EXPECT_TRUE(game().expectAll({word(QStringLiteral("H---")), punkte(5)}));
}

// Giving up (Strg+A) earns 2 points, shows the whole word and ends the game: letters typed afterwards
// change nothing.
TEST_F(GameTest, GivingUpEarnsTwoPointsAndEndsTheGame)
{
    ASSERT_TRUE(launch({{oneWordList(QStringLiteral("Haus"), QStringLiteral("Darin wohnt man"))}}));
    ASSERT_TRUE(newGame());
    ASSERT_TRUE(game().expect(input(true)));

    ASSERT_TRUE(game().key(QStringLiteral("ctrl+a")));
    ASSERT_TRUE(game().expectAll(
        {punkte(2), input(false), word(QStringLiteral("HAUS")), box(QStringLiteral("Du hast aufgegeben."))}));
    ASSERT_TRUE(game().waitForBox());
    ASSERT_TRUE(game().key(QStringLiteral("Return")));
    ASSERT_TRUE(game().expect(status(2, SpielBeendet)));

    ASSERT_TRUE(game().waitForMainWindow());
    const int afterGame = game().position();
    ASSERT_TRUE(game().type(QStringLiteral("xa")));
    ASSERT_TRUE(game().close());
    EXPECT_THAT(linesStartingWith(game().trace().mid(afterGame), QStringLiteral("status\t1\t")), IsEmpty());
    EXPECT_THAT(linesStartingWith(game().trace().mid(afterGame), QStringLiteral("word\t")), IsEmpty());
}

// Yes (Enter, the default button) after a solved word draws the next word and the game goes on; a
// letter that occurs twice earns 5 points for each place.
TEST_F(GameTest, YesAfterASolvedWordDrawsTheNextWord)
{
    ASSERT_TRUE(launch({{oneWordList(QStringLiteral("Banane"), QStringLiteral("Krumme gelbe Frucht"))}}));
    ASSERT_TRUE(newGame());
    ASSERT_TRUE(game().expectAll({word(QStringLiteral("------")), input(true)}));
    const int gameStart = game().position();

    ASSERT_TRUE(game().type(QStringLiteral("a")));
    ASSERT_TRUE(game().expectAll({word(QStringLiteral("-A-A--")), punkte(10)}));
    ASSERT_TRUE(game().type(QStringLiteral("bne")));
    ASSERT_TRUE(game().expectAll({word(QStringLiteral("BANANE")), punkte(30), erraten(QStringLiteral("Banane"))}));
    ASSERT_TRUE(game().waitForBox());
    ASSERT_TRUE(game().key(QStringLiteral("Return")));
    ASSERT_TRUE(game().expectAll(
        {status(2, LosGehts), word(QStringLiteral("------")), status(0, QStringLiteral("Wort: 2"))}));

    ASSERT_TRUE(game().waitForMainWindow());
    ASSERT_TRUE(game().type(QStringLiteral("n")));
    EXPECT_TRUE(game().expectAll({word(QStringLiteral("--N-N-")), punkte(40)}));
    EXPECT_THAT(game().trace().mid(gameStart), Not(Contains(input(false))));
}

} // namespace
