// The class rule by which a form hands the player's font and background to its controls.
#include "SchriftZuweisen.h"

#include "Kontrast.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>

#include <gtest/gtest.h>

namespace {

// Checks how SchriftartZuweisen changes the fonts and palettes of a small window's controls, and
// how AlsQColor and AlsQFont convert the player's values to Qt's. The tests of the rule build a
// fresh Form, call SchriftartZuweisen on its window with a TKlassenRegel, and read the result back
// from the controls, with nothing shown on screen. The window is declared before the pointers
// because the controls take it as parent while they are constructed; it also deletes them, the
// dialog's list by way of the dialog.
struct Form {
    QWidget fenster;
    QLabel *label = new QLabel(QStringLiteral("&Wort:"), &fenster);
    QLineEdit *edit = new QLineEdit(&fenster);
    QListWidget *liste = new QListWidget(&fenster);
    QPlainTextEdit *hinweis = new QPlainTextEdit(&fenster);
    QStatusBar *status = new QStatusBar(&fenster);
    QPushButton *button = new QPushButton(QStringLiteral("Neu..."), &fenster);
    QDialog *dialog = new QDialog(&fenster); // owned, but a window of its own
    QListWidget *dialogListe = new QListWidget(dialog);
};

TSchrift gruenFett()
{
    TSchrift font;
    font.Name = QStringLiteral("DejaVu Serif");
    font.SetSize(17);
    font.Color = 0x00008000; // green
    font.Style = fsBold | fsUnderline;
    return font;
}

// The caller names the background role because labels and the status bar are tested on Window, the
// entry and list controls on Base. The expected values are gruenFett's font and a blue background,
// so it answers only for calls made with these; one differing part is enough for false.
bool hatSchriftUndFarbe(const QWidget *control, QPalette::ColorRole hintergrund)
{
    return control->font().family() == QStringLiteral("DejaVu Serif") && control->font().pointSize() == 17 &&
           control->font().bold() && control->palette().color(hintergrund) == QColor(0, 0, 255) &&
           control->palette().color(QPalette::Text) == QColor(0, 128, 0);
}

// Text controls take colour and whole font; buttons take name, size and style and keep their
// colours; a dialog the form owns is left for its own turn.
TEST(SchriftartZuweisen, TextControlsTakeColourAndFontButtonsOnlyTheFace)
{
    Form form;
    const QPalette buttonVorher = form.button->palette();
    SchriftartZuweisen(&form.fenster, TKlassenRegel::Hauptfenster, gruenFett(), 0x00FF0000 /* blue */);

    EXPECT_TRUE(hatSchriftUndFarbe(form.label, QPalette::Window));
    // A child widget paints its Window colour only with this switched on; the palette entry alone
    // would not show.
    EXPECT_TRUE(form.label->autoFillBackground()) << "labels are opaque";
    EXPECT_TRUE(hatSchriftUndFarbe(form.edit, QPalette::Base));
    EXPECT_TRUE(hatSchriftUndFarbe(form.liste, QPalette::Base));
    EXPECT_TRUE(hatSchriftUndFarbe(form.hinweis, QPalette::Base));
    EXPECT_TRUE(hatSchriftUndFarbe(form.status, QPalette::Window));

    // Tested property by property, since hatSchriftUndFarbe also demands the colours that a button
    // must not take.
    EXPECT_EQ(form.button->font().family(), QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(form.button->font().pointSize(), 17);
    EXPECT_TRUE(form.button->font().bold());
    EXPECT_TRUE(form.button->font().underline());
    EXPECT_EQ(form.button->palette(), buttonVorher) << "buttons never take the colours";

    // Qt does not hand a parent's font down to a child that is a window, so this list would get it
    // only if the rule went into the dialog.
    EXPECT_NE(form.dialogListe->font().family(), QStringLiteral("DejaVu Serif"));
}

// The dialogs test no status bar and no hint area.
TEST(SchriftartZuweisen, DialogRulePassesOverStatusBarAndHintArea)
{
    Form form;
    SchriftartZuweisen(&form.fenster, TKlassenRegel::Dialog, gruenFett(), 0x00FF0000);
    // Shows that the rule did run, without which the two negative checks below would prove
    // nothing.
    EXPECT_TRUE(hatSchriftUndFarbe(form.liste, QPalette::Base));
    EXPECT_FALSE(hatSchriftUndFarbe(form.hinweis, QPalette::Base));
    EXPECT_FALSE(hatSchriftUndFarbe(form.status, QPalette::Window));
}

// Puts red in the lowest byte and blue in the third, dropping alpha: QColor(166, 202, 240) gives
// 0x00F0CAA6.
TColor alsTColor(const QColor &AFarbe)
{
    return TColor(AFarbe.red()) | TColor(AFarbe.green()) << 8 | TColor(AFarbe.blue()) << 16;
}

// In the window-text colour every text control reads at 4.5:1 or better on each of the 19
// backgrounds; a colour the player chose is drawn as it is.
TEST(SchriftartZuweisen, WindowTextIsReadableOnEveryBackground)
{
    for (const TColor schrift : {clWindowText, TColor(0x000000FF)}) {
        for (int i = 0; i < HintergrundAnzahl; ++i) {
            // A new form for each background, so no colour from the previous round can remain.
            Form form;
            TSchrift font = gruenFett();
            font.Color = schrift;
            SchriftartZuweisen(&form.fenster, TKlassenRegel::Hauptfenster, font, HintergrundFarben[i]);
            const std::pair<QWidget *, QPalette::ColorRole> controls[] = {
                {form.label, QPalette::WindowText}, {form.edit, QPalette::Text},         {form.liste, QPalette::Text},
                {form.hinweis, QPalette::Text},     {form.status, QPalette::WindowText}};
            for (const auto &[control, rolle] : controls) {
                const TColor text = alsTColor(control->palette().color(rolle));
                const TColor hintergrund = alsTColor(control->palette().color(control->backgroundRole()));
                if (schrift == clWindowText) {
                    EXPECT_GE(Kontrast(text, hintergrund), 4.5)
                        << HintergrundNamen[i] << " " << control->metaObject()->className();
                } else {
                    // Exact equality: a chosen red must stay 0x000000FF even where its contrast is
                    // poor.
                    EXPECT_EQ(text, schrift) << HintergrundNamen[i] << " " << control->metaObject()->className();
                }
            }
        }
    }
}

TEST(AlsQColor, ReadsPlainColoursAsBgrAndSystemColoursFromThePalette)
{
    EXPECT_EQ(AlsQColor(0x000000FF), QColor(255, 0, 0));
    // Three different bytes reveal any swapped channel: A6 is red 166, CA green 202, F0 blue 240.
    EXPECT_EQ(AlsQColor(0x00F0CAA6), QColor(166, 202, 240));
    EXPECT_EQ(AlsQColor(clWindowText), QApplication::palette().color(QPalette::WindowText));
}

TEST(AlsQFont, StartingFontIsNineteenPixelsHigh)
{
    const QFont font = AlsQFont(TSchrift());
    EXPECT_EQ(font.family(), QStringLiteral("Courier New"));
    // pixelSize() is -1 for a font set in points, so this also proves that the height was given in
    // pixels.
    EXPECT_EQ(font.pixelSize(), 19);
}

} // namespace
