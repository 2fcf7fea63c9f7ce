// How a form hands the player's font and background colour to its controls: by their class.
// Text controls (labels, edits, lists, the hint area, the status bar) take the background colour
// and the whole font, the text drawn in the font's colour (the window-text colour in black or
// white, whichever is more readable on the background); buttons take only its name, size and style; everything else is left alone.
#pragma once

#include "Schrift.h"

#include <QColor>
#include <QFont>

class QWidget;

QColor AlsQColor(TColor AColor);
QFont AlsQFont(const TSchrift &AFont);

// Which classes a form tests; the main window also tests its status bar and hint area.
enum class TKlassenRegel { Dialog, Hauptfenster };

// Walks the controls of AForm in creation order and treats each by the first class it matches.
void SchriftartZuweisen(QWidget *AForm, TKlassenRegel ARegel, const TSchrift &AFont, TColor AColor);
