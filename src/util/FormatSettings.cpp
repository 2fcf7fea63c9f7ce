// Filling and adjusting the date format name tables.
#include "FormatSettings.h"

#include "AnsiUpperCase.h"

// Fills the name tables from a locale and then changes single entries in place. Adjusting works on
// what the tables already hold, so they must be filled first; a name that matches no rule stays as
// it is.
FormatSettings FormatSettingsFromLocale(const QLocale &ALocale)
{
    FormatSettings settings;
    // QLocale counts days from Monday (1) to Sunday (7); the table starts with Sunday.
    for (int i = 0; i < 7; ++i)
        settings.ShortDayNames[i] = ALocale.dayName(i == 0 ? 7 : i, QLocale::ShortFormat);
    for (int i = 0; i < 12; ++i) {
        // QLocale numbers months from 1, so index 0 asks for month 1.
        settings.ShortMonthNames[i] = ALocale.monthName(i + 1, QLocale::ShortFormat);
        settings.LongMonthNames[i] = ALocale.monthName(i + 1, QLocale::LongFormat);
    }
    return settings;
}

void AdjustFormatSettings(FormatSettings &ASettings)
{
    for (QString &name : ASettings.ShortDayNames) {
        if (name.endsWith(u'.'))
            name.chop(1);
    }
    for (QString &name : ASettings.ShortMonthNames) {
        const QString gross = AnsiUpperCase(name);
        // The whole name must match, in any letter case: "jan" and "Jan" both become "Jän".
        if (gross == u"JAN")
            name = QStringLiteral("Jän");
        else if (gross == u"MRZ")
            name = QStringLiteral("Mär");
    }
    for (QString &name : ASettings.LongMonthNames) {
        if (AnsiUpperCase(name) == u"JANUAR") {
            name = QStringLiteral("Jänner");
            break;
        }
    }
}
