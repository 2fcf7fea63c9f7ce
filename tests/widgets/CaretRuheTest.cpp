// The text cursor rests after a while without input, and blinks again at the next key or click.
#include "CaretRuhe.h"

#include <QApplication>
#include <QLineEdit>
#include <QStyleHints>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Must be positive, since a flash time of 0 is Qt's value for a cursor that does not blink.
constexpr int kBlinkzeit = 1000;

bool ruht()
{
    // qWaitFor keeps the event loop running while it waits, so timers can fire; it returns false
    // if the time runs out first.
    return QTest::qWaitFor([] { return QGuiApplication::styleHints()->cursorFlashTime() == 0; });
}

TEST(TCaretRuhe, RestsWithoutInputAndBlinksAgainAtTheNextKeyOrClick)
{
    QStyleHints *hints = QGuiApplication::styleHints();
    hints->setCursorFlashTime(kBlinkzeit); // the desktop's
    QLineEdit zeile;
    zeile.show();
    zeile.setFocus();
    {
        // The inner block ends this object's life before the last check, which relies on its
        // destructor to restore the flash time.
        const TCaretRuhe ruhe(*qApp, std::chrono::milliseconds(50));
        EXPECT_EQ(hints->cursorFlashTime(), kBlinkzeit) << "it blinks at first";
        ASSERT_TRUE(ruht());
        QTest::keyClick(&zeile, Qt::Key_A);
        EXPECT_EQ(hints->cursorFlashTime(), kBlinkzeit) << "a key lets it blink";
        ASSERT_TRUE(ruht());
        QTest::mouseClick(&zeile, Qt::LeftButton);
        EXPECT_EQ(hints->cursorFlashTime(), kBlinkzeit) << "a click lets it blink";
        ASSERT_TRUE(ruht());
    }
    EXPECT_EQ(hints->cursorFlashTime(), kBlinkzeit) << "the desktop's blinking is handed back";
}

} // namespace
