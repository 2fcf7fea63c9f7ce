// Which key press types which character into the game's controls. The classic desktop turns a
// key press into a typed character before any control sees it: Tab, Shift+Tab and the editing
// keys type nothing, Alt belongs to the menu and the access keys, Ctrl with a letter types its
// control character. The rules then judge the characters; nothing else decides about keys.
#pragma once

#include <QChar>
#include <QStringView>
#include <qnamespace.h>

#include <optional>

namespace Tastatur {

// The character a key press types into an edit control, from Qt's key code, modifiers and text;
// none for a key that types nothing (Tab, Shift+Tab, Delete, Insert, function keys), for Alt
// with a key (AltGr, which arrives as Ctrl+Alt on Windows, still types its character), and for
// the edit control's own clipboard and undo commands (Ctrl+C, Ctrl+V, Ctrl+X, Ctrl+Z).
std::optional<QChar> GetipptesZeichen(int AKey, Qt::KeyboardModifiers AModifiers, QStringView AText);

// The access key that a caption marks with "&" ("&Wort:" gives W); none without one ("&&" is
// an ampersand).
std::optional<QChar> Zugriffstaste(QStringView ABeschriftung);

// Whether a typed character is the caption's access key, in either case. Controls that take
// no characters (buttons) offer them to the access keys first.
bool IstZugriffstaste(QChar AZeichen, QStringView ABeschriftung);

} // namespace Tastatur
