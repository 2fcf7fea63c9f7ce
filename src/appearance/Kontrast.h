// How readable text is on a background, by the WCAG contrast ratio, and the text colour the
// window-text colour stands for on a background of the colour table.
#pragma once

#include "Farbtabelle.h"

// The relative luminance of a plain colour 0x00BBGGRR (0 black .. 1 white).
double RelativeLuminanz(TColor AColor);

// (lighter + 0.05) / (darker + 0.05) of two plain colours: 1 for equal colours, 21 for black on white.
double Kontrast(TColor AColor1, TColor AColor2);

inline constexpr TColor clSchwarz = 0x00000000;
inline constexpr TColor clWeiss = 0x00FFFFFF;

// The colour text is drawn in on the background AHintergrund. A colour the player chose is
// kept as it is; the window-text colour becomes black or white, whichever stands out more.
TColor TextFarbe(TColor AFontColor, TColor AHintergrund);
