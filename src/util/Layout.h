// The arrangement formulas of the main window and the data file chooser, over measured sizes.
// All lengths are device pixels; divisions truncate toward zero.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <array>

namespace Layout {

// A text with every "&" taken out (access-key marks).
QString RemoveAmpersands(const QString &AText);

// What the main window's arrangement reads from its controls, measured in their fonts.
struct HauptMasse {
    int ClientWidth = 0;
    int LblTitelHeight = 0;
    int LblWortWidth = 0;
    int LblWortHeight = 0;
    int Edit1Height = 0;
    int ButtonHeight = 0; // GetControlHeight of a button
};

struct HauptAnordnung {
    int LblTitelTop = 0;
    QRect Memo1;
    QPoint LblWort;
    QRect Edit1;
    std::array<QRect, 3> Buttons; // BtnNeu, BtnWeiter, BtnAufgeben
};

inline constexpr int HauptButtonBreite = 187;

HauptAnordnung HauptAnordnen(const HauptMasse &AMasse);

// The status bar's panels: 10 %, 12 % and the rest of its width.
std::array<int, 3> PanelBreiten(int AStatusBarWidth);

// Left edge of the title label, centred in the client area (negative when it is wider).
int TitelLinks(int AClientWidth, int ATitelWidth);

// The main window's outer size: the work area's width and 80 % of its height.
QSize HauptFensterGroesse(const QRect &AWorkArea);

// The main window's place: centred in the work area, or its top-left corner when maximized.
QPoint HauptFensterPosition(const QRect &AWorkArea, const QSize &AOuterSize, bool AMaximized);

struct DdAnordnung {
    QRect ListBox1;
    QRect Button1;
    QRect Button2;
    QSize Client;
};

// The data file chooser: 625 wide in every font; only its height follows the button height.
DdAnordnung DdAnordnen(int AButtonHeight);

struct HgAnordnung {
    QRect ListBox1;
    QRect Button1;
    QRect Button2;
    QSize Client;
};

// The longest caption without its access-key marks; of equal lengths the earlier one.
QString LaengsteCaption(const QStringList &ACaptions);

// The background colour dialog: two buttons of AButtonWidth side by side under a list of
// twenty lines, ARand around and between everything.
HgAnordnung HgAnordnen(int AButtonHeight, int AButtonWidth, int ARand, int AListLineHeight);

// A dialog's place: centred on the screen, one pixel up and left, never above or left of 0.
QPoint DialogPosition(const QSize &AScreen, const QSize &AOuterSize);

} // namespace Layout
