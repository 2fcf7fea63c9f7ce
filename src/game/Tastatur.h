// Which key press types which character into the game's controls, and which typed character is a
// guess. The classic desktop turns a key press into a typed character before any control sees it:
// Tab, Shift+Tab and the editing keys type nothing, Alt belongs to the menu and the access keys,
// Ctrl with a letter types its control character. An input method (a dead key and a letter) types
// the character it composes. The rules then judge the guesses; nothing else decides about keys.
#pragma once

#include <QChar>
#include <QStringView>
#include <qnamespace.h>

#include <optional>

namespace Tastatur {

// The character a key press types into an edit control, from Qt's key code, modifiers and text;
// none for a key that types nothing (Tab, Shift+Tab, Delete, Insert, function keys, a dead key on
// its own), for Alt with a key (AltGr, which arrives as Ctrl+Alt on Windows, still types its
// character), and for the auto-repeat of a held key (WiederholtS): only a new press types again.
std::optional<QChar> GetipptesZeichen(int AKey, Qt::KeyboardModifiers AModifiers, QStringView AText, bool WiederholtS);

// Tells the auto-repeat of a held key from a new press. Qt marks a repeat only now and then on X11,
// where the server sends each one as a release and a press with the same time stamp; a key of
// the keyboard has a scan code (synthetic key events have none).
class TWiederholung {
public:
    // Takes a press (GedruecktS) or release of the key with the scan code at the time stamp (ms),
    // with Qt's own mark; true for a press that is the auto-repeat of a held key.
    bool Wiederholt(bool GedruecktS, quint32 AScanCode, quint64 AZeit, bool AutoRepeatS);

private:
    quint32 FLosgelassenCode = 0; // the key released last, none (0) after a press
    quint64 FLosgelassenZeit = 0;
};

// A control character: U+0000 to U+001F and U+007F to U+009F. It types nothing visible, is never a
// guess, and a word list holds none.
bool IstSteuerzeichen(QChar AZeichen);

// The guess a typed character makes, upper-cased as the word is; none for a character that is
// never a guess: a control character, whatever key made it (Ctrl+S, Enter, Escape, Backspace),
// space and the hyphen, and half of a character beyond 16 bits. The capital sharp s, which Caps
// Lock gives the ß key, is the ß of the word lists. A word shows its characters that are never a
// guess from the start.
std::optional<QChar> Rateversuch(QChar AZeichen);

// The access key that a caption marks with "&" ("&Wort:" gives W); none without one ("&&" is
// an ampersand).
std::optional<QChar> Zugriffstaste(QStringView ABeschriftung);

// Whether a typed character is the caption's access key, in either case. Controls that take
// no characters (buttons) offer them to the access keys first.
bool IstZugriffstaste(QChar AZeichen, QStringView ABeschriftung);

} // namespace Tastatur
