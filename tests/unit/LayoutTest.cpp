// The arrangement formulas of the main window and the data file chooser.
#include "Layout.h"

#include <gtest/gtest.h>

namespace {

using namespace Layout;

// Only the width varies between tests; the expected numbers below follow from these fixed heights
// and the label width of 40.
HauptMasse masse(int clientWidth)
{
    HauptMasse m;
    m.ClientWidth = clientWidth;
    m.LblTitelHeight = 16;
    m.LblWortWidth = 40;
    m.LblWortHeight = 16;
    m.Edit1Height = 24;
    m.ButtonHeight = 28;
    return m;
}

// Three buttons of 187 in a row with equal gaps g = (CW - 561) div 4, truncated toward zero.
TEST(HauptAnordnen, SpacesTheButtonsEvenlyAlsoWhenTooNarrow)
{
    // For 1000, g = 439 div 4 = 109, and each button starts 187 + 109 = 296 after the one before.
    // For 500, g = -61 div 4 = -15, where rounding down would give -16.
    const struct {
        int clientWidth;
        int lefts[3];
    } cases[] = {{1000, {109, 405, 701}}, {500, {-15, 157, 329}}};
    for (const auto &c : cases) {
        const HauptAnordnung a = HauptAnordnen(masse(c.clientWidth));
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(a.Buttons[i].left(), c.lefts[i]) << c.clientWidth << " button " << i;
            EXPECT_EQ(a.Buttons[i].width(), 187);
        }
    }
    const HauptAnordnung a = HauptAnordnen(masse(1000));
    // The division's remainder, 439 - 4 * 109 = 3, falls to the last gap: 109 + 3 = 112.
    EXPECT_EQ(1000 - (a.Buttons[2].left() + 187), 112) << "gap after the last button";
}

TEST(HauptAnordnen, StacksTitleHintWordAndButtons)
{
    const HauptAnordnung a = HauptAnordnen(masse(1000));
    EXPECT_EQ(a.LblTitelTop, 20);
    // Top 46 is title top 20 + height 16 + gap 10; the height is 5 * 28.
    EXPECT_EQ(a.Memo1, QRect(10, 46, 980, 140)) << "below the title, 5 button heights high, 10 from each side";
    EXPECT_EQ(a.Edit1.top(), 196);
    EXPECT_EQ(a.LblWort, QPoint(10, 196 + 4)) << "centred beside the edit";
    EXPECT_EQ(a.Edit1.left(), 10 + 40 + 5);
    // QRect::right() is left + width - 1, hence the added 1.
    EXPECT_EQ(a.Edit1.right() + 1, 990) << "the word display ends where the hint area ends";
    EXPECT_EQ(a.Buttons[0].top(), 196 + 24 + 10);
    EXPECT_EQ(a.Buttons[0].height(), 28);
}

TEST(PanelBreiten, SplitsTheStatusBarTenTwelveAndTheRest)
{
    const struct {
        int width;
        std::array<int, 3> panels;
    } cases[] = {{1000, {100, 120, 780}}, {999, {99, 119, 781}}};
    for (const auto &c : cases)
        EXPECT_EQ(PanelBreiten(c.width), c.panels) << c.width;
}

TEST(HauptFenster, TakesTheWorkAreaWidthAndEightyPercentOfItsHeight)
{
    EXPECT_EQ(HauptFensterGroesse(QRect(0, 0, 1920, 1040)), QSize(1920, 832));
    // 80 percent of 1001 is 800.8, cut to 800.
    EXPECT_EQ(HauptFensterGroesse(QRect(0, 0, 1920, 1001)), QSize(1920, 800));
}

TEST(HauptFenster, IsCentredInTheWorkAreaOrAtItsCornerWhenMaximized)
{
    const QRect area(100, 50, 1920, 1040);
    EXPECT_EQ(HauptFensterPosition(area, QSize(1920, 832), false), QPoint(100, 50 + 104));
    EXPECT_EQ(HauptFensterPosition(area, QSize(1920, 832), true), QPoint(100, 50));
    // A window larger than the area overhangs it equally on both sides: 100 + (1920 - 2000) / 2 =
    // 60 and 50 + (1040 - 1100) / 2 = 20.
    EXPECT_EQ(HauptFensterPosition(area, QSize(2000, 1100), false), QPoint(60, 20)) << "not clamped";
}

TEST(TitelLinks, CentresAndOverhangsBothSidesWhenWider)
{
    EXPECT_EQ(TitelLinks(1000, 200), 400);
    // -61 / 2 truncates toward zero to -30; a right shift would give -31.
    EXPECT_EQ(TitelLinks(100, 161), -30);
}

TEST(DdAnordnen, IsSixHundredTwentyFiveWideInEveryFont)
{
    for (const int buttonHeight : {20, 28, 61}) {
        const DdAnordnung a = DdAnordnen(buttonHeight);
        EXPECT_EQ(a.Client.width(), 625);
        EXPECT_EQ(a.ListBox1, QRect(10, 10, 605, 10 * buttonHeight));
        // The width of 625 is five columns of 125, with the buttons in the second and fourth.
        EXPECT_EQ(a.Button1, QRect(125, 20 + 10 * buttonHeight, 125, buttonHeight));
        EXPECT_EQ(a.Button2, QRect(375, 20 + 10 * buttonHeight, 125, buttonHeight));
        EXPECT_EQ(a.Client.height(), 30 + 11 * buttonHeight);
    }
}

TEST(DialogPosition, CentresOnePixelUpAndLeftButNeverBelowZero)
{
    // (1280 - 640) / 2 - 1 = 319 and (1024 - 400) / 2 - 1 = 311. At equal sizes the result would
    // be -1, which is raised to 0.
    EXPECT_EQ(DialogPosition(QSize(1280, 1024), QSize(640, 400)), QPoint(319, 311));
    EXPECT_EQ(DialogPosition(QSize(1280, 1024), QSize(1280, 1024)), QPoint(0, 0));
    EXPECT_EQ(DialogPosition(QSize(800, 600), QSize(1000, 700)), QPoint(0, 0));
}

// Background dialog with margin 10 and button width W: client 2W + 30, list 2W + 10, buttons at 10 and W + 20.
TEST(HgAnordnen, PlacesListAndTwoEqualButtonsWithTheMarginAround)
{
    const int w = 110;
    const HgAnordnung a = HgAnordnen(28, w, 10, 17);
    // The list is 20 rows of 17 high; margins of 10 lie above it, between it and the buttons, and
    // below them.
    EXPECT_EQ(a.Client, QSize(2 * w + 30, 10 + 20 * 17 + 10 + 28 + 10));
    EXPECT_EQ(a.ListBox1, QRect(10, 10, 2 * w + 10, 20 * 17));
    EXPECT_EQ(a.Button1, QRect(10, 20 + 20 * 17, w, 28));
    EXPECT_EQ(a.Button2, QRect(w + 20, 20 + 20 * 17, w, 28));
}

TEST(LaengsteCaption, MeasuresWithoutAccessKeysAndKeepsTheEarlierOfEqualLength)
{
    EXPECT_EQ(LaengsteCaption({QStringLiteral("O&K"), QStringLiteral("&Abbrechen")}), QStringLiteral("Abbrechen"));
    // Both captions have four letters once the ampersand is gone, so the first one wins.
    EXPECT_EQ(LaengsteCaption({QStringLiteral("&Eins"), QStringLiteral("Zw&ei")}), QStringLiteral("Eins"));
}

TEST(RemoveAmpersands, TakesOutEveryAmpersand)
{
    EXPECT_EQ(RemoveAmpersands(QStringLiteral("O&K")), QStringLiteral("OK"));
    // A doubled ampersand vanishes too, although Qt captions use it to show a literal one.
    EXPECT_EQ(RemoveAmpersands(QStringLiteral("A&&B")), QStringLiteral("AB"));
    EXPECT_EQ(RemoveAmpersands(QStringLiteral("Abbrechen")), QStringLiteral("Abbrechen"));
    // QString's == treats null and empty as equal, so this accepts either.
    EXPECT_EQ(RemoveAmpersands(QString()), QString());
}

} // namespace
