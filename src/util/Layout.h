// The arrangement formulas of the main window and the two dialogs, over measured sizes.
// All lengths are device pixels; divisions truncate toward zero. The fixed widths (buttons 187 and
// 125, panels 10 % and 12 %) and the list heights were made for the design font: every button and
// panel is at least that wide and as wide as its text needs, and no form outgrows the work area.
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
    int ClientHeight = 0; // between menu bar and status bar
    int LblTitelHeight = 0;
    int LblWortWidth = 0;
    int LblWortHeight = 0;
    int Edit1Height = 0;
    int ButtonHeight = 0;    // GetControlHeight of a button
    int ButtonTextWidth = 0; // what the widest caption needs
    // The hint area: the widest character a list may hold in its font, one line of its text, and
    // its frame with the text's margin on each side.
    int HinweisZeichenBreite = 0;
    int HinweisZeilenHoehe = 0;
    int HinweisRand = 0;
};

struct HauptAnordnung {
    int LblTitelTop = 0;
    QRect Memo1;
    QPoint LblWort;
    QRect Edit1;
    std::array<QRect, 3> Buttons; // BtnNeu, BtnWeiter, BtnAufgeben
    // Everything fits into the client area, the longest hint whole in the hint area.
    bool Passt = true;
};

inline constexpr int HauptButtonBreite = 187;

// The longest hint a list may hold, in characters: a whole entry of 254 bytes without a word.
inline constexpr int LaengsterHinweis = 254;

// The lines AZeichen characters of AZeichenBreite take in ATextBreite, broken anywhere: as many
// as the longest hint can take, whatever its characters, when AZeichenBreite is the widest.
int UmbruchZeilen(int AZeichen, int ATextBreite, int AZeichenBreite);

// The height in which the hint area shows the longest hint and, below it, the word's length.
int HinweisHoehe(const HauptMasse &AMasse);

// The buttons stand in one row with equal gaps while they fit, else in two or three rows; the hint
// area is five button heights high, or as high as the client area leaves it, but never lower than
// the longest hint needs.
HauptAnordnung HauptAnordnen(const HauptMasse &AMasse);

// The status bar's panels: 10 %, 12 % and the rest of its width, the first two at least as wide as
// their texts need (ANeeds), and never beyond the bar.
std::array<int, 3> PanelBreiten(int AStatusBarWidth, const std::array<int, 2> &ANeeds = {});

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

// The data file chooser: 625 wide in the design font, buttons 125 wide at 125 and 375. A wider
// caption widens the buttons and the form (5 button widths); within AMaxClient the gaps shrink
// to equal ones and the list gives up lines.
DdAnordnung DdAnordnen(int AButtonHeight, int AButtonTextWidth, QSize AMaxClient);

struct HgAnordnung {
    QRect ListBox1;
    QRect Button1;
    QRect Button2;
    QSize Client;
};

// The longest caption without its access-key marks; of equal lengths the earlier one.
QString LaengsteCaption(const QStringList &ACaptions);

// The height of the background colour list: twenty lines of its font, or what its ARows rows of
// ARowHeight take inside its frame when that is more.
int HgListenHoehe(int ALineHeight, int ARows, int ARowHeight, int AFrameWidth);

// The background colour dialog: two buttons of AButtonWidth side by side under a list of
// AListHeight, ARand around and between everything; within AMaxClient the list scrolls.
HgAnordnung HgAnordnen(int AButtonHeight, int AButtonWidth, int ARand, int AListHeight,
                       QSize AMaxClient);

// A dialog's place: centred on the screen, one pixel up and left, never above or left of 0.
QPoint DialogPosition(const QSize &AScreen, const QSize &AOuterSize);

} // namespace Layout
