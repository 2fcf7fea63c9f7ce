// The data file chooser of a new game: which lists it offers, in which order, and none at all.
#include "E2eTest.h"

#include <gmock/gmock.h>

namespace {

using namespace TraceLine;
using ::testing::IsEmpty;

struct Pick {
    const char *name;
    QString keys; // in the chooser
    QString title;
    QString dashes; // the drawn word, hidden
};

void PrintTo(const Pick &pick, std::ostream *os)
{
    *os << pick.name;
}

class ChooserPickTest : public E2eTest, public testing::WithParamInterface<Pick> {};

// The chooser offers the lists sorted by file name without regard to case, whatever the case of the
// extension, and the one picked is the one loaded.
TEST_P(ChooserPickTest, ListsAreSortedByFileNameIgnoringCase)
{
    const Pick &pick = GetParam();
    ASSERT_TRUE(launch({{
        {QStringLiteral("b.dat"), QStringLiteral("Bravo"), {{QStringLiteral("Brot"), QStringLiteral("Vom Bäcker")}}},
        {QStringLiteral("A.dat"), QStringLiteral("Alpha"), {{QStringLiteral("Ast"), QStringLiteral("Am Baum")}}},
        {QStringLiteral("c.DAT"), QStringLiteral("Charlie"), {{QStringLiteral("Clown"), QStringLiteral("Im Zirkus")}}},
    }}));
    ASSERT_TRUE(newGame(pick.keys));
    EXPECT_TRUE(game().expectAll({title(pick.title), word(pick.dashes), input(true)}));
}

INSTANTIATE_TEST_SUITE_P(Positions, ChooserPickTest,
                         testing::Values(Pick{"First", QStringLiteral("Return"), QStringLiteral("Alpha"),
                                              QStringLiteral("---")},
                                         Pick{"Second", QStringLiteral("Down Return"), QStringLiteral("Bravo"),
                                              QStringLiteral("----")},
                                         Pick{"Third", QStringLiteral("Down Down Return"), QStringLiteral("Charlie"),
                                              QStringLiteral("-----")}),
                         [](const testing::TestParamInfo<Pick> &info) { return std::string(info.param.name); });

class OwnListsTest : public E2eTest, public testing::WithParamInterface<Pick> {};

// The player's own lists are offered among the bundled ones, sorted together by file name; an own
// list with the file name of a bundled one is offered in its place.
TEST_P(OwnListsTest, OwnListsAreSortedAmongTheBundledOnes)
{
    const Pick &pick = GetParam();
    GameSetup setup;
    setup.lists = {
        {QStringLiteral("a.dat"), QStringLiteral("Alpha"), {{QStringLiteral("Ast"), QStringLiteral("Am Baum")}}},
        {QStringLiteral("c.dat"), QStringLiteral("Charlie"), {{QStringLiteral("Clown"), QStringLiteral("Im Zirkus")}}},
    };
    setup.ownLists = {
        {QStringLiteral("B.dat"), QStringLiteral("Eigene B"), {{QStringLiteral("Bus"), QStringLiteral("Fährt")}}},
        {QStringLiteral("c.dat"), QStringLiteral("Eigene C"), {{QStringLiteral("Chor"), QStringLiteral("Singt")}}},
    };
    ASSERT_TRUE(launch(setup));
    ASSERT_TRUE(newGame(pick.keys));
    EXPECT_TRUE(game().expectAll({title(pick.title), word(pick.dashes), input(true)}));
}

INSTANTIATE_TEST_SUITE_P(Positions, OwnListsTest,
                         testing::Values(Pick{"Bundled", QStringLiteral("Return"), QStringLiteral("Alpha"),
                                              QStringLiteral("---")},
                                         Pick{"Own", QStringLiteral("Down Return"), QStringLiteral("Eigene B"),
                                              QStringLiteral("---")},
                                         Pick{"OwnInsteadOfBundled", QStringLiteral("Down Down Down Return"),
                                              QStringLiteral("Eigene C"), QStringLiteral("----")}),
                         [](const testing::TestParamInfo<Pick> &info) { return std::string(info.param.name); });

class NoDataFileTest : public E2eTest, public testing::WithParamInterface<bool> {};

// Without any data file a new game only says so and no game starts, whether Daten/ is empty or missing.
TEST_P(NoDataFileTest, ANewGameSaysThereAreNoDataFiles)
{
    GameSetup setup;
    setup.dataFolder = GetParam();
    ASSERT_TRUE(launch(setup));
    ASSERT_TRUE(game().key(QStringLiteral("ctrl+n")));
    ASSERT_TRUE(game().expect(box(QStringLiteral("Es wurden keine Datendateien gefunden!"))));
    ASSERT_TRUE(game().waitForBox());
    ASSERT_TRUE(game().key(QStringLiteral("Return")));
    // Box and chooser close at once; the game's window must have the keys again all the same.
    ASSERT_TRUE(game().waitForMainWindow());

    ASSERT_TRUE(game().close());
    EXPECT_THAT(linesStartingWith(game().trace(), input(true)), IsEmpty());
    EXPECT_THAT(linesStartingWith(game().trace(), QStringLiteral("title\t")), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(DataFolder, NoDataFileTest, testing::Values(true, false),
                         [](const testing::TestParamInfo<bool> &info) {
                             return std::string(info.param ? "Empty" : "Missing");
                         });

} // namespace
