// Text on the 19 backgrounds: the window-text colour is drawn in black or white, whichever is
// more readable, and every background then reads at 4.5:1 or better; a chosen colour stays.
#include "Kontrast.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Kontrast, FollowsTheWcagFormula)
{
    EXPECT_DOUBLE_EQ(Kontrast(clSchwarz, clWeiss), 21.0);
    EXPECT_DOUBLE_EQ(Kontrast(clWeiss, clSchwarz), 21.0) << "the order of the colours does not count";
    EXPECT_DOUBLE_EQ(Kontrast(0x00808080, 0x00808080), 1.0);
    // Black text on the dark backgrounds, as measured on screen: 1.3, 1.9, 2.2 and 2.4 to 1.
    EXPECT_NEAR(Kontrast(clSchwarz, 0x00800000), 1.31, 0.01) << "Marineblau";
    EXPECT_NEAR(Kontrast(clSchwarz, 0x00000080), 1.92, 0.01) << "Braun";
    EXPECT_NEAR(Kontrast(clSchwarz, 0x00800080), 2.23, 0.01) << "Purpur";
    EXPECT_NEAR(Kontrast(clSchwarz, 0x00FF0000), 2.44, 0.01) << "Blau";
}

TEST(TextFarbe, WindowTextIsReadableOnEveryBackground)
{
    // Which of black and white each background takes, in the table's order.
    const bool weiss[HintergrundAnzahl] = {
        true,  false, false, true,  true,  false, true,  // Schwarz .. Blaugrün
        true,  false, false, false, false, false, false, // Grün .. Hellgrau
        false, true,  false, false, true,                // Rot .. Braun
    };
    for (int i = 0; i < HintergrundAnzahl; ++i) {
        const TColor hintergrund = HintergrundFarben[i];
        const TColor text = TextFarbe(clWindowText, hintergrund);
        EXPECT_EQ(text, weiss[i] ? clWeiss : clSchwarz) << HintergrundNamen[i];
        EXPECT_GE(Kontrast(text, hintergrund), 4.5) << HintergrundNamen[i];
    }
}

TEST(TextFarbe, KeepsAColourThePlayerChose)
{
    EXPECT_EQ(TextFarbe(0x000000FF, 0x00000000), 0x000000FFu) << "red on black stays red";
    EXPECT_EQ(TextFarbe(clSchwarz, clSchwarz), clSchwarz) << "even black on black";
    EXPECT_EQ(TextFarbe(clWeiss, clWeiss), clWeiss);
    EXPECT_EQ(TextFarbe(clWindowText, 0xFF00000F), clWindowText) << "no plain background to measure";
}

} // namespace
