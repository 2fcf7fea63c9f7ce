// Font metrics for the arrangement formulas.
#include "Messen.h"

#include "Cp1252.h"
#include "Layout.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QLineEdit>
#include <QStatusBar>

// Turns fonts and captions into pixel sizes through QFontMetrics, keeping no state between calls.
// Control heights build on the line height, and button widths on the text width with its trailing
// blank.
int LineHeight(const QFont &AFont)
{
    return QFontMetrics(AFont).height();
}

int GetControlHeight(const QFont &AFont, const QWidget *AControl)
{
    const int h = LineHeight(AFont);
    if (qobject_cast<const QLineEdit *>(AControl))
        return h + 8;
    if (qobject_cast<const QAbstractButton *>(AControl))
        return h + 12;
    if (qobject_cast<const QStatusBar *>(AControl))
        return h + 6;
    // Any other kind of control, or a null pointer, gets the bare line height.
    return h;
}

int BreitestesZeichen(const QFont &AFont)
{
    const QFontMetrics metrics(AFont);
    int breite = 0;
    const auto messen = [&](char16_t AZeichen) { breite = std::max(breite, metrics.horizontalAdvance(QChar(AZeichen))); };
    for (char16_t c = 0x20; c < 0x7F; ++c)
        messen(c);
    // This table adds the characters whose code points lie outside the two plain ranges measured
    // before and after it.
    for (const char16_t c : Cp1252::High) {
        if (c >= 0xA0)
            messen(c); // the undefined bytes stand for control characters
    }
    for (char16_t c = 0xA0; c <= 0xFF; ++c)
        messen(c);
    return breite;
}

int GetTextWidth(const QFont &AFont, const QString &AText)
{
    return QFontMetrics(AFont).horizontalAdvance(AText + u' ');
}

QSize LabelGroesse(const QFont &AFont, const QString &ACaption)
{
    const QFontMetrics metrics(AFont);
    return {metrics.horizontalAdvance(Layout::RemoveAmpersands(ACaption)), metrics.height()};
}

int SchalterTextBreite(const QFont &AFont, const QStringList &ACaptions)
{
    int breite = 0;
    // "&Neu" is measured as "NeuMM ", the last blank coming from GetTextWidth. An empty list gives
    // 0.
    for (const QString &caption : ACaptions)
        breite = std::max(breite, GetTextWidth(AFont, Layout::RemoveAmpersands(caption) + QStringLiteral("MM")));
    return breite;
}
