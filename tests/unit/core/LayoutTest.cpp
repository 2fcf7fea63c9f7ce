// The arrangement formulas of the three forms: the design font's places, and how they give way to
// wider captions, taller lines and smaller screens.
#include "Layout.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace Layout;

HauptMasse masse(int clientWidth)
{
    HauptMasse m;
    m.ClientWidth = clientWidth;
    m.ClientHeight = 600;
    m.LblTitelHeight = 16;
    m.LblWortWidth = 40;
    m.LblWortHeight = 16;
    m.Edit1Height = 24;
    m.ButtonHeight = 28;
    m.ButtonTextWidth = 120;
    m.HinweisZeichenBreite = 20;
    m.HinweisZeilenHoehe = 18;
    m.HinweisRand = 5;
    return m;
}

const QSize Bildschirm(1270, 990); // a client area as large as a dialog may take on 1280 x 1024

// Buttons at least 187 wide, as wide as their widest caption needs, in as few rows as hold them with
// 10 pixels around each; in a row equal gaps g = (CW - n x width) div (n + 1).
TEST(HauptAnordnen, PutsTheButtonsInRowsAsWideAsTheirCaptions)
{
    const struct {
        const char *fall;
        int clientWidth;
        int textWidth;
        int width;
        QPoint places[3]; // left, and the row counted from 0
    } cases[] = {
        {"design font, 1000 wide", 1000, 120, 187, {{109, 0}, {405, 0}, {701, 0}}},
        {"a caption of 187 keeps 187", 1000, 187, 187, {{109, 0}, {405, 0}, {701, 0}}},
        {"20 pt captions widen all three", 1000, 229, 229, {{78, 0}, {385, 0}, {692, 0}}},
        {"500 wide: two rows instead of a negative gap", 500, 120, 187, {{42, 0}, {271, 0}, {156, 1}}},
        {"48 pt on 1280: two in a row", 1280, 545, 545, {{63, 0}, {671, 0}, {367, 1}}},
        {"wider than two: one column", 1000, 600, 600, {{200, 0}, {200, 1}, {200, 2}}},
        {"wider than the window: the window's width less the margins", 400, 600, 380, {{10, 0}, {10, 1}, {10, 2}}},
    };
    for (const auto &c : cases) {
        HauptMasse m = masse(c.clientWidth);
        m.ButtonTextWidth = c.textWidth;
        const HauptAnordnung a = HauptAnordnen(m);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(a.Buttons[i].width(), c.width) << c.fall;
            EXPECT_EQ(a.Buttons[i].left(), c.places[i].x()) << c.fall << ", button " << i;
            EXPECT_EQ(a.Buttons[i].top(), a.Buttons[0].top() + c.places[i].y() * (28 + 10)) << c.fall << ", button " << i;
        }
    }
    const HauptAnordnung a = HauptAnordnen(masse(1000));
    EXPECT_EQ(1000 - (a.Buttons[2].left() + 187), 112) << "gap after the last button";
}

// The hint area is five button heights high while there is room, then gives up lines it does not
// need; below the height of the longest hint the font does not fit.
TEST(HauptAnordnen, ShrinksTheHintAreaDownToTheLongestHint)
{
    // Longest hint at 970 pixels of 48 characters of 20: 6 lines, the length line 1; 7 x 18 + 2 x 5 + 1.
    ASSERT_EQ(HinweisHoehe(masse(1000)), 137);
    const struct {
        int clientHeight;
        int memoHeight;
        bool passt;
    } cases[] = {{600, 140, true}, {266, 138, true}, {265, 137, true}, {264, 137, false}, {100, 137, false}};
    for (const auto &c : cases) {
        HauptMasse m = masse(1000);
        m.ClientHeight = c.clientHeight;
        const HauptAnordnung a = HauptAnordnen(m);
        EXPECT_EQ(a.Memo1.height(), c.memoHeight) << c.clientHeight;
        EXPECT_EQ(a.Passt, c.passt) << c.clientHeight;
        if (c.passt) {
            EXPECT_LE(a.Buttons[0].bottom() + 1 + 10, c.clientHeight) << "buttons inside, 10 above the status bar";
        }
    }
}

// Broken anywhere, a line holds as many characters as fit whole; a line narrower than one
// character still holds one.
TEST(UmbruchZeilen, CountsTheLinesOfTheWidestCharacters)
{
    const struct {
        int zeichen, textBreite, zeichenBreite, zeilen;
    } cases[] = {{254, 760, 19, 7}, {254, 759, 19, 7}, {240, 760, 19, 6}, {241, 760, 19, 7}, {33, 760, 19, 1},
                 {254, 100, 19, 51}, {254, 10, 19, 254}, {0, 760, 19, 0},  {254, 760, 0, 1}};
    for (const auto &c : cases)
        EXPECT_EQ(UmbruchZeilen(c.zeichen, c.textBreite, c.zeichenBreite), c.zeilen)
            << c.zeichen << " in " << c.textBreite << " of " << c.zeichenBreite;
}

// The sizes a font takes at 96 dpi, roughly as Liberation Sans (Arial) measures.
HauptMasse schrift(int punkte, QSize arbeitsflaeche)
{
    const int em = punkte * 4 / 3;
    const int zeile = em * 115 / 100;
    HauptMasse m;
    m.ClientWidth = arbeitsflaeche.width();
    m.ClientHeight = arbeitsflaeche.height() * 80 / 100 - 24 /* frame */ - 25 /* menu bar */ - (zeile + 6);
    m.LblTitelHeight = zeile;
    m.LblWortWidth = em * 3;
    m.LblWortHeight = zeile;
    m.Edit1Height = zeile + 8;
    m.ButtonHeight = zeile + 12;
    m.ButtonTextWidth = em * 7;
    m.HinweisZeichenBreite = em;
    m.HinweisZeilenHoehe = zeile;
    m.HinweisRand = 6;
    return m;
}

// On every work area from 800 x 600 up: a size fits exactly when the longest hint with the length
// line shows whole and every control stays in the client area; what fits at one size fits at every
// smaller one; the default 14 points fit everywhere, 48 points not on the small screens.
TEST(HauptAnordnen, FitsTheLongestHintOnEveryWorkArea)
{
    const QSize flaechen[] = {{800, 600}, {1024, 768}, {1280, 1024}, {1920, 1040}};
    for (const QSize &flaeche : flaechen) {
        bool passteKleiner = true;
        for (int punkte = 6; punkte <= 72; ++punkte) {
            const HauptMasse m = schrift(punkte, flaeche);
            const HauptAnordnung a = HauptAnordnen(m);
            const int textBreite = a.Memo1.width() - 2 * m.HinweisRand;
            const int zeilen = (254 + textBreite / m.HinweisZeichenBreite - 1) / (textBreite / m.HinweisZeichenBreite) +
                               (33 + textBreite / m.HinweisZeichenBreite - 1) / (textBreite / m.HinweisZeichenBreite);
            const bool hinweisGanz = a.Memo1.height() - 2 * m.HinweisRand >= zeilen * m.HinweisZeilenHoehe;
            int unten = 0;
            for (const QRect &button : a.Buttons)
                unten = std::max(unten, button.bottom() + 1);
            const bool allesDrin = unten + 10 <= m.ClientHeight && a.Edit1.top() >= a.Memo1.bottom() + 1;
            const std::string fall = std::to_string(flaeche.width()) + "x" + std::to_string(flaeche.height()) + ", " +
                                     std::to_string(punkte) + " pt";
            EXPECT_TRUE(hinweisGanz) << fall << ": the hint area is always as high as the longest hint needs";
            EXPECT_EQ(a.Passt, allesDrin) << fall;
            EXPECT_TRUE(passteKleiner || !a.Passt) << fall << " fits though a smaller size did not";
            passteKleiner = a.Passt;
            if (punkte == 14) {
                EXPECT_TRUE(a.Passt) << fall;
            }
            if (punkte == 48 && flaeche.height() <= 768) {
                EXPECT_FALSE(a.Passt) << fall;
            }
        }
    }
}

TEST(HauptAnordnen, StacksTitleHintWordAndButtons)
{
    const HauptAnordnung a = HauptAnordnen(masse(1000));
    EXPECT_EQ(a.LblTitelTop, 20);
    EXPECT_EQ(a.Memo1, QRect(10, 46, 980, 140)) << "below the title, 5 button heights high, 10 from each side";
    EXPECT_EQ(a.Edit1.top(), 196);
    EXPECT_EQ(a.LblWort, QPoint(10, 196 + 4)) << "centred beside the edit";
    EXPECT_EQ(a.Edit1.left(), 10 + 40 + 5);
    EXPECT_EQ(a.Edit1.right() + 1, 990) << "the word display ends where the hint area ends";
    EXPECT_EQ(a.Buttons[0].top(), 196 + 24 + 10);
    EXPECT_EQ(a.Buttons[0].height(), 28);
}

// 10 %, 12 % and the rest, the first two widened to what their texts need, never beyond the bar.
TEST(PanelBreiten, SplitsTheStatusBarTenTwelveAndTheRest)
{
    const struct {
        int width;
        std::array<int, 2> needs;
        std::array<int, 3> panels;
    } cases[] = {{1000, {0, 0}, {100, 120, 780}},       {999, {0, 0}, {99, 119, 781}},
                 {1000, {100, 120}, {100, 120, 780}},   {1280, {131, 180}, {131, 180, 969}},
                 {1280, {1000, 400}, {1000, 280, 0}},   {1280, {1500, 400}, {1280, 0, 0}},
                 {0, {40, 40}, {0, 0, 0}}};
    for (const auto &c : cases)
        EXPECT_EQ(PanelBreiten(c.width, c.needs), c.panels) << c.width << " " << c.needs[0] << " " << c.needs[1];
}

TEST(HauptFenster, TakesTheWorkAreaWidthAndEightyPercentOfItsHeight)
{
    EXPECT_EQ(HauptFensterGroesse(QRect(0, 0, 1920, 1040)), QSize(1920, 832));
    EXPECT_EQ(HauptFensterGroesse(QRect(0, 0, 1920, 1001)), QSize(1920, 800));
}

TEST(HauptFenster, IsCentredInTheWorkAreaOrAtItsCornerWhenMaximized)
{
    const QRect area(100, 50, 1920, 1040);
    EXPECT_EQ(HauptFensterPosition(area, QSize(1920, 832), false), QPoint(100, 50 + 104));
    EXPECT_EQ(HauptFensterPosition(area, QSize(1920, 832), true), QPoint(100, 50));
    EXPECT_EQ(HauptFensterPosition(area, QSize(2000, 1100), false), QPoint(60, 20)) << "not clamped";
}

TEST(TitelLinks, CentresAndOverhangsBothSidesWhenWider)
{
    EXPECT_EQ(TitelLinks(1000, 200), 400);
    EXPECT_EQ(TitelLinks(100, 161), -30);
}

// 625 wide with buttons of 125 at 125 and 375 in every font whose captions need no more.
TEST(DdAnordnen, IsSixHundredTwentyFiveWideInTheDesignFont)
{
    for (const int buttonHeight : {20, 28, 61}) {
        const DdAnordnung a = DdAnordnen(buttonHeight, 100, Bildschirm);
        EXPECT_EQ(a.Client.width(), 625);
        EXPECT_EQ(a.ListBox1, QRect(10, 10, 605, 10 * buttonHeight));
        EXPECT_EQ(a.Button1, QRect(125, 20 + 10 * buttonHeight, 125, buttonHeight));
        EXPECT_EQ(a.Button2, QRect(375, 20 + 10 * buttonHeight, 125, buttonHeight));
        EXPECT_EQ(a.Client.height(), 30 + 11 * buttonHeight);
    }
}

// A wider caption widens the buttons and the form; on the screen's edge the gaps shrink to equal
// ones, and the list gives up lines rather than the buttons their place.
TEST(DdAnordnen, GrowsWithItsCaptionsUpToTheWorkArea)
{
    const struct {
        int buttonHeight;
        int textWidth;
        QSize maxClient;
        int width;
        int lefts[2];
        QSize client;
    } cases[] = {
        {40, 200, Bildschirm, 200, {200, 600}, {1000, 470}},
        {87, 440, Bildschirm, 440, {130, 700}, {1270, 987}},
        {87, 440, QSize(790, 560), 380, {10, 400}, {790, 560}},
    };
    for (const auto &c : cases) {
        const DdAnordnung a = DdAnordnen(c.buttonHeight, c.textWidth, c.maxClient);
        EXPECT_EQ(a.Button1.width(), c.width) << c.textWidth;
        EXPECT_EQ(a.Button2.width(), c.width) << c.textWidth;
        EXPECT_EQ(a.Button1.left(), c.lefts[0]) << c.textWidth;
        EXPECT_EQ(a.Button2.left(), c.lefts[1]) << c.textWidth;
        EXPECT_EQ(a.Client, c.client) << c.textWidth;
        EXPECT_EQ(a.ListBox1.width(), c.client.width() - 20);
        EXPECT_EQ(a.Button1.bottom() + 1 + 10, c.client.height()) << "buttons inside";
    }
}

TEST(DialogPosition, CentresOnePixelUpAndLeftButNeverBelowZero)
{
    EXPECT_EQ(DialogPosition(QSize(1280, 1024), QSize(640, 400)), QPoint(319, 311));
    EXPECT_EQ(DialogPosition(QSize(1280, 1024), QSize(1280, 1024)), QPoint(0, 0));
    EXPECT_EQ(DialogPosition(QSize(800, 600), QSize(1000, 700)), QPoint(0, 0));
}

// Background dialog with margin 10 and button width W: client 2W + 30, list 2W + 10, buttons at 10 and W + 20.
TEST(HgAnordnen, PlacesListAndTwoEqualButtonsWithTheMarginAround)
{
    const int w = 110;
    const HgAnordnung a = HgAnordnen(28, w, 10, 20 * 17, Bildschirm);
    EXPECT_EQ(a.Client, QSize(2 * w + 30, 10 + 20 * 17 + 10 + 28 + 10));
    EXPECT_EQ(a.ListBox1, QRect(10, 10, 2 * w + 10, 20 * 17));
    EXPECT_EQ(a.Button1, QRect(10, 20 + 20 * 17, w, 28));
    EXPECT_EQ(a.Button2, QRect(w + 20, 20 + 20 * 17, w, 28));
}

// Never larger than the work area: the list scrolls, the buttons narrow only beyond its width.
TEST(HgAnordnen, StaysWithinTheWorkArea)
{
    const HgAnordnung a = HgAnordnen(87, 400, 10, 1800, QSize(600, 990));
    EXPECT_EQ(a.Client, QSize(600, 990));
    EXPECT_EQ(a.Button1.width(), 285);
    EXPECT_EQ(a.ListBox1.height(), 990 - 30 - 87);
    EXPECT_EQ(a.Button2.right() + 1 + 10, 600);
}

// Twenty lines of the font, or the 19 rows inside the frame when the list draws its rows taller.
TEST(HgListenHoehe, HoldsAllNineteenRows)
{
    EXPECT_EQ(HgListenHoehe(20, 19, 18, 1), 400) << "the design font: twenty lines";
    EXPECT_EQ(HgListenHoehe(10, 19, 14, 1), 268) << "a small font: the rows are taller than its lines";
}

TEST(LaengsteCaption, MeasuresWithoutAccessKeysAndKeepsTheEarlierOfEqualLength)
{
    EXPECT_EQ(LaengsteCaption({QStringLiteral("O&K"), QStringLiteral("&Abbrechen")}), QStringLiteral("Abbrechen"));
    EXPECT_EQ(LaengsteCaption({QStringLiteral("&Eins"), QStringLiteral("Zw&ei")}), QStringLiteral("Eins"));
}

TEST(RemoveAmpersands, TakesOutEveryAmpersand)
{
    EXPECT_EQ(RemoveAmpersands(QStringLiteral("O&K")), QStringLiteral("OK"));
    EXPECT_EQ(RemoveAmpersands(QStringLiteral("A&&B")), QStringLiteral("AB"));
    EXPECT_EQ(RemoveAmpersands(QStringLiteral("Abbrechen")), QStringLiteral("Abbrechen"));
    EXPECT_EQ(RemoveAmpersands(QString()), QString());
}

} // namespace
