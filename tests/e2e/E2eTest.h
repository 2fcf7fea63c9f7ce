// The fixture of the end-to-end tests: it skips without an X display, starts one game at a time,
// and on the way out keeps a screenshot of a failure and ends the program, which must not crash.
#pragma once

#include "GameProcess.h"

#include <gtest/gtest.h>

#include <memory>

class E2eTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    testing::AssertionResult launch(GameSetup setup);
    // The game's program folder, built but not started.
    testing::AssertionResult prepare(GameSetup setup);
    // Strg+N, then `chooserKeys` in the data file chooser; back in the main window afterwards.
    testing::AssertionResult newGame(const QString &chooserKeys = QStringLiteral("Return"));

    GameProcess &game() { return *m_game; }

private:
    std::unique_ptr<GameProcess> m_game;
};

// A list with one entry, so that the word a game draws is known.
WordList oneWordList(const QString &word, const QString &hint);
