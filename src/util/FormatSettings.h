// The date format name tables that the program adjusts at start-up to Austrian usage.
#pragma once

#include <QLocale>
#include <QString>

#include <array>

struct FormatSettings {
    std::array<QString, 7> ShortDayNames;    // Sunday first
    std::array<QString, 12> ShortMonthNames; // January first
    std::array<QString, 12> LongMonthNames;  // January first
};

// The name tables of a locale.
FormatSettings FormatSettingsFromLocale(const QLocale &ALocale);

// Short day names lose one final dot; the short months Jan and Mrz become "Jän" and "Mär";
// the first long month Januar becomes "Jänner". Letter case does not matter in the comparisons.
void AdjustFormatSettings(FormatSettings &ASettings);
