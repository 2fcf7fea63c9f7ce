// The background colour dialog: its selection is the background number.
#include "KoHintergrund.h"

#include "SchriftZuweisen.h"

#include <QIcon>
#include <QImage>
#include <QListWidget>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

TEST(THintergrundForm, NumbersOutsideTheTableSelectBlack)
{
    THintergrundForm form(nullptr, 10);
    for (const int nr : {19, -1, 1000}) {
        form.SetHintergrundNr(nr);
        EXPECT_EQ(form.HintergrundNr(), 0) << nr;
    }
    form.SetHintergrundNr(12);
    EXPECT_EQ(form.HintergrundNr(), 12);
    EXPECT_EQ(form.HintergrundFarbe(), 0x00808080u) << "Dunkelgrau, the colour of Grau";
}

// Moving the selection and cancelling leaves the number as it was; confirming keeps the move.
TEST(THintergrundForm, CancelRestoresTheSelectionOkKeepsIt)
{
    THintergrundForm form(nullptr, 10);
    form.SetHintergrundNr(1);
    auto *liste = form.findChild<QListWidget *>();
    ASSERT_NE(liste, nullptr);
    EXPECT_EQ(liste->count(), 19);

    const struct {
        bool ok;
        int erwartet;
    } faelle[] = {{false, 1}, {true, 7}};
    for (const auto &fall : faelle) {
        QTimer::singleShot(0, &form, [&form, liste, ok = fall.ok] {
            liste->setCurrentRow(7);
            ok ? form.accept() : form.reject();
        });
        EXPECT_EQ(form.exec(), fall.ok ? QDialog::Accepted : QDialog::Rejected);
        EXPECT_EQ(form.HintergrundNr(), fall.erwartet);
    }
}

} // namespace

namespace {

bool hatFarbe(const QImage &ABild, const QColor &AFarbe)
{
    for (int y = 0; y < ABild.height(); ++y) {
        for (int x = 0; x < ABild.width(); ++x) {
            if (ABild.pixelColor(x, y) == AFarbe)
                return true;
        }
    }
    return false;
}

// Each entry shows a field of its colour with a sample in the text colour it would get there:
// the window-text colour as black or white, a chosen colour as it is.
TEST(THintergrundForm, EachColourShowsASampleOfTheTextOnIt)
{
    const struct {
        TColor schrift;
        int nr;
        QColor text;
    } faelle[] = {
        {clWindowText, 0, Qt::white},   {clWindowText, 4, Qt::white}, {clWindowText, 1, Qt::black},
        {clWindowText, 2, Qt::black},   {0x000000FF, 0, Qt::red},     {0x000000FF, 1, Qt::red},
    };
    THintergrundForm form(nullptr, 10);
    auto *liste = form.findChild<QListWidget *>();
    ASSERT_NE(liste, nullptr);
    for (const auto &fall : faelle) {
        TSchrift font;
        font.Name = QStringLiteral("DejaVu Sans");
        font.SetSize(20);
        font.Style = fsBold;
        font.Color = fall.schrift;
        form.SchriftartZuweisen(font, 0x00FFFFFF);
        const QImage bild = liste->item(fall.nr)->icon().pixmap(liste->iconSize()).toImage();
        ASSERT_FALSE(bild.isNull()) << fall.nr;
        EXPECT_EQ(bild.pixelColor(0, 0), AlsQColor(HintergrundFarben[fall.nr])) << fall.nr << ": a field of its colour";
        EXPECT_TRUE(hatFarbe(bild, fall.text)) << fall.nr << ": no sample in " << fall.text.name().toStdString();
    }
}

} // namespace
