// TSchrift: the player's font as the settings keep it: face name, size, colour, character set
// (kept and saved; it has no effect on drawing here) and style.
#pragma once

#include "Farbtabelle.h"

#include <QString>

#include <cstdint>

// Style bits as the settings store them: italic 1, bold 2, underline 4, strike-out 8.
enum TSchriftStil : int {
    fsItalic = 1,
    fsBold = 2,
    fsUnderline = 4,
    fsStrikeOut = 8,
};

struct TSchrift {
    QString Name = QStringLiteral("Courier New");
    int Size = 0;         // points; 0 while PixelHeight gives the size
    int PixelHeight = 19; // character height in pixels, the starting value's measure
    TColor Color = clWindowText;
    std::uint8_t CharSet = 0;
    int Style = 0; // TSchriftStil bits

    // The size in points, also for a font given by its pixel height (at 96 pixels per inch).
    int SizeInPoints() const { return Size > 0 ? Size : (PixelHeight * 72 + 48) / 96; }
    void SetSize(int APoints)
    {
        Size = APoints;
        PixelHeight = 0;
    }

    bool operator==(const TSchrift &) const = default;
};
