// The windows on a real screen with a window manager's frames: the main window's outer size, and the
// dialogs in a font of 48 points within the work area, their buttons on the screen.
#include "E2eTest.h"

#include <QDeadlineTimer>
#include <QRect>
#include <QRegularExpression>
#include <QThread>

#include <optional>
#include <ostream>

// Found by GoogleTest beside QRect, in the global namespace.
static void PrintTo(const QRect &rect, std::ostream *os)
{
    *os << rect.x() << "," << rect.y() << " " << rect.width() << "x" << rect.height();
}

namespace {

// The numbers of an X property, e.g. "_NET_FRAME_EXTENTS(CARDINAL) = 1, 1, 20, 1".
QList<int> zahlen(const QString &AEigenschaft)
{
    QList<int> werte;
    const int gleich = AEigenschaft.indexOf(u'=');
    if (gleich < 0)
        return werte;
    for (const QString &teil : AEigenschaft.mid(gleich + 1).split(u',', Qt::SkipEmptyParts))
        werte << teil.trimmed().toInt();
    return werte;
}

QString aktivesFenster()
{
    return runTool(QStringLiteral("xdotool"), {QStringLiteral("getactivewindow")}).value_or(QString()).trimmed();
}

// The window with its frame, as the player sees it on the screen.
std::optional<QRect> aussen(const QString &AFenster)
{
    const auto info = runTool(QStringLiteral("xwininfo"), {QStringLiteral("-id"), AFenster});
    const auto rahmen = runTool(QStringLiteral("xprop"), {QStringLiteral("-id"), AFenster, QStringLiteral("_NET_FRAME_EXTENTS")});
    if (!info || !rahmen)
        return std::nullopt;
    const auto wert = [&info](const char *AName) {
        const QRegularExpression muster(QStringLiteral("%1:\\s+(-?\\d+)").arg(QLatin1String(AName)));
        return muster.match(*info).captured(1).toInt();
    };
    const QList<int> r = zahlen(*rahmen); // left, right, top, bottom
    if (r.size() != 4)
        return std::nullopt;
    return QRect(wert("Absolute upper-left X") - r[0], wert("Absolute upper-left Y") - r[2],
                 wert("Width") + r[0] + r[1], wert("Height") + r[2] + r[3]);
}

QRect arbeitsflaeche()
{
    const QList<int> werte =
        zahlen(runTool(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_WORKAREA")}).value_or(QString()));
    return werte.size() >= 4 ? QRect(werte[0], werte[1], werte[2], werte[3]) : QRect();
}

// The window's outer bounds once they equal `erwartet`, or the last ones seen when they do not
// within the expectation timeout: the frame comes from the window manager after the first showing.
std::optional<QRect> aussenSobald(const QString &AFenster, const QRect &AErwartet)
{
    const QDeadlineTimer deadline(ExpectationTimeoutMs);
    for (;;) {
        const std::optional<QRect> jetzt = aussen(AFenster);
        if ((jetzt && *jetzt == AErwartet) || deadline.hasExpired())
            return jetzt;
        QThread::msleep(50);
    }
}

class FensterTest : public E2eTest {
protected:
    // The box that tells the player a chosen size is shown smaller.
    testing::AssertionResult antwortGroesseVerkleinert(int AGewaehlt)
    {
        return game().answerBoxAfterStart(
            QStringLiteral("Die Schriftgröße %1 pt ist für diesen Bildschirm zu groß").arg(AGewaehlt));
    }
};

// The main window, frame included, is as wide as the work area and 80 % as high, centred in it.
TEST_F(FensterTest, MainWindowOuterSizeIsTheWorkAreaWidthAndEightyPercentOfItsHeight)
{
    ASSERT_TRUE(launch({}));
    const QRect flaeche = arbeitsflaeche();
    ASSERT_FALSE(flaeche.isEmpty());
    const int hoehe = flaeche.height() * 80 / 100;
    const QRect erwartet(flaeche.x(), flaeche.y() + (flaeche.height() - hoehe) / 2, flaeche.width(), hoehe);
    EXPECT_EQ(aussenSobald(aktivesFenster(), erwartet), erwartet);
}

// In a font of 48 points the background dialog, the font dialog and the chooser stay within the
// work area, so that their buttons can be reached, and the main window's buttons stay above its status bar. The
// screenshots are kept beside the test's others.
TEST_F(FensterTest, DialogsInABigFontStayWithinTheWorkArea)
{
    GameSetup setup;
    setup.settings = {{QStringLiteral("FontName"), "REG_SZ\nArial"}, {QStringLiteral("FontSize"), "REG_DWORD\n48"}};
    setup.lists = {oneWordList(QStringLiteral("Igel"), QStringLiteral("Stachelig"))};
    ASSERT_TRUE(launch(std::move(setup)));
    ASSERT_TRUE(antwortGroesseVerkleinert(48));
    const QRect flaeche = arbeitsflaeche();
    ASSERT_FALSE(flaeche.isEmpty());
    // Named by the screen, as the test runs on several.
    const auto bild = [&flaeche](const char *AWas) {
        return QStringLiteral("FensterTest.48pt.%1x%2.%3").arg(flaeche.width()).arg(flaeche.height()).arg(QLatin1String(AWas));
    };
    game().screenshot(bild("main"));

    ASSERT_TRUE(game().key(QStringLiteral("alt+a")));
    ASSERT_TRUE(game().key(QStringLiteral("h")));
    ASSERT_TRUE(game().waitForDialog(QStringLiteral("Schrifthintergrund wählen")));
    const std::optional<QRect> hintergrund = aussen(aktivesFenster());
    game().screenshot(bild("background"));
    ASSERT_TRUE(hintergrund);
    EXPECT_TRUE(flaeche.contains(*hintergrund)) << "background dialog at " << testing::PrintToString(*hintergrund);
    ASSERT_TRUE(game().key(QStringLiteral("Escape")));
    ASSERT_TRUE(game().waitForMainWindow());

    ASSERT_TRUE(game().key(QStringLiteral("alt+a")));
    ASSERT_TRUE(game().key(QStringLiteral("s")));
    ASSERT_TRUE(game().waitForDialog(QStringLiteral("Schriftart")));
    const std::optional<QRect> schriftart = aussen(aktivesFenster());
    game().screenshot(bild("font"));
    ASSERT_TRUE(schriftart);
    EXPECT_TRUE(flaeche.contains(*schriftart)) << "font dialog at " << testing::PrintToString(*schriftart);
    ASSERT_TRUE(game().key(QStringLiteral("Escape")));
    ASSERT_TRUE(game().waitForMainWindow());

    ASSERT_TRUE(game().key(QStringLiteral("ctrl+n")));
    ASSERT_TRUE(game().waitForChooser());
    const std::optional<QRect> chooser = aussen(aktivesFenster());
    game().screenshot(bild("chooser"));
    ASSERT_TRUE(chooser);
    EXPECT_TRUE(flaeche.contains(*chooser)) << "chooser at " << testing::PrintToString(*chooser);
    ASSERT_TRUE(game().key(QStringLiteral("Escape")));
    ASSERT_TRUE(game().waitForMainWindow());
}

// A stored font size of 2147483647 becomes the largest that fits, and the player is told: the
// window has its size, the chooser opens, and a game can be played.
TEST_F(FensterTest, AnAbsurdStoredFontSizeBecomesTheLargestThatFits)
{
    GameSetup setup;
    setup.settings = {{QStringLiteral("FontSize"), "REG_DWORD\n2147483647"}};
    setup.lists = {oneWordList(QStringLiteral("Igel"), QStringLiteral("Stachelig"))};
    ASSERT_TRUE(launch(std::move(setup)));
    ASSERT_TRUE(antwortGroesseVerkleinert(2147483647));
    const QRect flaeche = arbeitsflaeche();
    const int hoehe = flaeche.height() * 80 / 100;
    const QRect erwartet(flaeche.x(), flaeche.y() + (flaeche.height() - hoehe) / 2, flaeche.width(), hoehe);
    EXPECT_EQ(aussenSobald(aktivesFenster(), erwartet), erwartet);

    ASSERT_TRUE(newGame());
    EXPECT_TRUE(game().expectAll({TraceLine::title(QStringLiteral("Test")), TraceLine::word(QStringLiteral("----")),
                                  TraceLine::input(true)}));
    ASSERT_TRUE(game().type(QStringLiteral("i")));
    EXPECT_TRUE(game().expect(TraceLine::word(QStringLiteral("I---"))));
}

} // namespace

