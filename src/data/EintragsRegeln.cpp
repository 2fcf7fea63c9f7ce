// Checking titles and entries of word lists.
#include "EintragsRegeln.h"

#include "AnsiUpperCase.h"
#include "DatCodec.h"
#include "Tastatur.h"

#include <QHash>
#include <QSet>

#include <algorithm>

namespace EintragsRegeln {
namespace {

// A character of a text: one UTF-16 unit, or the two of a surrogate pair.
struct Zeichen {
    qsizetype stelle;
    QStringView text;
    char32_t codePoint;
};

// Every character of a text, each distinct one once, that the test picks.
template <typename Test>
std::vector<Zeichen> Finden(QStringView AText, Test ATest)
{
    std::vector<Zeichen> gefunden;
    // Holds only the characters the test picked, so a repeated one is reported at its first place:
    // with a test for "X", "aXbX" gives one find with stelle 1.
    QSet<char32_t> schonDa;
    for (qsizetype i = 0; i < AText.size(); ++i) {
        // The bounds check comes before the read of the next unit. A high surrogate without its
        // low half stays a character of one unit.
        const bool paar = AText[i].isHighSurrogate() && i + 1 < AText.size() && AText[i + 1].isLowSurrogate();
        // stelle counts UTF-16 units, and text is a view into AText, so a find must not outlive
        // the text it was taken from.
        const Zeichen z{i, AText.sliced(i, paar ? 2 : 1),
                        paar ? QChar::surrogateToUcs4(AText[i], AText[i + 1]) : char32_t(AText[i].unicode())};
        if (paar)
            ++i;
        if (ATest(z) && !schonDa.contains(z.codePoint)) {
            schonDa.insert(z.codePoint);
            gefunden.push_back(z);
        }
    }
    return gefunden;
}

QString CodePoint(char32_t c)
{
    // Pads to at least four hex digits: a TAB gives "U+0009", while a character beyond U+FFFF
    // keeps its five or six.
    return QStringLiteral("U+%1").arg(uint(c), 4, 16, QLatin1Char('0')).toUpper();
}

bool IstTabOderZeilenumbruch(QChar c)
{
    return c == u'\t' || c == u'\n' || c == u'\r';
}

// The control characters of the field.
void ZeichenPruefen(QStringView AText, Feld AFeld, std::vector<Befund> &ABefunde)
{
    const QString vorne = AFeld == Feld::Titel ? QStringLiteral("der Titel enthält") : QStringLiteral("enthält");
    // Looking at the first unit is enough, since a surrogate is no control character. A CR LF pair
    // gives two findings, as its units are two distinct characters.
    for (const Zeichen &z : Finden(AText, [](const Zeichen &z) { return IstSteuerzeichen(z.text[0]); })) {
        const QChar c = z.text[0];
        // In a title a TAB or line break falls to the other branch and is an ordinary
        // Steuerzeichen.
        if (AFeld != Feld::Titel && IstTabOderZeilenumbruch(c)) {
            ABefunde.push_back({Art::TabOderZeilenumbruch, AFeld, z.stelle,
                                QStringLiteral("%1 das Steuerzeichen %2 (%3)")
                                    .arg(vorne, CodePoint(z.codePoint),
                                         c == u'\t' ? QStringLiteral("Tabulator") : QStringLiteral("Zeilenumbruch"))});
        } else {
            ABefunde.push_back({Art::Steuerzeichen, AFeld, z.stelle,
                                QStringLiteral("%1 das Steuerzeichen %2").arg(vorne, CodePoint(z.codePoint))});
        }
    }
}

// The characters of the field that the file cannot hold.
void SpeicherbarPruefen(QStringView AText, Feld AFeld, std::vector<Befund> &ABefunde)
{
    // A surrogate pair lies outside Windows-1252, so it fails without asking the codec, which is
    // asked about single units. Control characters are left out because ZeichenPruefen has
    // reported them already; without that test they could be named twice.
    const auto nichtSpeicherbar = [](const Zeichen &z) {
        return z.text.size() == 2 || (!IstSteuerzeichen(z.text[0]) && !DatCodec::canEncode(z.text[0]));
    };
    for (const Zeichen &z : Finden(AText, nichtSpeicherbar)) {
        QString text = QStringLiteral("das Zeichen \u201E%1\u201C (%2) lässt sich in einer Datendatei nicht speichern: ")
                           .arg(z.text, CodePoint(z.codePoint));
        // Tells the two reasons apart: a byte that would come back as a different character, or no
        // byte at all. A pair goes straight to the second.
        if (const std::optional<QChar> umlaut = z.text.size() == 1 ? DatCodec::readsBackAs(z.text[0]) : std::nullopt) {
            text += QStringLiteral("Lexomat liest sein Byte als \u201E%1\u201C, damit Listen aus DOS ihre Umlaute "
                                   "behalten")
                        .arg(*umlaut);
        } else {
            text += QStringLiteral("es gehört nicht zum Zeichensatz Windows-1252");
        }
        ABefunde.push_back({Art::NichtSpeicherbar, AFeld, z.stelle, text});
    }
}

} // namespace

bool IstSteuerzeichen(QChar AZeichen)
{
    // A code that reads back as an umlaut is not counted here, so that SpeicherbarPruefen names it
    // with the fitting reason. U+0081, read back as "ü", is such a case.
    return Tastatur::IstSteuerzeichen(AZeichen) && !DatCodec::readsBackAs(AZeichen);
}

std::vector<Befund> TitelPruefen(QStringView ATitel)
{
    std::vector<Befund> befunde;
    // A missing title does not end the checks: one holding just a TAB is reported both as
    // TitelFehlt and as Steuerzeichen.
    if (ATitel.trimmed().isEmpty())
        befunde.push_back({Art::TitelFehlt, Feld::Titel, -1, QStringLiteral("der Titel fehlt")});
    ZeichenPruefen(ATitel, Feld::Titel, befunde);
    SpeicherbarPruefen(ATitel, Feld::Titel, befunde);
    // Units stand for bytes here, as every character that can be saved takes one byte. 255 pass,
    // 256 are reported.
    if (ATitel.size() > MaxTitelBytes) {
        befunde.push_back({Art::ZuLang, Feld::Titel, -1,
                           QStringLiteral("der Titel ist %1 Bytes lang, erlaubt sind höchstens %2")
                               .arg(ATitel.size())
                               .arg(MaxTitelBytes)});
    }
    return befunde;
}

// A word of 5 and a hint of 10 characters leave 254 - 15 = 239; together 254 leave 0, which still
// fits, and 255 give -1.
int BytesFrei(QStringView AWort, QStringView AHinweis)
{
    // One byte a character: a character that takes two UTF-16 units cannot be saved anyway.
    return MaxEintragBytes - int(AWort.size() + AHinweis.size());
}

std::vector<Befund> EintragPruefen(QStringView AWort, QStringView AHinweis)
{
    std::vector<Befund> befunde;
    // Only a truly empty word is missing; unlike title and hint it is not trimmed first, so a word
    // of blanks gets past this test.
    if (AWort.isEmpty())
        befunde.push_back({Art::WortFehlt, Feld::Wort, -1, QStringLiteral("das Wort fehlt")});
    // The order of these calls is the order of the result, and ErsterFehler takes the first error
    // from it. Moving a check changes which message is given first.
    ZeichenPruefen(AWort, Feld::Wort, befunde);
    ZeichenPruefen(AHinweis, Feld::Hinweis, befunde);
    SpeicherbarPruefen(AWort, Feld::Wort, befunde);
    SpeicherbarPruefen(AHinweis, Feld::Hinweis, befunde);
    // With 200 characters in the word and 55 in the hint, BytesFrei gives -1 and the message says
    // 256 of at most 255, both counted with the separator.
    if (BytesFrei(AWort, AHinweis) < 0) {
        // The record holds the separator as well; its length is what a file's length byte counts.
        befunde.push_back({Art::ZuLang, Feld::Eintrag, -1,
                           QStringLiteral("der Eintrag ist %1 Bytes lang, erlaubt sind höchstens %2")
                               .arg(AWort.size() + 1 + AHinweis.size())
                               .arg(MaxEintragBytes + 1)});
    }

    // The game shows what is never a guess from the start, as it judges the upper-cased word.
    const QString gross = AnsiUpperCase(AWort);
    // Characters that were already reported as errors are left out, so that they don't get a
    // warning on top.
    const auto nieZuRaten = [](const Zeichen &z) {
        return z.text.size() == 1 && !IstSteuerzeichen(z.text[0]) && DatCodec::canEncode(z.text[0]) &&
               !Tastatur::Rateversuch(z.text[0]);
    };
    for (const Zeichen &z : Finden(gross, nieZuRaten)) {
        const QString zeichen = z.text == u" " ? QStringLiteral("das Leerzeichen")
                                               : QStringLiteral("\u201E%1\u201C").arg(z.text);
        // The position and the character named belong to the upper-cased word, not to AWort as it
        // was typed.
        befunde.push_back({Art::NieZuRaten, Feld::Wort, z.stelle,
                           QStringLiteral("%1 wird nie geraten: das Spiel zeigt es von Anfang an").arg(zeichen)});
    }
    if (AHinweis.trimmed().isEmpty())
        befunde.push_back({Art::HinweisFehlt, Feld::Hinweis, -1, QStringLiteral("der Hinweis fehlt")});
    return befunde;
}

std::vector<Doppelt> DoppelteWoerter(const QStringList &AWoerter)
{
    std::vector<Doppelt> doppelt;
    // Maps each upper-cased word to the index of its first entry and is never overwritten. "Hund",
    // "Katze", "HUND", "hund" therefore give the pairs (2, 0) and (3, 0), not (3, 2).
    QHash<QString, int> erstes;
    for (int i = 0; i < AWoerter.size(); ++i) {
        if (AWoerter[i].isEmpty())
            continue;
        const QString gross = AnsiUpperCase(AWoerter[i]);
        if (const auto frueher = erstes.constFind(gross); frueher == erstes.cend()) {
            erstes.insert(gross, i);
        } else {
            doppelt.push_back({i, *frueher, {Art::WortDoppelt, Feld::Wort, -1,
                                            QStringLiteral("\u201E%1\u201C steht zweimal in der Liste").arg(AWoerter[i])}});
        }
    }
    return doppelt;
}

std::optional<Befund> ErsterFehler(const std::vector<Befund> &ABefunde)
{
    // Warnings are passed over, so a result that holds nothing else gives nullopt. The finding is
    // copied out and doesn't depend on the vector afterwards.
    const auto fehler = std::find_if(ABefunde.begin(), ABefunde.end(), [](const Befund &b) { return b.IstFehler(); });
    return fehler == ABefunde.end() ? std::nullopt : std::optional<Befund>(*fehler);
}

} // namespace EintragsRegeln
