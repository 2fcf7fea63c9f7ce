// The main window's keyboard during a game: what reaches the rules as a typed character, what
// moves the focus, and what the word display and hint area keep for themselves.
#include "Haupt.h"

#include "DatDatF.h"
#include "DatenSchreiber.h"
#include "MessageBoxes.h"

#include <QDir>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QInputMethodEvent>
#include <QListWidget>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

using namespace Qt::Literals::StringLiterals;

// A key press as the X server's German keymap gives it to Qt (measured with xdotool).
struct Taste {
    const char *name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    QString text;
};

class HauptTastatur : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QDir(programm.path()).mkdir(u"Daten"_s));
        TDatenSchreiber daten(QDir(programm.path()).filePath(u"Daten/Test.dat"_s));
        daten.SetTitel(u"Test"_s);
        daten.SetDaten({u"Haus\vDarin wohnt man"_s});
        daten.Save();
        ASSERT_FALSE(daten.IsError());

        form = std::make_unique<TForm1>(programm.path(), QString(), store, boxen, nullptr);
        form->show();
        QApplication::setActiveWindow(form.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        edit1 = form->findChild<QLineEdit *>(u"Edit1"_s);
        memo1 = form->findChild<QPlainTextEdit *>(u"Memo1"_s);
        ASSERT_TRUE(edit1 && memo1);
        neuesSpiel();
        QApplication::setActiveWindow(form.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    // Starts a game on the one-word list, choosing it in the chooser once it has listed it.
    void neuesSpiel()
    {
        QTimer waehlen;
        waehlen.setInterval(10);
        QObject::connect(&waehlen, &QTimer::timeout, [] {
            auto *chooser = dynamic_cast<TDdForm *>(QApplication::activeModalWidget());
            auto *liste = chooser ? chooser->findChild<QListWidget *>() : nullptr;
            if (liste && liste->count() > 0) {
                liste->setCurrentRow(0);
                QTest::keyClick(chooser, Qt::Key_Return);
            }
        });
        waehlen.start();
        form->findChild<QPushButton *>(u"BtnNeu"_s)->click();
        ASSERT_EQ(edit1->text(), u"----"_s) << "a game runs";
        ASSERT_FALSE(edit1->isReadOnly());
    }

    // The text of status panel 0, 1 or 2.
    std::string panel(int nr) const
    {
        const QList<QLabel *> panels = form->statusBar()->findChildren<QLabel *>();
        return panels.size() == 3 ? panels.at(nr)->text().toStdString() : std::string();
    }

    // What a key may change: points, status text, word display and hint area.
    std::array<std::string, 4> stand() const
    {
        return {panel(1), panel(2), edit1->text().toStdString(), memo1->toPlainText().toStdString()};
    }

    static void druecke(QWidget *AZiel, const Taste &ATaste)
    {
        ASSERT_NE(AZiel, nullptr) << "something has the focus";
        QTest::sendKeyEvent(QTest::Click, AZiel, ATaste.key, ATaste.text, ATaste.modifiers);
    }

    QTemporaryDir programm;
    QTemporaryDir config;
    platform::UserStore store{config.path().toStdU16String()};
    MessageBoxes boxen{nullptr};
    std::unique_ptr<TForm1> form;
    QLineEdit *edit1 = nullptr;
    QPlainTextEdit *memo1 = nullptr;
};

// Keys that type no character cost nothing, say nothing and leave the word display and hint area
// as they were, in either of the two text areas.
TEST_F(HauptTastatur, KeysThatTypeNoCharacterAreNoGuess)
{
    const Taste tasten[] = {
        {"Delete", Qt::Key_Delete, Qt::NoModifier, u"\x7f"_s},
        {"Shift+Delete", Qt::Key_Delete, Qt::ShiftModifier, u"\x7f"_s},
        {"Insert", Qt::Key_Insert, Qt::NoModifier, QString()},
        {"Shift+Insert", Qt::Key_Insert, Qt::ShiftModifier, QString()},
        {"Ctrl+V", Qt::Key_V, Qt::ControlModifier, u"\x16"_s},
        {"Ctrl+Z", Qt::Key_Z, Qt::ControlModifier, u"\x1a"_s},
        {"Ctrl+X", Qt::Key_X, Qt::ControlModifier, u"\x18"_s},
        {"F2", Qt::Key_F2, Qt::NoModifier, QString()},
        {"Escape", Qt::Key_Escape, Qt::NoModifier, u"\x1b"_s},
        {"Return", Qt::Key_Return, Qt::NoModifier, u"\r"_s},
        {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier, u"\r"_s},
    };
    for (QWidget *ziel : {static_cast<QWidget *>(edit1), static_cast<QWidget *>(memo1)}) {
        for (const Taste &taste : tasten) {
            SCOPED_TRACE(taste.name);
            ziel->setFocus();
            const auto vorher = stand();
            druecke(ziel, taste);
            EXPECT_EQ(stand(), vorher);
        }
    }
}

// Tab moves the focus through hint area, word display and the buttons and back to the hint area;
// Shift+Tab the other way. Neither is a guess.
TEST_F(HauptTastatur, TabMovesTheFocusAndIsNoGuess)
{
    const Taste tab{"Tab", Qt::Key_Tab, Qt::NoModifier, u"\t"_s};
    const Taste backtab{"Shift+Tab", Qt::Key_Backtab, Qt::ShiftModifier, QString()};
    const QStringList vorwaerts{u"Edit1"_s, u"BtnNeu"_s, u"BtnWeiter"_s, u"BtnAufgeben"_s, u"Memo1"_s};
    memo1->setFocus();
    for (const QString &naechster : vorwaerts) {
        druecke(QApplication::focusWidget(), tab);
        EXPECT_EQ(QApplication::focusWidget()->objectName().toStdString(), naechster.toStdString());
    }
    for (auto it = vorwaerts.crbegin() + 1; it != vorwaerts.crend(); ++it) {
        druecke(QApplication::focusWidget(), backtab);
        EXPECT_EQ(QApplication::focusWidget()->objectName().toStdString(), it->toStdString());
    }
    druecke(QApplication::focusWidget(), backtab);
    EXPECT_EQ(QApplication::focusWidget(), memo1);
    EXPECT_EQ(panel(1), "Punkte: 0");
    EXPECT_EQ(panel(2), "Los gehts!");
}

// Typed characters are guesses wherever they are typed; on a button the label's access key only
// moves the focus to the word display.
TEST_F(HauptTastatur, TypedCharactersAreGuessesAndTheAccessKeyOnAButtonIsNot)
{
    auto *weiter = form->findChild<QPushButton *>(u"BtnWeiter"_s);
    weiter->setFocus();
    druecke(weiter, {"w", Qt::Key_W, Qt::NoModifier, u"w"_s});
    EXPECT_EQ(QApplication::focusWidget(), edit1);
    EXPECT_EQ(panel(2), "Los gehts!");

    druecke(edit1, {"w", Qt::Key_W, Qt::NoModifier, u"w"_s});
    EXPECT_EQ(panel(2), "\"W\" war falsch");
    weiter->setFocus();
    druecke(weiter, {"a", Qt::Key_A, Qt::NoModifier, u"a"_s});
    EXPECT_EQ(panel(2), "\"A\" war richtig");
    EXPECT_EQ(QApplication::focusWidget(), edit1);
    EXPECT_EQ(edit1->text().toStdString(), "-A--");
    memo1->setFocus();
    druecke(memo1, {"Alt+W", Qt::Key_W, Qt::AltModifier, u"w"_s});
    EXPECT_EQ(QApplication::focusWidget(), edit1) << "the access key of \"&Wort:\"";
    EXPECT_EQ(panel(2), "\"A\" war richtig");
    memo1->setFocus();
    druecke(memo1, {"AltGr+q", Qt::Key_At, Qt::GroupSwitchModifier, u"@"_s});
    EXPECT_EQ(panel(2), "\"@\" war falsch");
    EXPECT_EQ(panel(1), "Punkte: -5");
}

// What an input method commits (a dead key and a letter: "´" then "e" gives "é") is typed like a
// key's character and judged; it never enters the word display or the hint area. Text that the
// input method only proposes changes nothing.
TEST_F(HauptTastatur, AnInputMethodsTextIsJudgedAndEntersNoTextArea)
{
    struct Fall {
        QWidget *ziel;
        QString text;
        std::string punkte;
        std::string status;
    };
    const Fall faelle[] = {
        {edit1, u"é"_s, "Punkte: -5", "\"É\" war falsch"},
        {memo1, u"â"_s, "Punkte: -10", "\"Â\" war falsch"},
        {memo1, u"a"_s, "Punkte: -5", "\"A\" war richtig"},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.text.toStdString());
        const std::string hinweis = memo1->toPlainText().toStdString();
        fall.ziel->setFocus();
        QInputMethodEvent vorschlag(fall.text, {});
        QApplication::sendEvent(fall.ziel, &vorschlag);
        QInputMethodEvent eingabe;
        eingabe.setCommitString(fall.text);
        QApplication::sendEvent(fall.ziel, &eingabe);
        EXPECT_EQ(panel(1), fall.punkte);
        EXPECT_EQ(panel(2), fall.status);
        EXPECT_EQ(memo1->toPlainText().toStdString(), hinweis);
    }
    EXPECT_EQ(edit1->text().toStdString(), "-A--");
}

// Text dragged from elsewhere and dropped onto the hint area changes nothing. (The word display
// takes no drops at all: the platform never offers it one.)
TEST_F(HauptTastatur, NoTextIsDroppedIntoTheHintArea)
{
    const auto vorher = stand();
    QMimeData text;
    text.setText(u"Hallo"_s);
    QWidget *ziel = memo1->viewport();
    const QPoint punkt = ziel->rect().center();
    QDragEnterEvent hinein(punkt, Qt::CopyAction | Qt::MoveAction, &text, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(ziel, &hinein);
    QDropEvent ablegen(QPointF(punkt), Qt::CopyAction | Qt::MoveAction, &text, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(ziel, &ablegen);
    EXPECT_EQ(stand(), vorher);
}

} // namespace
