// The three forms in the player's font from 6 to 48 points on the test's screen (1280 x 1024, and
// 800 x 600 and 1024 x 768 as ctest runs them): no control and no number is lost to the font, the
// longest hint shows whole, no form is larger than the work area.
#include "DatDatF.h"
#include "DatenC.h"
#include "DatenSchreiber.h"
#include "Einstellungen.h"
#include "Haupt.h"
#include "KoHintergrund.h"
#include "MessageBoxes.h"
#include "SchriftDialog.h"
#include "SchriftZuweisen.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFontDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

constexpr int Groessen[] = {6, 8, 14, 20, 48};

TSchrift arial(int APunkte)
{
    TSchrift font;
    font.Name = QStringLiteral("Arial");
    font.SetSize(APunkte);
    return font;
}

QRect arbeitsflaeche()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

// A control's box in its window's client area.
QRect imFenster(const QWidget *AControl)
{
    return QRect(AControl->mapTo(AControl->window(), QPoint(0, 0)), AControl->size());
}

// What a button's caption needs: its text and the style's margin and frame on either side.
int braucht(const QPushButton *AButton)
{
    QStyleOptionButton option;
    option.initFrom(AButton);
    const QStyle *style = AButton->style();
    const int rand = style->pixelMetric(QStyle::PM_ButtonMargin, &option, AButton) +
                     style->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, AButton);
    return AButton->fontMetrics().horizontalAdvance(QString(AButton->text()).remove(u'&')) + 2 * rand;
}

void pruefeSchalter(const QPushButton *AButton, int AMindestens, int APunkte)
{
    EXPECT_GE(AButton->width(), AMindestens) << APunkte << " pt " << AButton->text().toStdString();
    EXPECT_GE(AButton->width(), braucht(AButton)) << APunkte << " pt " << AButton->text().toStdString();
}

void pruefeImFenster(const QWidget *AControl, int APunkte)
{
    const QRect innen = AControl->window()->rect();
    EXPECT_TRUE(innen.contains(imFenster(AControl)))
        << APunkte << " pt " << AControl->metaObject()->className() << " " << AControl->objectName().toStdString()
        << " lies outside its window: " << imFenster(AControl).x() << "," << imFenster(AControl).y() << " "
        << imFenster(AControl).width() << "x" << imFenster(AControl).height() << " in " << innen.width() << "x"
        << innen.height();
}

// Hints of the longest a list may hold (254 characters), each followed by the length line.
QStringList laengsteHinweise()
{
    const QString deutsch = QStringLiteral("Großäugiges Wüstentier mit buschigem Schwanz, das nachts Käfer jagt; ");
    QString woerter;
    while (woerter.size() < 254)
        woerter += QStringLiteral("WWWWWWWWWWWWWWWWWWWW ");
    return {QString(254, u'W'), QString(254, QChar(0x2014)), woerter.left(254), deutsch.repeated(4).left(254)};
}

// The whole text shows, the last line inside the area, and no scroll bar.
void pruefeHinweisGanz(QPlainTextEdit *AMemo, const QString &AHinweis, int APunkte)
{
    AMemo->setPlainText(AHinweis + u'\n' + QStringLiteral("Das Wort besteht aus 254 Zeichen."));
    QCoreApplication::processEvents();
    QTextCursor ende = AMemo->textCursor();
    ende.movePosition(QTextCursor::End);
    AMemo->setTextCursor(ende);
    EXPECT_EQ(AMemo->verticalScrollBar()->maximum(), 0) << APunkte << " pt: " << AHinweis.left(12).toStdString();
    EXPECT_FALSE(AMemo->verticalScrollBar()->isVisible()) << APunkte << " pt: " << AHinweis.left(12).toStdString();
    EXPECT_LE(AMemo->cursorRect().bottom(), AMemo->viewport()->height()) << APunkte << " pt: the length line is cut";
}

// Answers every message box with its default button and keeps its text.
struct Meldungen {
    QStringList texte;
    QTimer abfrage;
    Meldungen()
    {
        abfrage.setInterval(10);
        QObject::connect(&abfrage, &QTimer::timeout, [this] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                texte.append(box->text());
                box->defaultButton()->click();
            }
        });
        abfrage.start();
    }
};

// A stored size the screen cannot take is told once, naming both sizes and why.
void pruefeMeldung(Meldungen &AMeldungen, int AGespeichert, int AGezeigt)
{
    if (AGezeigt >= AGespeichert) {
        EXPECT_TRUE(AMeldungen.texte.isEmpty()) << AGespeichert << " pt shown as it is";
        return;
    }
    ASSERT_TRUE(QTest::qWaitFor([&AMeldungen] { return !AMeldungen.texte.isEmpty(); }, 15000))
        << AGespeichert << " pt shown as " << AGezeigt << " pt without a word";
    ASSERT_EQ(AMeldungen.texte.size(), 1);
    const QString &text = AMeldungen.texte[0];
    EXPECT_TRUE(text.contains(QStringLiteral("%1 pt ist").arg(AGespeichert))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("%1 pt gezeigt").arg(AGezeigt))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("längste Hinweis"))) << "and why";
}

class Schriftgroessen : public ::testing::TestWithParam<int> {
protected:
    QTemporaryDir programm;
    QTemporaryDir config;
    platform::UserStore store{config.path().toStdU16String()};
    MessageBoxes boxen{nullptr};
    Meldungen meldungen;
};

// Buttons at least 187 and as wide as their text, in one row or more within the window; the hint
// area, word display and buttons above the status bar; status panels as wide as their texts.
TEST_P(Schriftgroessen, MainWindowKeepsEveryControlAndNumber)
{
    const int punkte = GetParam();
    {
        auto key = store.openKey(Einstellungen::Schluessel, true);
        key->writeString(u"FontName", u"Arial");
        key->writeInteger(u"FontSize", punkte);
    }
    TForm1 form(programm.path(), QString(), store, boxen, nullptr);
    form.show();
    QCoreApplication::processEvents(); // the status bar's own layout follows its new height

    EXPECT_TRUE(arbeitsflaeche().contains(form.frameGeometry())) << punkte << " pt";
    const QWidget *client = form.centralWidget();
    const QRect statusBar = imFenster(form.statusBar());
    std::vector<QRect> belegt;
    for (const char *name : {"Memo1", "Edit1", "LblWort", "BtnNeu", "BtnWeiter", "BtnAufgeben"}) {
        const QWidget *control = form.findChild<QWidget *>(QLatin1String(name));
        ASSERT_NE(control, nullptr) << name;
        const QRect box = imFenster(control);
        EXPECT_TRUE(client->rect().contains(control->geometry())) << punkte << " pt " << name << " outside the client area";
        EXPECT_FALSE(box.intersects(statusBar)) << punkte << " pt " << name << " under the status bar";
        for (const QRect &anderes : belegt)
            EXPECT_FALSE(box.intersects(anderes)) << punkte << " pt " << name << " overlaps another control";
        belegt.push_back(box);
        if (auto *button = qobject_cast<const QPushButton *>(control))
            pruefeSchalter(button, 187, punkte);
    }
    auto *memo = form.findChild<QPlainTextEdit *>(QStringLiteral("Memo1"));
    ASSERT_NE(memo, nullptr);
    pruefeMeldung(meldungen, punkte, memo->font().pointSize());
    EXPECT_FALSE(memo->verticalScrollBar()->isVisible()) << punkte << " pt: a scroll bar for a short text";
    for (const QString &hinweis : laengsteHinweise())
        pruefeHinweisGanz(memo, hinweis, memo->font().pointSize());
    for (const QLabel *panel : form.statusBar()->findChildren<QLabel *>()) {
        if (panel->text().isEmpty())
            continue;
        const int braucht = panel->fontMetrics().horizontalAdvance(panel->text()) + 2 * panel->frameWidth();
        if (!panel->text().startsWith(QStringLiteral("Mit "))) { // the long status text may be shortened
            EXPECT_GE(panel->width(), braucht) << punkte << " pt " << panel->text().toStdString();
        }
        pruefeImFenster(panel, punkte);
    }
}

// The list shows all 19 colours whenever they fit on the screen, else it scrolls; the dialog never
// outgrows the work area and both buttons stay inside it.
TEST_P(Schriftgroessen, BackgroundDialogShowsAllColoursOrScrolls)
{
    const int punkte = GetParam();
    THintergrundForm form(nullptr, 10);
    form.SetHintergrundNr(1);
    form.SchriftartZuweisen(arial(punkte), 0x00FFFFFF);
    form.show();

    EXPECT_LE(form.frameGeometry().height(), arbeitsflaeche().height()) << punkte << " pt";
    EXPECT_LE(form.frameGeometry().width(), arbeitsflaeche().width()) << punkte << " pt";
    auto *liste = form.findChild<QListWidget *>();
    ASSERT_NE(liste, nullptr);
    const int alle = 19 * liste->sizeHintForRow(0) + 2 * liste->frameWidth();
    if (alle + 200 < arbeitsflaeche().height()) {
        EXPECT_GE(liste->height(), alle) << punkte << " pt: not all 19 colours show";
        EXPECT_LE(liste->visualItemRect(liste->item(18)).bottom(), liste->viewport()->height()) << punkte << " pt";
    }
    for (const QPushButton *button : form.findChildren<QPushButton *>()) {
        pruefeImFenster(button, punkte);
        EXPECT_GE(button->width(), braucht(button)) << punkte << " pt";
    }
}

// The chooser's buttons are at least 125 wide and as wide as their text; the form fits the screen.
TEST_P(Schriftgroessen, ChooserFitsAndKeepsItsButtons)
{
    const int punkte = GetParam();
    TDialogPlatz platz;
    TDdForm form(programm.filePath(QStringLiteral("Daten")), QString(), boxen, nullptr, platz);
    form.SchriftartZuweisen(arial(punkte), 0x00FFFFFF);
    form.show();

    EXPECT_LE(form.frameGeometry().width(), arbeitsflaeche().width()) << punkte << " pt";
    EXPECT_LE(form.frameGeometry().height(), arbeitsflaeche().height()) << punkte << " pt";
    for (const QPushButton *button : form.findChildren<QPushButton *>()) {
        pruefeSchalter(button, 125, punkte);
        pruefeImFenster(button, punkte);
    }
    form.hide();
}

INSTANTIATE_TEST_SUITE_P(Punkte, Schriftgroessen, ::testing::ValuesIn(Groessen),
                         [](const ::testing::TestParamInfo<int> &info) { return std::to_string(info.param) + "pt"; });

} // namespace

namespace {

class UnbrauchbareGroesse : public ::testing::TestWithParam<std::int32_t> {
protected:
    QTemporaryDir programm;
    QTemporaryDir config;
    platform::UserStore store{config.path().toStdU16String()};
    MessageBoxes boxen{nullptr};
    Meldungen meldungen;
};

// A stored size in which the window cannot show its controls becomes the largest that it can: the
// window is arranged with sane sizes, and the other values are still applied.
TEST_P(UnbrauchbareGroesse, BecomesTheLargestThatFits)
{
    {
        auto key = store.openKey(Einstellungen::Schluessel, true);
        key->writeInteger(u"FontSize", GetParam());
        key->writeInteger(u"HintColor", 14);
    }
    TForm1 form(programm.path(), QString(), store, boxen, nullptr);
    form.show();
    QCoreApplication::processEvents();

    const auto *memo = form.findChild<QPlainTextEdit *>(QStringLiteral("Memo1"));
    ASSERT_NE(memo, nullptr);
    EXPECT_GE(memo->font().pointSize(), 14) << "the screen holds 14 points";
    pruefeMeldung(meldungen, GetParam(), memo->font().pointSize());
    EXPECT_EQ(form.HintergrundNr(), 14) << "the values after the size are read";
    EXPECT_TRUE(arbeitsflaeche().contains(form.frameGeometry()));
    for (const auto *button : form.findChildren<QPushButton *>()) {
        EXPECT_GT(button->height(), 0);
        EXPECT_TRUE(form.centralWidget()->rect().contains(button->geometry())) << button->text().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Gespeichert, UnbrauchbareGroesse, ::testing::Values(2147483647, 100000, 400));

// A dialog opens centred over the main window the first time it is shown; later showings stand
// where its own placing puts it, centred on the screen.
TEST(DialogPlatz, FirstShowingCentredOverTheMainWindow)
{
    QWidget hauptfenster;
    hauptfenster.setGeometry(40, 60, 600, 400);
    hauptfenster.show();
    THintergrundForm form(&hauptfenster, 10);
    form.SetHintergrundNr(1);
    form.SchriftartZuweisen(arial(14), 0x00FFFFFF);

    form.show();
    const QRect ueber = hauptfenster.frameGeometry();
    EXPECT_EQ(form.frameGeometry().center().x(), ueber.center().x()) << "first showing";
    EXPECT_GE(form.frameGeometry().top(), arbeitsflaeche().top());
    form.hide();

    form.show();
    const QRect bildschirm = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(form.frameGeometry().left(), std::max(0, (bildschirm.width() - form.frameGeometry().width()) / 2 - 1))
        << "second showing";
    form.hide();
}

// A list's title has no access key: its "&" is drawn as it is, and the title label is as wide as
// the text it draws, within the client area.
TEST(Titel, AmpersandIsDrawnAsItIsAndFits)
{
    QTemporaryDir programm;
    QTemporaryDir config;
    platform::UserStore store{config.path().toStdU16String()};
    MessageBoxes boxen{nullptr};
    ASSERT_TRUE(QDir(programm.path()).mkpath(QStringLiteral("Daten")));
    {
        TDatenSchreiber daten(programm.filePath(QStringLiteral("Daten/kunst.dat")));
        daten.SetTitel(QStringLiteral("Kunst & Kultur"));
        daten.Add(QStringLiteral("Oper") + TDaten::Trenner + QStringLiteral("Gesungenes Theater"));
        daten.Save();
        ASSERT_FALSE(daten.IsError());
    }
    TForm1 form(programm.path(), QString(), store, boxen, nullptr);
    form.show();

    // The chooser's OK once it has listed the file; any box with its default button.
    QTimer abfrage;
    abfrage.setInterval(10);
    QObject::connect(&abfrage, &QTimer::timeout, [] {
        QWidget *modal = QApplication::activeModalWidget();
        auto *chooser = dynamic_cast<TDdForm *>(modal);
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            box->defaultButton()->click();
        } else if (chooser && chooser->findChild<QListWidget *>()->count() > 0) {
            for (QPushButton *button : chooser->findChildren<QPushButton *>()) {
                if (button->isDefault())
                    button->click();
            }
        }
    });
    abfrage.start();
    form.findChild<QPushButton *>(QStringLiteral("BtnNeu"))->click();
    abfrage.stop();

    const auto *titel = form.findChild<QLabel *>(QStringLiteral("LblTitel"));
    ASSERT_NE(titel, nullptr);
    EXPECT_EQ(titel->text(), QStringLiteral("Kunst & Kultur"));
    EXPECT_GE(titel->width(), titel->sizeHint().width()) << "the title is cut";
    EXPECT_TRUE(form.centralWidget()->rect().contains(titel->geometry()));
}

// A size chosen in the font dialog in which the window cannot show its controls and the longest
// hint becomes the largest that it can; that size is what is shown and stored, and the player is
// told once which size and why.
TEST(Schriftdialog, TooBigASizeBecomesTheLargestThatFits)
{
    QTemporaryDir programm;
    QTemporaryDir config;
    platform::UserStore store{config.path().toStdU16String()};
    MessageBoxes boxen{nullptr};
    TForm1 form(programm.path(), QString(), store, boxen, nullptr);
    form.show();

    Meldungen meldungen;
    QTimer abfrage;
    abfrage.setInterval(10);
    QObject::connect(&abfrage, &QTimer::timeout, [] {
        auto *dialog = dynamic_cast<TSchriftDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        dialog->findChild<QFontDialog *>()->setCurrentFont(QFont(QStringLiteral("Arial"), 300));
        dialog->accept();
    });
    abfrage.start();
    for (QAction *action : form.findChildren<QAction *>()) {
        if (action->text() == QStringLiteral("&Schriftart..."))
            action->trigger();
    }
    abfrage.stop();
    QCoreApplication::processEvents();

    const auto *memo = form.findChild<QPlainTextEdit *>(QStringLiteral("Memo1"));
    ASSERT_NE(memo, nullptr);
    const int punkte = memo->font().pointSize();
    EXPECT_GE(punkte, 14) << "the largest size that fits, not the default";
    EXPECT_LT(punkte, 300);
    pruefeMeldung(meldungen, 300, punkte);
    for (const auto *button : form.findChildren<QPushButton *>())
        EXPECT_TRUE(form.centralWidget()->rect().contains(button->geometry())) << button->text().toStdString();
    const auto gespeichert = store.openKey(Einstellungen::Schluessel, false)->readInteger(u"FontSize");
    ASSERT_TRUE(gespeichert.ok());
    EXPECT_EQ(gespeichert.value(), punkte);
}

} // namespace


namespace {

// The font dialog, whatever the screen, is no larger than the work area, its buttons inside it.
TEST(Schriftdialog, FitsTheWorkArea)
{
    QWidget hauptfenster;
    hauptfenster.setGeometry(arbeitsflaeche());
    hauptfenster.show();
    TSchriftDialog dialog(&hauptfenster);
    QRect aussen;
    QRect abbrechen;
    QTimer::singleShot(0, &dialog, [&] {
        aussen = dialog.frameGeometry();
        if (auto *buttons = dialog.findChild<QDialogButtonBox *>())
            abbrechen = imFenster(buttons->button(QDialogButtonBox::Cancel));
        dialog.reject();
    });
    dialog.Ausfuehren(arial(14));
    EXPECT_LE(aussen.width(), arbeitsflaeche().width());
    EXPECT_LE(aussen.height(), arbeitsflaeche().height());
    EXPECT_TRUE(arbeitsflaeche().contains(aussen)) << aussen.x() << "," << aussen.y() << " " << aussen.width() << "x"
                                                  << aussen.height();
    ASSERT_FALSE(abbrechen.isNull()) << "no Abbrechen button";
    EXPECT_TRUE(dialog.rect().contains(abbrechen));
}

} // namespace
