// From key presses to typed characters.
#include "Tastatur.h"

namespace Tastatur {
namespace {

// Keys with which the classic system types nothing, whatever text Qt attaches to them (X11
// gives Tab "\t" and Delete U+007F).
bool TipptNichts(int AKey)
{
    switch (AKey) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete:
    case Qt::Key_Insert:
        return true;
    default:
        return false;
    }
}

// The control characters of Ctrl+C, Ctrl+V, Ctrl+X and Ctrl+Z: an edit control takes them as
// copy, paste, cut and undo, not as text.
bool IstBearbeitungsBefehl(QChar AZeichen)
{
    switch (AZeichen.unicode()) {
    case 0x03:
    case 0x16:
    case 0x18:
    case 0x1A:
        return true;
    default:
        return false;
    }
}

bool IstSteuerzeichen(QChar AZeichen)
{
    return AZeichen.unicode() < 0x20 || AZeichen.unicode() == 0x7F;
}

} // namespace

std::optional<QChar> GetipptesZeichen(int AKey, Qt::KeyboardModifiers AModifiers, QStringView AText)
{
    // Key presses without a text (function keys, Shift+Insert, ...) type nothing, and a text of
    // several units (a character beyond 16 bits) can be no letter of an 8-bit word list.
    if (AText.size() != 1 || TipptNichts(AKey))
        return std::nullopt;
    const QChar zeichen = AText.front();
    if (zeichen.unicode() == 0x7F) // Ctrl+Backspace on Windows: a "delete" that shows nothing
        return std::nullopt;
    if (AModifiers & Qt::AltModifier) {
        const bool altGr = (AModifiers & Qt::ControlModifier) && !IstSteuerzeichen(zeichen);
        return altGr ? std::optional<QChar>(zeichen) : std::nullopt;
    }
    if ((AModifiers & Qt::ControlModifier) && IstBearbeitungsBefehl(zeichen))
        return std::nullopt;
    return zeichen;
}

std::optional<QChar> Zugriffstaste(QStringView ABeschriftung)
{
    for (qsizetype i = 0; i + 1 < ABeschriftung.size(); ++i) {
        if (ABeschriftung[i] != u'&')
            continue;
        if (ABeschriftung[i + 1] != u'&')
            return ABeschriftung[i + 1];
        ++i; // "&&" is an ampersand
    }
    return std::nullopt;
}

bool IstZugriffstaste(QChar AZeichen, QStringView ABeschriftung)
{
    const std::optional<QChar> taste = Zugriffstaste(ABeschriftung);
    return taste && taste->toUpper() == AZeichen.toUpper();
}

} // namespace Tastatur
