// The end-to-end fixture.
#include "E2eTest.h"

#include <iostream>

// Gives each test a game process of its own in m_game, created by launch or prepare, driven by
// newGame and closed in TearDown. One of the first two must come before newGame.
void E2eTest::SetUp()
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        GTEST_SKIP() << "no X display: run the tests through scripts/display-session";
}

void E2eTest::TearDown()
{
    // Null after a skip, or when a test builds its own GameProcess.
    if (!m_game)
        return;
    // The picture is taken before close, while the window can still be there.
    if (HasFailure()) {
        const testing::TestInfo *test = testing::UnitTest::GetInstance()->current_test_info();
        const QString path = m_game->screenshot(QString::fromUtf8(test->test_suite_name()) + u'.'
                                                + QString::fromUtf8(test->name()));
        std::cerr << "screenshot of the failure: " << (path.isEmpty() ? "(import failed)" : qPrintable(path))
                  << std::endl;
    }
    EXPECT_TRUE(m_game->close());
    m_game.reset();
}

testing::AssertionResult E2eTest::launch(GameSetup setup)
{
    m_game = std::make_unique<GameProcess>(std::move(setup));
    return m_game->start();
}

testing::AssertionResult E2eTest::prepare(GameSetup setup)
{
    m_game = std::make_unique<GameProcess>(std::move(setup));
    return m_game->prepare();
}

testing::AssertionResult E2eTest::newGame(const QString &chooserKeys)
{
    if (auto r = m_game->key(QStringLiteral("ctrl+n")); !r)
        return r;
    // Keys go to whatever has the focus, so each step waits for its window first.
    if (auto r = m_game->waitForDialog(QStringLiteral("Datendatei wählen")); !r)
        return r;
    if (auto r = m_game->key(chooserKeys); !r)
        return r;
    return m_game->waitForMainWindow();
}

WordList oneWordList(const QString &word, const QString &hint)
{
    // A single entry makes the drawn word predictable.
    return {QStringLiteral("Test.dat"), QStringLiteral("Test"), {{word, hint}}};
}
