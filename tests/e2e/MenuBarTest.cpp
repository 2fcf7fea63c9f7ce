// The menu bar after Alt alone, on the real display: it shows that it holds the keyboard, and Escape
// or a click into the window gives the keyboard back to the game.
#include "E2eTest.h"

#include <QImage>

namespace {

using namespace TraceLine;

// Pixels in the highlight colour of the menu bar's first item (the top left corner of the window).
int highlightedPixels(const QImage &window)
{
    const QColor highlight(0x30, 0x8c, 0xc6); // Fusion's highlight
    int count = 0;
    for (int y = 0; y < std::min(window.height(), 20); ++y) {
        for (int x = 0; x < std::min(window.width(), 60); ++x)
            count += window.pixelColor(x, y) == highlight;
    }
    return count;
}

class MenuBarTest : public E2eTest {
protected:
    // A game runs, the hint area has the keyboard.
    void SetUp() override
    {
        E2eTest::SetUp();
        if (IsSkipped())
            return;
        ASSERT_TRUE(launch({{oneWordList(QStringLiteral("Haus"), QStringLiteral("Darin wohnt man"))}}));
        ASSERT_TRUE(newGame());
        ASSERT_TRUE(game().expectAll({input(true), focus(QStringLiteral("Memo1"))}));
    }

    // Waits until the menu bar's first item is drawn highlighted, or no longer is.
    testing::AssertionResult highlightShown(bool shown, const QString &shot)
    {
        for (int tries = 0; tries < 25; ++tries) {
            if ((highlightedPixels(game().mainWindowImage(shot)) > 0) == shown)
                return testing::AssertionSuccess();
        }
        return testing::AssertionFailure() << "the menu bar's item is " << (shown ? "not " : "still ")
                                           << "highlighted; see " << qPrintable(shot) << ".png";
    }

    // Alt alone: the menu bar has the keyboard and shows it.
    void altAlone(const QString &shot)
    {
        ASSERT_TRUE(game().key(QStringLiteral("alt")));
        ASSERT_TRUE(game().expect(focus(QString())));
        EXPECT_TRUE(highlightShown(true, shot));
    }
};

TEST_F(MenuBarTest, EscapeGivesTheKeyboardBack)
{
    altAlone(QStringLiteral("MenuBarTest.escape"));
    ASSERT_TRUE(game().key(QStringLiteral("Escape")));
    ASSERT_TRUE(game().expect(focus(QStringLiteral("Memo1"))));
    EXPECT_TRUE(highlightShown(false, QStringLiteral("MenuBarTest.escape2")));
    ASSERT_TRUE(game().type(QStringLiteral("x")));
    EXPECT_TRUE(game().expect(status(2, QStringLiteral("\"X\" war falsch"))));
}

// The click lands on the status bar, which takes no focus itself.
TEST_F(MenuBarTest, AClickIntoTheWindowGivesTheKeyboardBack)
{
    altAlone(QStringLiteral("MenuBarTest.click"));
    const QImage window = game().mainWindowImage(QStringLiteral("MenuBarTest.click"));
    ASSERT_FALSE(window.isNull());
    ASSERT_TRUE(game().click(QPoint(window.width() / 2, window.height() - 6)));
    ASSERT_TRUE(game().expect(focus(QStringLiteral("Memo1"))));
    EXPECT_TRUE(highlightShown(false, QStringLiteral("MenuBarTest.click2")));
    ASSERT_TRUE(game().type(QStringLiteral("x")));
    EXPECT_TRUE(game().expect(status(2, QStringLiteral("\"X\" war falsch"))));
}

} // namespace
