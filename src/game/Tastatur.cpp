// From key presses to typed characters, and from typed characters to guesses.
#include "Tastatur.h"

#include "AnsiUpperCase.h"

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

constexpr QChar GrossesEszett = u'\u1E9E';

} // namespace

bool IstSteuerzeichen(QChar AZeichen)
{
    return AZeichen.category() == QChar::Other_Control;
}

std::optional<QChar> GetipptesZeichen(int AKey, Qt::KeyboardModifiers AModifiers, QStringView AText, bool WiederholtS)
{
    // Key presses without a text (function keys, Shift+Insert, a dead key, ...) type nothing, and
    // a text of several units (a character beyond 16 bits) can be no letter of an 8-bit word list.
    if (WiederholtS || AText.size() != 1 || TipptNichts(AKey))
        return std::nullopt;
    const QChar zeichen = AText.front();
    if (AModifiers & Qt::AltModifier) {
        const bool altGr = (AModifiers & Qt::ControlModifier) && !IstSteuerzeichen(zeichen);
        return altGr ? std::optional<QChar>(zeichen) : std::nullopt;
    }
    return zeichen;
}

bool TWiederholung::Wiederholt(bool GedruecktS, quint32 AScanCode, quint64 AZeit, bool AutoRepeatS)
{
    if (!GedruecktS) {
        FLosgelassenCode = AScanCode;
        FLosgelassenZeit = AZeit;
        return AutoRepeatS;
    }
    const bool gehalten = AScanCode != 0 && AScanCode == FLosgelassenCode && AZeit == FLosgelassenZeit;
    FLosgelassenCode = 0;
    return AutoRepeatS || gehalten;
}

std::optional<QChar> Rateversuch(QChar AZeichen)
{
    if (IstSteuerzeichen(AZeichen) || AZeichen.isSurrogate() || AZeichen == u' ' || AZeichen == u'-')
        return std::nullopt;
    if (AZeichen == GrossesEszett)
        return QChar(u'ß');
    return AnsiUpperCase(QStringView(&AZeichen, 1)).front();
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
