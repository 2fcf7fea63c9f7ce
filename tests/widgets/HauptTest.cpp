// The main window: settings applied when it is first shown, and its keyboard rules.
#include "Haupt.h"

#include "Einstellungen.h"
#include "MessageBoxes.h"

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Runs the action, answering every message box it opens with its default button; the boxes' texts.
QStringList boxenBeantworten(const std::function<void()> &AAktion)
{
    QStringList texte;
    QTimer abfrage;
    abfrage.setInterval(10);
    QObject::connect(&abfrage, &QTimer::timeout, [&texte] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            texte << box->text();
            box->defaultButton()->click();
        }
    });
    abfrage.start();
    AAktion();
    return texte;
}

class Hauptfenster : public ::testing::Test {
protected:
    std::unique_ptr<platform::StoreKey> schluessel() { return store.openKey(Einstellungen::Schluessel, true); }

    std::unique_ptr<TForm1> fenster()
    {
        return std::make_unique<TForm1>(programm.path(), QString(), store, boxen, nullptr);
    }

    template <typename T>
    static T *control(TForm1 &form, const char *name)
    {
        T *found = form.findChild<T *>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    QTemporaryDir programm;
    QTemporaryDir config;
    platform::UserStore store{config.path().toStdU16String()};
    MessageBoxes boxen{nullptr};
};

// A first start reads the defaults: Arial 14 on white in the text areas, and stores nothing.
TEST_F(Hauptfenster, FirstShowAppliesTheDefaultSettings)
{
    auto form = fenster();
    form->show();
    auto *memo = control<QPlainTextEdit>(*form, "Memo1");
    EXPECT_EQ(memo->font().family(), QStringLiteral("Arial"));
    EXPECT_EQ(memo->font().pointSize(), 14);
    EXPECT_EQ(memo->palette().color(QPalette::Base), QColor(Qt::white));
    EXPECT_EQ(control<QPushButton>(*form, "BtnNeu")->font().family(), QStringLiteral("Arial"));
    EXPECT_GT(memo->height(), 0) << "arranged";
    EXPECT_TRUE(schluessel()->valueNames().empty());
}

TEST_F(Hauptfenster, BackgroundNumberOutOfRangeSelectsBlack)
{
    schluessel()->writeInteger(u"HintColor", 19);
    auto form = fenster();
    form->show();
    EXPECT_EQ(form->HintergrundNr(), 0);
    EXPECT_EQ(control<QPlainTextEdit>(*form, "Memo1")->palette().color(QPalette::Base), QColor(Qt::black));
}

// A stored size of 0 is drawn at the default 14 points, not at whatever size Qt falls back to.
TEST_F(Hauptfenster, SizeZeroIsDrawnAtFourteenPoints)
{
    schluessel()->writeInteger(u"FontSize", 0);
    auto form = fenster();
    form->show();
    EXPECT_EQ(control<QPlainTextEdit>(*form, "Memo1")->font().pointSize(), 14);
    EXPECT_EQ(control<QLineEdit>(*form, "Edit1")->font().pointSize(), 14);
}

// A value of the wrong type stops the load with its message in the error box; the window is
// arranged all the same, in the font that was there before.
TEST_F(Hauptfenster, WrongTypeStopsTheLoadButTheWindowIsArranged)
{
    schluessel()->writeInteger(u"FontName", 7);
    schluessel()->writeInteger(u"HintColor", 5);
    auto form = fenster();
    EXPECT_EQ(boxenBeantworten([&form] { form->show(); }),
              QStringList{QStringLiteral("Ungültiger Datentyp für 'FontName'")});
    EXPECT_EQ(form->HintergrundNr(), 1) << "HintColor is not reached";
    auto *memo = control<QPlainTextEdit>(*form, "Memo1");
    EXPECT_EQ(memo->font().family(), QStringLiteral("Courier New"));
    EXPECT_GT(memo->height(), 0);
}

// The settings load once, at the first showing: a window that comes back from minimised (and
// gets a show event again) neither reads them again nor repeats the error box of a broken value.
TEST_F(Hauptfenster, SettingsLoadOnlyAtTheFirstShowing)
{
    schluessel()->writeInteger(u"FontName", 7);
    auto form = fenster();
    EXPECT_EQ(boxenBeantworten([&form] { form->show(); }).size(), 1);
    schluessel()->writeInteger(u"HintColor", 5);
    EXPECT_EQ(boxenBeantworten([&form] {
                  form->showMinimized();
                  form->showNormal();
                  form->hide();
                  form->show();
              }).size(),
              0);
    EXPECT_EQ(form->HintergrundNr(), 1) << "not read again";
}

// Buttons take no characters: W is the access key of "&Wort:" and only moves the focus.
TEST_F(Hauptfenster, WOnAButtonMovesTheFocusToTheWordDisplay)
{
    auto form = fenster();
    form->show();
    QApplication::setActiveWindow(form.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    auto *neu = control<QPushButton>(*form, "BtnNeu");
    neu->setFocus();
    QTest::keyClick(neu, Qt::Key_W);
    EXPECT_EQ(QApplication::focusWidget(), control<QLineEdit>(*form, "Edit1"));
}

// The menu's shortcuts come before the edits' own use of the keys (Ctrl+A selects all in Qt).
TEST_F(Hauptfenster, WordDisplayLeavesMenuShortcutsToTheMenu)
{
    auto form = fenster();
    QLineEdit gewoehnlich;
    for (const Qt::Key key : {Qt::Key_A, Qt::Key_W}) {
        QKeyEvent frage(QEvent::ShortcutOverride, key, Qt::ControlModifier);
        QApplication::sendEvent(control<QLineEdit>(*form, "Edit1"), &frage);
        EXPECT_FALSE(frage.isAccepted()) << "Ctrl+" << char(key);
    }
    QKeyEvent frage(QEvent::ShortcutOverride, Qt::Key_A, Qt::ControlModifier);
    QApplication::sendEvent(&gewoehnlich, &frage);
    EXPECT_TRUE(frage.isAccepted()) << "a plain edit claims Ctrl+A";
}

} // namespace

namespace {

// The status text names the new-game key in German with no translation of Qt installed (this
// test installs none).
TEST_F(Hauptfenster, StatusNamesTheNewGameKeyInGerman)
{
    auto form = fenster();
    form->show();
    QStringList texte;
    for (const QLabel *label : form->findChildren<QLabel *>())
        texte << label->text();
    EXPECT_TRUE(texte.contains(QStringLiteral("Mit Strg+N beginnst du ein neues Spiel"))) << texte.join(u'|').toStdString();
}

} // namespace
