// Font metrics for the arrangement formulas.
#include "Messen.h"

#include "Layout.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QLineEdit>
#include <QStatusBar>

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
    return h;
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
    for (const QString &caption : ACaptions)
        breite = std::max(breite, GetTextWidth(AFont, Layout::RemoveAmpersands(caption) + QStringLiteral("MM")));
    return breite;
}
