// The start-up adjustment of the date format name tables.
#include "FormatSettings.h"

#include <gtest/gtest.h>

namespace {

using namespace Qt::Literals::StringLiterals;

// AdjustFormatSettings changes the three name tables in place, and each test fills tables by hand
// or from a QLocale, adjusts them and compares the entries. mitTabellen takes the days, then the
// short and then the long month names; the two month arrays share one type, so swapping them still
// compiles. A table passed as {} holds only null strings.
FormatSettings mitTabellen(std::array<QString, 7> tage, std::array<QString, 12> kurz, std::array<QString, 12> lang)
{
    return FormatSettings{std::move(tage), std::move(kurz), std::move(lang)};
}

TEST(AdjustFormatSettings, ShortDayNamesLoseOneFinalDot)
{
    // One dot at most goes: "Mo.." ends as "Mo." and "." as an empty string, which QString's ==
    // treats as equal to the null one expected.
    FormatSettings s = mitTabellen({u"So."_s, u"Mo.."_s, u"Di"_s, QString(), u"."_s, u"Fr"_s, u"Sa."_s}, {}, {});
    AdjustFormatSettings(s);
    const std::array<QString, 7> erwartet = {u"So"_s, u"Mo."_s, u"Di"_s, QString(), QString(), u"Fr"_s, u"Sa"_s};
    EXPECT_EQ(s.ShortDayNames, erwartet);
}

TEST(AdjustFormatSettings, JanAndMrzBecomeAustrianInAnyCase)
{
    // The whole name must match, whatever its place in the table: "Jan." with its dot and "Mar"
    // stay as they are.
    FormatSettings s = mitTabellen({}, {u"Jan"_s, u"jan"_s, u"JAN"_s, u"Mrz"_s, u"Mär"_s, u"Mar"_s, u"Jan."_s,
                                        u"mRz"_s, QString(), u"Okt"_s, u"Nov"_s, u"Dez"_s},
                                   {});
    AdjustFormatSettings(s);
    const std::array<QString, 12> erwartet = {u"Jän"_s, u"Jän"_s, u"Jän"_s, u"Mär"_s, u"Mär"_s, u"Mar"_s,
                                              u"Jan."_s, u"Mär"_s, QString(), u"Okt"_s, u"Nov"_s, u"Dez"_s};
    EXPECT_EQ(s.ShortMonthNames, erwartet);
}

TEST(AdjustFormatSettings, OnlyTheFirstJanuarBecomesJaenner)
{
    // "January" is no match and does not use up the single replacement, which goes to index 1.
    FormatSettings s = mitTabellen({}, {}, {u"January"_s, u"jAnUaR"_s, u"Januar"_s});
    AdjustFormatSettings(s);
    EXPECT_EQ(s.LongMonthNames[0], u"January"_s);
    EXPECT_EQ(s.LongMonthNames[1], u"Jänner"_s);
    EXPECT_EQ(s.LongMonthNames[2], u"Januar"_s);
}

// The tables come from the locale, Sunday and January first; English Jan turns Austrian too.
TEST(FormatSettingsFromLocale, FillsTheTablesSundayAndJanuaryFirst)
{
    FormatSettings s = FormatSettingsFromLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(s.ShortDayNames[0], u"Sun"_s);
    EXPECT_EQ(s.ShortDayNames[1], u"Mon"_s);
    EXPECT_EQ(s.ShortMonthNames[0], u"Jan"_s);
    EXPECT_EQ(s.LongMonthNames[11], u"December"_s);
    AdjustFormatSettings(s);
    EXPECT_EQ(s.ShortMonthNames[0], u"Jän"_s);
    EXPECT_EQ(s.LongMonthNames[0], u"January"_s);

    FormatSettings de = FormatSettingsFromLocale(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(de.LongMonthNames[0], u"Januar"_s);
    AdjustFormatSettings(de);
    EXPECT_EQ(de.LongMonthNames[0], u"Jänner"_s);
}

} // namespace
