// A window that comes back from minimised is shown again, but its settings were loaded at the first
// showing and are not loaded again: a broken value's error box appears once, not at every restore.
#include "E2eTest.h"

#include <gmock/gmock.h>

namespace {

using namespace TraceLine;
using ::testing::ElementsAre;

class RestoreTest : public E2eTest {};

TEST_F(RestoreTest, SettingsAreNotLoadedAgainAfterARestore)
{
    const QString broken = QStringLiteral("Ungültiger Datentyp für 'FontSize'");
    GameSetup setup;
    setup.settings = {{QStringLiteral("FontSize"), "REG_SZ\ngro\xc3\x9f"}};
    setup.startupBox = broken;
    ASSERT_TRUE(launch(std::move(setup)));

    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(game().minimizeAndRestore());
        // The main window takes keys again: Tab reaches it, no box stands in the way.
        ASSERT_TRUE(game().key(QStringLiteral("Tab")));
        ASSERT_TRUE(game().expect(focus(round == 0 ? QStringLiteral("Edit1") : QStringLiteral("BtnNeu"))));
    }
    EXPECT_THAT(linesStartingWith(game().trace(), QStringLiteral("box\t")), ElementsAre(box(broken)));
}

} // namespace
