// While a TStummOhneFokus lives, screen readers hear no focus event of a list without the keyboard
// and no caret or selection event of a control without it; everything else, and everything once
// it has gone, reaches them as before.
#include "StummOhneFokus.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

std::vector<std::pair<QObject *, QAccessible::Event>> gGehoert; // what the handler before was given

void Mithoeren(QAccessibleEvent *AEvent)
{
    gGehoert.emplace_back(AEvent->object(), AEvent->type());
}

class StummOhneFokus : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto *layout = new QVBoxLayout(&fenster);
        layout->addWidget(liste);
        layout->addWidget(andereListe);
        layout->addWidget(zeile);
        layout->addWidget(andereZeile);
        liste->addItems({QStringLiteral("eins"), QStringLiteral("zwei")});
        andereListe->addItems({QStringLiteral("drei"), QStringLiteral("vier")});
        zeile->setText(QStringLiteral("Text"));
        andereZeile->setText(QStringLiteral("Text"));
        fenster.show();
        QApplication::setActiveWindow(&fenster);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&fenster));
        vorher = QAccessible::installUpdateHandler(Mithoeren);
        gGehoert.clear();
    }
    void TearDown() override { QAccessible::installUpdateHandler(vorher); }

    // Whether an event of AArt from AObject reaches the screen reader. Qt hands each event to the
    // handler installed last (on the offscreen platform, where accessibility is never active, it
    // hands none): that one is called here as Qt calls it.
    static bool kommtAn(QObject *AObject, QAccessible::Event AArt)
    {
        gGehoert.clear();
        const QAccessible::UpdateHandler installiert = QAccessible::installUpdateHandler(nullptr);
        QAccessible::installUpdateHandler(installiert);
        QAccessibleEvent event(AObject, AArt);
        installiert(&event);
        return gGehoert.size() == 1 && gGehoert.front() == std::make_pair(AObject, AArt);
    }

    QWidget fenster;
    QListWidget *liste = new QListWidget(&fenster);
    QListWidget *andereListe = new QListWidget(&fenster);
    QLineEdit *zeile = new QLineEdit(&fenster);
    QLineEdit *andereZeile = new QLineEdit(&fenster);
    QAccessible::UpdateHandler vorher = nullptr;
};

TEST_F(StummOhneFokus, HoldsBackOnlyWhatAControlWithoutTheKeyboardTells)
{
    liste->setFocus();
    ASSERT_TRUE(liste->hasFocus());
    const TStummOhneFokus stumm;
    EXPECT_TRUE(kommtAn(liste, QAccessible::Focus)) << "the list with the keyboard";
    EXPECT_FALSE(kommtAn(andereListe, QAccessible::Focus)) << "a list without it";
    EXPECT_TRUE(kommtAn(andereListe, QAccessible::Selection)) << "not a focus event";
    EXPECT_FALSE(kommtAn(zeile, QAccessible::TextCaretMoved));
    EXPECT_FALSE(kommtAn(zeile, QAccessible::TextSelectionChanged));
    EXPECT_TRUE(kommtAn(zeile, QAccessible::Focus)) << "a line edit's focus is not a list's";
    EXPECT_TRUE(kommtAn(zeile, QAccessible::NameChanged));

    zeile->setFocus();
    ASSERT_TRUE(zeile->hasFocus());
    EXPECT_TRUE(kommtAn(zeile, QAccessible::TextCaretMoved)) << "the line edit with the keyboard";
    EXPECT_TRUE(kommtAn(zeile, QAccessible::TextSelectionChanged));
    EXPECT_FALSE(kommtAn(andereZeile, QAccessible::TextSelectionChanged));
    EXPECT_FALSE(kommtAn(liste, QAccessible::Focus)) << "the list has lost the keyboard";
}

TEST_F(StummOhneFokus, EverythingIsHeardAgainOnceTheLastGuardHasGone)
{
    liste->setFocus();
    {
        const TStummOhneFokus aussen;
        {
            const TStummOhneFokus innen;
            EXPECT_FALSE(kommtAn(andereListe, QAccessible::Focus));
        }
        EXPECT_FALSE(kommtAn(andereListe, QAccessible::Focus)) << "the outer guard still lives";
    }
    EXPECT_TRUE(kommtAn(andereListe, QAccessible::Focus));
    EXPECT_TRUE(kommtAn(andereZeile, QAccessible::TextCaretMoved));
}

} // namespace
