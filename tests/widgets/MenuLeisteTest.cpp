// The menu bar after a menu was closed with Escape: it shows that it holds the keyboard (its item
// highlighted), and a second Escape or a click into the window gives the keyboard back to the game.
#include "Haupt.h"

#include "MessageBoxes.h"

#include <QImage>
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
        form = std::make_unique<TForm1>(programm.path(), store, boxen, nullptr);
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

TEST_F(MenuLeiste, AfterEscapeTheMenuBarShowsThatItHoldsTheKeyboard)
{
    EXPECT_EQ(markiertePixel(), 0) << "nothing highlighted before";
    menuOeffnenUndSchliessen();
    EXPECT_EQ(QApplication::focusWidget(), form->menuBar());
    EXPECT_GT(markiertePixel(), 0) << "the item that holds the keyboard is highlighted";
}

TEST_F(MenuLeiste, ASecondEscapeGivesTheKeyboardBack)
{
    menuOeffnenUndSchliessen();
    QTest::keyClick(form->menuBar(), Qt::Key_Escape);
    EXPECT_EQ(QApplication::focusWidget(), memo1);
    EXPECT_EQ(markiertePixel(), 0);
}

// Also a click on a part of the window that takes no focus itself (a status panel).
TEST_F(MenuLeiste, AClickIntoTheWindowGivesTheKeyboardBack)
{
    menuOeffnenUndSchliessen();
    QLabel *panel = form->statusBar()->findChildren<QLabel *>().constFirst();
    QTest::mouseClick(panel, Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), memo1);
    EXPECT_EQ(markiertePixel(), 0);
}

} // namespace
