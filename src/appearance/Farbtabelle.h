// The 19 background colours the player can choose for the text areas, and the colour values
// the settings keep: TColor, 0x00BBGGRR for a plain colour, 0xFF0000nn for a system colour.
#pragma once

#include <array>
#include <cstdint>

using TColor = std::uint32_t;

inline constexpr TColor clWindowText = 0xFF000008;

inline constexpr int HintergrundAnzahl = 19;

// Shown in the dialog's list in this order; "Grau" and "Dunkelgrau", "Hellgrau" and "Silber"
// share their colour.
inline constexpr std::array<const char *, HintergrundAnzahl> HintergrundNamen = {
    "Schwarz", "Weiß",     "Gelb",     "Blau",     "Marineblau", "Himmelblau", "Blaugrün",
    "Grün",    "Minzgrün", "Gelbgrün", "Olivgrün", "Grau",       "Dunkelgrau", "Hellgrau",
    "Rot",     "Purpur",   "Lila",     "Silber",   "Braun",
};

inline constexpr std::array<TColor, HintergrundAnzahl> HintergrundFarben = {
    0x00000000, 0x00FFFFFF, 0x0000FFFF, 0x00FF0000, 0x00800000, 0x00F0CAA6, 0x00808000,
    0x00008000, 0x00C0DCC0, 0x0000FF00, 0x00008080, 0x00808080, 0x00808080, 0x00C0C0C0,
    0x000000FF, 0x00800080, 0x00FF00FF, 0x00C0C0C0, 0x00000080,
};

// A background number outside 0..18 selects entry 0.
constexpr int HintergrundNrGueltig(int ANr)
{
    return ANr < 0 || ANr >= HintergrundAnzahl ? 0 : ANr;
}
