// Measuring helpers shared by the forms: control heights and text widths in a given font.
#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

class QWidget;

// The line height of a font: what an auto-sizing label takes for the caption "M".
int LineHeight(const QFont &AFont);

// Height for a control of AControl's kind in AFont: the line height, plus 8 for an edit,
// 12 for a button, 6 for a status bar.
int GetControlHeight(const QFont &AFont, const QWidget *AControl);

// The advance of the widest character a word list may hold (Windows-1252) in AFont.
int BreitestesZeichen(const QFont &AFont);

// Width of the text followed by one blank in AFont.
int GetTextWidth(const QFont &AFont, const QString &AText);

// The size an auto-sizing label with an access key takes for its caption ("&" marks not drawn).
QSize LabelGroesse(const QFont &AFont, const QString &ACaption);

// The width a button needs for the widest of ACaptions: the caption without its access-key marks,
// with "MM" of room for the button's frame, as the background dialog measures its buttons.
int SchalterTextBreite(const QFont &AFont, const QStringList &ACaptions);
