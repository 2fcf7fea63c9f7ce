// The font dialog: Qt's font choice inside it must not take Enter and Escape for itself.
#include "SchriftDialog.h"

#include "ZeilenZugang.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Enter in the font part confirms the whole dialog, Escape cancels it, and the font part is
// never left hidden inside an open dialog.
TEST(TSchriftDialog, EnterAndEscapeInTheFontPartAnswerTheDialog)
{
    const struct {
        Qt::Key key;
        bool bestaetigt;
    } faelle[] = {{Qt::Key_Return, true}, {Qt::Key_Escape, false}};
    for (const auto &fall : faelle) {
        TSchriftDialog dialog(nullptr);
        auto *schriftTeil = dialog.findChild<QFontDialog *>();
        ASSERT_NE(schriftTeil, nullptr);
        TSchrift font;
        font.Name = QStringLiteral("DejaVu Sans");
        font.SetSize(12);
        font.Color = 0x000000FF;

        QTimer::singleShot(20, &dialog, [schriftTeil, key = fall.key] {
            QWidget *ziel = schriftTeil->focusWidget() ? schriftTeil->focusWidget() : schriftTeil->findChild<QListView *>();
            QTest::keyClick(ziel, key);
        });
        // Should the key be lost, the dialog must still end for the test to go on.
        QTimer::singleShot(3000, &dialog, &QDialog::reject);

        const std::optional<TSchrift> gewaehlt = dialog.Ausfuehren(font);
        EXPECT_EQ(gewaehlt.has_value(), fall.bestaetigt) << fall.key;
        EXPECT_FALSE(schriftTeil->isHidden()) << fall.key;
        if (gewaehlt) {
            EXPECT_EQ(gewaehlt->Name, QStringLiteral("DejaVu Sans"));
            EXPECT_EQ(gewaehlt->SizeInPoints(), 12);
            EXPECT_EQ(gewaehlt->Color, 0x000000FFu) << "a colour outside the list is kept";
        }
    }
}

} // namespace

namespace {

TSchrift arialRot()
{
    TSchrift font;
    font.Name = QStringLiteral("Arial");
    font.SetSize(14);
    font.Color = 0x000000FF; // red
    return font;
}

// Runs the dialog preset with AFont; APruefen looks at it while it is open, then it is cancelled.
void offen(TSchriftDialog &ADialog, const TSchrift &AFont, const std::function<void()> &APruefen)
{
    QTimer::singleShot(0, &ADialog, [&ADialog, &APruefen] {
        APruefen();
        ADialog.reject();
    });
    ADialog.Ausfuehren(AFont);
}

// The styles are offered as the classic dialog names them, whatever the font file calls them.
TEST(TSchriftDialog, NamesTheFourStylesInGerman)
{
    TSchriftDialog dialog(nullptr);
    offen(dialog, arialRot(), [&dialog] {
        const QList<QListView *> listen = dialog.findChild<QFontDialog *>()->findChildren<QListView *>();
        ASSERT_GE(listen.size(), 2);
        const QListView *stile = listen.at(1);
        // As shown, and as screen readers read the entries.
        for (const int rolle : {int(Qt::DisplayRole), int(Qt::AccessibleTextRole)}) {
            QStringList gezeigt;
            for (int zeile = 0; zeile < stile->model()->rowCount(); ++zeile)
                gezeigt << stile->model()->index(zeile, 0).data(rolle).toString();
            gezeigt.sort();
            EXPECT_EQ(gezeigt, (QStringList{QStringLiteral("Fett"), QStringLiteral("Fett Kursiv"), QStringLiteral("Kursiv"),
                                            QStringLiteral("Standard")}))
                << rolle;
        }
        QStringList zeilen;
        for (const QLineEdit *zeile : dialog.findChildren<QLineEdit *>())
            zeilen << zeile->text();
        EXPECT_TRUE(zeilen.contains(QStringLiteral("Standard"))) << zeilen.join(u'|').toStdString();
        EXPECT_FALSE(zeilen.contains(QStringLiteral("Regular"))) << zeilen.join(u'|').toStdString();
    });
}

// Reopened with a bold italic font, the style field names the style in German as well.
TEST(TSchriftDialog, StyleFieldNamesAPresetStyleInGerman)
{
    TSchriftDialog dialog(nullptr);
    TSchrift font = arialRot();
    font.Style = fsBold | fsItalic;
    offen(dialog, font, [&dialog] {
        const QList<QLineEdit *> zeilen = dialog.findChild<QFontDialog *>()->findChildren<QLineEdit *>();
        ASSERT_GE(zeilen.size(), 2);
        EXPECT_EQ(zeilen.at(1)->text(), QStringLiteral("Fett Kursiv"));
    });
}

// Preset with the face Qt's dialog starts on (the first style of the first family: with this
// machine's fonts C059's "Bold Italic"), the style field keeps the text Qt gave it when it was
// made, and that text is German too.
TEST(TSchriftDialog, StyleFieldIsGermanForTheFaceTheDialogStartsOn)
{
    TSchriftDialog dialog(nullptr);
    const QFont anfang = dialog.findChild<QFontDialog *>()->currentFont();
    TSchrift font = arialRot();
    font.Name = anfang.family();
    font.Style = (anfang.bold() ? fsBold : 0) | (anfang.italic() ? fsItalic : 0);
    const QString deutsch = QString::fromUtf8(anfang.bold() ? (anfang.italic() ? "Fett Kursiv" : "Fett")
                                                            : (anfang.italic() ? "Kursiv" : "Standard"));
    offen(dialog, font, [&dialog, &font, &deutsch] {
        const QList<QLineEdit *> zeilen = dialog.findChild<QFontDialog *>()->findChildren<QLineEdit *>();
        ASSERT_GE(zeilen.size(), 2);
        EXPECT_EQ(zeilen.at(1)->text().toStdString(), deutsch.toStdString()) << qPrintable(font.Name);
    });
}

// The dialog opens on the face list, and Qt's three lists carry German names for screen readers.
TEST(TSchriftDialog, OpensOnTheNamedFaceList)
{
    TSchriftDialog dialog(nullptr);
    offen(dialog, arialRot(), [&dialog] {
        const QList<QListView *> listen = dialog.findChild<QFontDialog *>()->findChildren<QListView *>();
        ASSERT_GE(listen.size(), 3);
        QStringList namen;
        for (int i = 0; i < 3; ++i)
            namen << listen.at(i)->accessibleName();
        EXPECT_EQ(namen, (QStringList{QStringLiteral("Schriftarten"), QStringLiteral("Schriftschnitte"),
                                      QStringLiteral("Schriftgrade")}));
        EXPECT_EQ(dialog.focusWidget(), listen.at(0));
    });
}

// The sample shows the text in the chosen colour: the preset one, then each one picked.
TEST(TSchriftDialog, DrawsTheSampleInTheChosenColour)
{
    TSchriftDialog dialog(nullptr);
    offen(dialog, arialRot(), [&dialog] {
        const QLineEdit *beispiel = nullptr;
        for (const QLineEdit *zeile : dialog.findChildren<QLineEdit *>()) {
            if (qobject_cast<const QGroupBox *>(zeile->parentWidget()))
                beispiel = zeile;
        }
        ASSERT_NE(beispiel, nullptr);
        EXPECT_EQ(beispiel->palette().color(QPalette::Text), QColor(Qt::red));
        auto *farbe = dialog.findChild<QComboBox *>(QString(), Qt::FindDirectChildrenOnly);
        ASSERT_NE(farbe, nullptr);
        farbe->setCurrentIndex(farbe->findText(QStringLiteral("Blau")));
        EXPECT_EQ(beispiel->palette().color(QPalette::Text), QColor(Qt::blue));
    });
}

// Confirmed without a change, the dialog gives the font back as it came, also for a font whose
// plain style is called "Book" (DejaVu Sans) rather than "Regular", and in a style the family has
// no face for (DejaVu Sans has no italic one here), which Qt's style list does not hold.
TEST(TSchriftDialog, ConfirmedUnchangedKeepsTheStyle)
{
    for (const int stil : {0, int(fsBold), int(fsItalic), fsBold | fsItalic}) {
        TSchriftDialog dialog(nullptr);
        TSchrift font = arialRot();
        font.Name = QStringLiteral("DejaVu Sans");
        font.Style = stil;
        QTimer::singleShot(0, &dialog, &QDialog::accept);
        const std::optional<TSchrift> gewaehlt = dialog.Ausfuehren(font);
        ASSERT_TRUE(gewaehlt);
        EXPECT_EQ(gewaehlt->Style, stil);
    }
}

// The colour list opens wide enough for its longest entry, "Fenstertext", with its colour field
// and the list's mark beside it: no entry is shortened.
TEST(TSchriftDialog, ColourListShowsEveryEntryInFull)
{
    TSchriftDialog dialog(nullptr);
    offen(dialog, arialRot(), [&dialog] {
        auto *farbe = dialog.findChild<QComboBox *>(QString(), Qt::FindDirectChildrenOnly);
        ASSERT_NE(farbe, nullptr);
        farbe->showPopup();
        const QAbstractItemView *liste = farbe->view();
        EXPECT_GE(liste->viewport()->width(), liste->sizeHintForColumn(0)) << "the entries are shortened";
        farbe->hidePopup();
    });
}

// A dialog of fixed size: the window manager puts no resize handle along its bottom edge.
TEST(TSchriftDialog, HasAFixedSize)
{
    TSchriftDialog dialog(nullptr);
    offen(dialog, arialRot(), [&dialog] {
        EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
        EXPECT_EQ(dialog.size(), dialog.maximumSize());
    });
}

} // namespace

namespace {

QLineEdit *beispielVon(const TSchriftDialog &ADialog)
{
    for (QLineEdit *zeile : ADialog.findChildren<QLineEdit *>()) {
        if (qobject_cast<const QGroupBox *>(zeile->parentWidget()) && zeile->isVisibleTo(&ADialog))
            return zeile;
    }
    return nullptr;
}

// The sample that is shown is read whole by screen readers: its text in one attribute run (Qt's
// own interface of a line edit reports empty runs, along which Orca drops the last letter), and it
// follows the font and the writing system chosen in Qt's part.
TEST(TSchriftDialog, TheShownSampleIsReadWholeAndFollowsTheChoice)
{
    ZeilenZugangEinrichten();
    TSchriftDialog dialog(nullptr);
    offen(dialog, arialRot(), [&dialog] {
        QLineEdit *beispiel = beispielVon(dialog);
        ASSERT_NE(beispiel, nullptr);
        EXPECT_EQ(beispiel->text(), QStringLiteral("AaBbYyZz"));
        QAccessibleInterface *zugang = QAccessible::queryAccessibleInterface(beispiel);
        ASSERT_NE(zugang, nullptr);
        ASSERT_NE(zugang->textInterface(), nullptr);
        int anfang = -1;
        int ende = -1;
        zugang->textInterface()->attributes(3, &anfang, &ende);
        EXPECT_EQ(anfang, 0);
        EXPECT_EQ(ende, int(beispiel->text().size())) << "the run ends before the text does";
        EXPECT_EQ(zugang->text(QAccessible::Name), static_cast<QGroupBox *>(beispiel->parentWidget())->title().remove(u'&'));

        auto *schriftTeil = dialog.findChild<QFontDialog *>();
        QFont gross = schriftTeil->currentFont();
        gross.setPointSize(gross.pointSize() + 6);
        schriftTeil->setCurrentFont(gross);
        EXPECT_EQ(beispiel->font().pointSize(), gross.pointSize());
        auto *schriftsystem = schriftTeil->findChild<QComboBox *>();
        ASSERT_NE(schriftsystem, nullptr);
        // As the player picks it: Qt's part follows the box's activation.
        const int griechisch = schriftsystem->findText(QFontDatabase::writingSystemName(QFontDatabase::Greek));
        ASSERT_GE(griechisch, 0);
        schriftsystem->setCurrentIndex(griechisch);
        emit schriftsystem->activated(griechisch);
        EXPECT_EQ(beispiel->text(), QFontDatabase::writingSystemSample(QFontDatabase::Greek));
    });
}

// Screen readers find a closed combo box's entry in its description (Qt 6.4 offers them no
// selection of it): the preset colour, then each one chosen; Qt's writing system alike.
TEST(TSchriftDialog, TheComboBoxesDescribeTheirEntry)
{
    TSchriftDialog dialog(nullptr);
    offen(dialog, arialRot(), [&dialog] {
        auto *farbe = dialog.findChild<QComboBox *>(QString(), Qt::FindDirectChildrenOnly);
        ASSERT_NE(farbe, nullptr);
        EXPECT_EQ(farbe->accessibleDescription(), QStringLiteral("Rot"));
        farbe->setCurrentIndex(farbe->findText(QStringLiteral("Gelb")));
        EXPECT_EQ(farbe->accessibleDescription(), QStringLiteral("Gelb"));
        auto *schriftsystem = dialog.findChild<QFontDialog *>()->findChild<QComboBox *>();
        ASSERT_NE(schriftsystem, nullptr);
        EXPECT_EQ(schriftsystem->accessibleDescription(), schriftsystem->currentText());
    });
}

// Tab goes from Qt's part to the colour and then to the buttons, as they are laid out.
TEST(TSchriftDialog, TheColourComesBetweenTheFontAndTheButtons)
{
    TSchriftDialog dialog(nullptr);
    offen(dialog, arialRot(), [&dialog] {
        auto *farbe = dialog.findChild<QComboBox *>(QString(), Qt::FindDirectChildrenOnly);
        auto *schriftsystem = dialog.findChild<QFontDialog *>()->findChild<QComboBox *>();
        ASSERT_NE(farbe, nullptr);
        ASSERT_NE(schriftsystem, nullptr);
        QWidget *nach = schriftsystem->nextInFocusChain();
        while (nach && nach->focusPolicy() == Qt::NoFocus)
            nach = nach->nextInFocusChain();
        EXPECT_EQ(nach, farbe);
        nach = farbe->nextInFocusChain();
        while (nach && nach->focusPolicy() == Qt::NoFocus)
            nach = nach->nextInFocusChain();
        auto *knopf = qobject_cast<QPushButton *>(nach);
        ASSERT_NE(knopf, nullptr);
        EXPECT_EQ(knopf->text(), QStringLiteral("OK"));
    });
}

} // namespace

namespace {

// The dialog announces in its parent's window (Orca names a dialog before each notification in
// it) and, once gone, leaves nothing behind there: the game opens a new one each time.
TEST(TSchriftDialog, LeavesNothingBehindInItsParentsWindow)
{
    QWidget fenster;
    const qsizetype vorher = fenster.children().size();
    {
        TSchriftDialog dialog(&fenster);
        EXPECT_GT(fenster.children().size(), vorher + 1) << "the notifications are the window's";
    }
    EXPECT_EQ(fenster.children().size(), vorher);
}

} // namespace
