// What the program asks of the window manager for its dialogs and boxes: a title and a close
// button only, and a box wide enough for its title.
#include "DatDatF.h"
#include "KoHintergrund.h"
#include "MessageBoxes.h"
#include "SchriftDialog.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

void nurSchliessfeld(const QWidget &AFenster, const char *AName)
{
    const Qt::WindowFlags flags = AFenster.windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint)) << AName << ": the window's buttons are the program's choice";
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint)) << AName;
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint)) << AName;
    EXPECT_FALSE(flags.testFlag(Qt::WindowContextHelpButtonHint)) << AName;
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint)) << AName;
    EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint)) << AName;
}

// What a title bar needs for AFenster's title: the title in bold and, beside it, the window's icon
// and three buttons, each as wide as the bar is high (about a line and 6 pixels), and a line of
// padding in all. (openbox shortened the title of a box 199 pixels wide, 101 of them the title.)
int titelBedarf(const QWidget &AFenster)
{
    QFont titelSchrift = AFenster.font();
    titelSchrift.setBold(true);
    const int zeile = AFenster.fontMetrics().height();
    return QFontMetrics(titelSchrift).horizontalAdvance(AFenster.windowTitle()) + 4 * (zeile + 6) + 2 * zeile;
}

TEST(FensterRahmen, DialogsHaveOnlyACloseButton)
{
    MessageBoxes boxen(nullptr);
    THintergrundForm hintergrund(nullptr, 10);
    TDialogPlatz platz;
    TDdForm chooser(QStringLiteral("/nonexistent"), QString(), boxen, nullptr, platz);
    TSchriftDialog schrift(nullptr);
    nurSchliessfeld(hintergrund, "background dialog");
    nurSchliessfeld(chooser, "chooser");
    nurSchliessfeld(schrift, "font dialog");
}

// The box is at least as wide as its title in bold with room for the window's icon and three
// buttons and a margin on either side: "Lexomat V1.01" is not shortened.
TEST(FensterRahmen, MessageBoxIsWideEnoughForItsTitleAndHasOnlyACloseButton)
{
    MessageBoxes boxen(nullptr);
    int breite = 0;
    int bedarf = 0;
    bool gesehen = false;
    QTimer abfrage;
    abfrage.setInterval(10);
    QObject::connect(&abfrage, &QTimer::timeout, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            gesehen = true;
            breite = box->width();
            bedarf = titelBedarf(*box);
            nurSchliessfeld(*box, "message box");
            box->defaultButton()->click();
        }
    });
    abfrage.start();
    boxen.information(QStringLiteral("Du hast aufgegeben."));
    ASSERT_TRUE(gesehen);
    EXPECT_GE(breite, bedarf);
}

// In a small font the background dialog's measured buttons would leave its title no room.
TEST(FensterRahmen, BackgroundDialogInASmallFontIsWideEnoughForItsTitle)
{
    THintergrundForm form(nullptr, 10);
    form.SetHintergrundNr(1);
    TSchrift klein;
    klein.Name = QStringLiteral("Arial");
    klein.SetSize(6);
    form.SchriftartZuweisen(klein, 0x00FFFFFF);
    form.show();
    EXPECT_GE(form.width(), titelBedarf(form));
    form.hide();
}

} // namespace
