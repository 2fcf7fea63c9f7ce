// Hostile files where the program looks for its own: it never waits on them, says what it cannot
// use, and goes on with what it has.
#include "E2eTest.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gmock/gmock.h>

#include <cstdio>
#include <sys/stat.h>

namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Pair;

class HostileFilesTest : public E2eTest {};

// A FIFO in place of the font name: the program starts all the same instead of waiting for a writer
// for ever, reports the value in the error box of any value it cannot fetch, and stops loading there
// as with any broken value (the red background after it is not applied). Confirming the background
// dialog then writes every value, the FIFO replaced by a real one.
TEST_F(HostileFilesTest, AFifoInPlaceOfASettingIsReportedAndReplaced)
{
    GameSetup setup;
    setup.settings = {{QStringLiteral("HintColor"), "REG_DWORD\n14"}};
    setup.fifoSettings = {QStringLiteral("FontName")};
    setup.startupBox = QStringLiteral("Fehler beim Holen der Daten für 'FontName'");
    ASSERT_TRUE(launch(std::move(setup)));

    ASSERT_TRUE(game().key(QStringLiteral("alt+a")));
    ASSERT_TRUE(game().key(QStringLiteral("h")));
    ASSERT_TRUE(game().waitForDialog(QStringLiteral("Schrifthintergrund wählen")));
    ASSERT_TRUE(game().key(QStringLiteral("Return")));
    ASSERT_TRUE(game().waitForMainWindow());
    ASSERT_TRUE(game().close());

    EXPECT_TRUE(QFileInfo(game().settingsFolder() + QStringLiteral("/FontName")).isFile());
    const QMap<QString, QByteArray> stored = game().storedSettings();
    EXPECT_EQ(stored.value(QStringLiteral("HintColor")), "REG_DWORD\n1") << "the red background was never read";
    EXPECT_TRUE(stored.value(QStringLiteral("FontName")).startsWith("REG_SZ\n"));
    EXPECT_THAT(linesStartingWith(game().trace(), QStringLiteral("box\t")),
                ElementsAre(TraceLine::box(QStringLiteral("Fehler beim Holen der Daten für 'FontName'"))));
}

// A FIFO in place of a request in the hand-off key is taken out as no request: it is never waited
// on, and a close posted beside it still ends the game.
TEST_F(HostileFilesTest, AFifoInPlaceOfARequestDoesNotBlockTheCloseBesideIt)
{
    ASSERT_TRUE(launch({{oneWordList(QStringLiteral("Haus"), QStringLiteral("Darin wohnt man"))}}));
    // Made beside the key and moved in, as the game removes an empty key the moment it sees it.
    const QByteArray fifo = QFile::encodeName(game().handOffFolder() + QStringLiteral("-fifo"));
    const QByteArray request = QFile::encodeName(game().handOffFolder() + QStringLiteral("/ProgramParameters"));
    ASSERT_EQ(::mkfifo(fifo.constData(), 0600), 0);
    bool placed = false;
    for (int attempt = 0; attempt < 20 && !placed; ++attempt)
        placed = QDir().mkpath(game().handOffFolder()) && ::rename(fifo.constData(), request.constData()) == 0;
    ASSERT_TRUE(placed);
    ASSERT_TRUE(game().postRequest(QStringLiteral("ProgramClose")));
    EXPECT_TRUE(game().expectCleanExit());
    EXPECT_FALSE(QFileInfo::exists(game().handOffFolder()));
}

} // namespace
