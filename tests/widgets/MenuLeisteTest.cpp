// The menu bar and the keyboard: the Escape that closes a menu gives the keyboard back to the game;
// after Alt alone the bar shows that it holds the keyboard until Escape or a click; a menu opened by
// Alt+letter stays open when its Alt press comes late.
#include "Haupt.h"

#include "MessageBoxes.h"

#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace Qt::Literals::StringLiterals;

class MenuLeiste : public ::testing::Test {
protected:
    void SetUp() override
    {
        form = std::make_unique<TForm1>(programm.path(), QString(), store, boxen, nullptr);
        form->show();
        QApplication::setActiveWindow(form.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        memo1 = form->findChild<QPlainTextEdit *>(u"Memo1"_s);
        memo1->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), memo1);
    }

    // Alt+S opens the game menu; Escape closes it again.
    void menuOeffnenUndSchliessen()
    {
        QTest::keyClick(memo1, Qt::Key_S, Qt::AltModifier);
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr) << "Alt+S opens the menu";
        QTest::keyClick(menu, Qt::Key_Escape);
        ASSERT_EQ(QApplication::activePopupWidget(), nullptr);
    }

    // Whether the hint area has the keyboard again once the menu has gone. The offscreen platform
    // leaves no window active when a popup closes; the window is made active again, as a desktop
    // does, and then gives the keyboard to the control that holds its focus.
    bool tastaturBeiMemo1() const
    {
        QCoreApplication::processEvents();
        QApplication::setActiveWindow(form.get());
        return QTest::qWaitFor([this] { return QApplication::focusWidget() == memo1; });
    }

    // How many pixels of the first menu item are drawn in the highlight colour.
    int markiertePixel() const
    {
        QMenuBar *leiste = form->menuBar();
        const QRect feld = leiste->actionGeometry(leiste->actions().constFirst());
        const QImage bild = leiste->grab(feld).toImage();
        const QColor markierung = leiste->palette().color(QPalette::Highlight);
        int anzahl = 0;
        for (int y = 0; y < bild.height(); ++y) {
            for (int x = 0; x < bild.width(); ++x)
                anzahl += bild.pixelColor(x, y) == markierung;
        }
        return anzahl;
    }

    QTemporaryDir programm;
    QTemporaryDir config;
    platform::UserStore store{config.path().toStdU16String()};
    MessageBoxes boxen{nullptr};
    std::unique_ptr<TForm1> form;
    QPlainTextEdit *memo1 = nullptr;
};

// The Escape that closes a menu gives the keyboard back at once: no second Escape is needed.
TEST_F(MenuLeiste, TheEscapeThatClosesAMenuGivesTheKeyboardBack)
{
    menuOeffnenUndSchliessen();
    EXPECT_TRUE(tastaturBeiMemo1());
    EXPECT_FALSE(form->menuBar()->hasFocus());
    EXPECT_EQ(markiertePixel(), 0);
}

// Also when the arrow keys went on from menu to menu before, and also for a menu opened by mouse.
TEST_F(MenuLeiste, TheKeyboardComesBackFromEveryMenu)
{
    QTest::keyClick(memo1, Qt::Key_S, Qt::AltModifier);
    const QWidget *spiel = QApplication::activePopupWidget();
    ASSERT_NE(spiel, nullptr);
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Right);
    QCoreApplication::processEvents();
    auto *aktionen = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    ASSERT_NE(aktionen, nullptr) << "the arrow key opens the next menu";
    EXPECT_NE(aktionen, spiel);
    QTest::keyClick(aktionen, Qt::Key_Escape);
    EXPECT_TRUE(tastaturBeiMemo1());

    QMenuBar *leiste = form->menuBar();
    QTest::mouseClick(leiste, Qt::LeftButton, Qt::NoModifier, leiste->actionGeometry(leiste->actions().at(2)).center());
    auto *ansicht = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    ASSERT_NE(ansicht, nullptr) << "the click opens the menu";
    QTest::keyClick(ansicht, Qt::Key_Escape);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_TRUE(tastaturBeiMemo1());
}

// With a screen reader, Qt's accessibility bridge holds each key press back until the screen reader
// has seen it and then hands it to the window it was pressed in, while Alt+A opens its menu at once:
// the chord's Alt press can come after the menu opened. The menu stays open; an Alt pressed in the
// open menu still closes it.
TEST_F(MenuLeiste, AMenuOpenedByAltAndALetterStaysOpenWhenItsAltPressComesLate)
{
    QTest::keyClick(memo1, Qt::Key_A, Qt::AltModifier);
    auto *ansicht = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    ASSERT_NE(ansicht, nullptr) << "Alt+A opens the menu";
    QKeyEvent spaetesAlt(QEvent::KeyPress, Qt::Key_Alt, Qt::NoModifier);
    QCoreApplication::sendEvent(form->windowHandle(), &spaetesAlt);
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::activePopupWidget(), ansicht) << "the late Alt press closed the menu";

    QTest::keyClick(ansicht, Qt::Key_Alt);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "Alt in the open menu closes it";
}

// Alt alone gives the menu bar the keyboard, as the classic menu bar does: it shows so (its item
// highlighted), and Escape or a click into the window gives the keyboard back to the game.
TEST_F(MenuLeiste, AfterAltTheMenuBarShowsThatItHoldsTheKeyboard)
{
    EXPECT_EQ(markiertePixel(), 0) << "nothing highlighted before";
    QTest::keyClick(memo1, Qt::Key_Alt);
    ASSERT_EQ(QApplication::focusWidget(), form->menuBar());
    EXPECT_GT(markiertePixel(), 0) << "the item that holds the keyboard is highlighted";
    QTest::keyClick(form->menuBar(), Qt::Key_Escape);
    EXPECT_EQ(QApplication::focusWidget(), memo1);
    EXPECT_EQ(markiertePixel(), 0);
}

// Also a click on a part of the window that takes no focus itself (a status panel).
TEST_F(MenuLeiste, AClickIntoTheWindowGivesTheKeyboardBack)
{
    QTest::keyClick(memo1, Qt::Key_Alt);
    ASSERT_EQ(QApplication::focusWidget(), form->menuBar());
    QLabel *panel = form->statusBar()->findChildren<QLabel *>().constFirst();
    QTest::mouseClick(panel, Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), memo1);
    EXPECT_EQ(markiertePixel(), 0);
}

} // namespace
