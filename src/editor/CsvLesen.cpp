// Reading CSV tables.
#include "CsvLesen.h"

#include "Cp1252.h"

#include <QStringDecoder>

#include <algorithm>
#include <utility>

namespace {

// How many rows at the top of the file decide the separator.
constexpr int StichprobenZeilen = 10;

// Shared by csvLesen and csvEintraege, so that a table without text gets the same message from
// both.
QString keineZeile()
{
    return QStringLiteral("die Datei enthält keine Zeile mit Text");
}

bool zeilenEnde(QChar c)
{
    return c == u'\n' || c == u'\r';
}

bool leer(const QStringList &zeile)
{
    // Also true for a row without fields. A row such as ";;" counts as blank although it has three
    // fields.
    return std::all_of(zeile.begin(), zeile.end(), [](const QString &feld) { return feld.trimmed().isEmpty(); });
}

// The rows of `text` split at `trenner`, or the error that names the first row that cannot be read;
// with a limit, only up to that many rows that hold any text.
CsvErgebnis zerlegen(QStringView text, QChar trenner, qsizetype hoechstensVolle = -1)
{
    CsvErgebnis ergebnis;
    ergebnis.tabelle.trenner = trenner;
    QList<QStringList> &zeilen = ergebnis.tabelle.zeilen;
    const qsizetype n = text.size();
    qsizetype i = 0;
    qsizetype volle = 0;
    // The default limit of -1 is never reached, since volle starts at 0 and only grows, so the
    // whole text is read.
    while (i < n && volle != hoechstensVolle) {
        // Counts rows of the table, not lines of the text: a line break inside quotes does not
        // raise the number.
        const int nummer = int(zeilen.size()) + 1;
        QStringList zeile;
        // One field per round; the row ends at a line break or at the end of the text.
        for (;;) {
            QString feld;
            // Tested only where a field begins. In ab"c the quote is ordinary text, and so it is
            // after a leading space.
            if (i < n && text[i] == u'"') {
                ++i;
                for (;;) {
                    if (i >= n) {
                        ergebnis.fehler = QStringLiteral("Zeile %1: ein Feld beginnt mit einem Anführungszeichen, "
                                                         "das nie geschlossen wird")
                                              .arg(nummer);
                        return ergebnis;
                    }
                    if (text[i] == u'"') {
                        // The doubled quote must be looked for before the closing one: "a""b"
                        // yields a"b, where otherwise the field would end after the a.
                        if (i + 1 < n && text[i + 1] == u'"') {
                            feld += u'"';
                            i += 2;
                            continue;
                        }
                        ++i;
                        break;
                    }
                    feld += text[i++];
                }
                if (i < n && text[i] != trenner && !zeilenEnde(text[i])) {
                    ergebnis.fehler = QStringLiteral("Zeile %1: nach dem schließenden Anführungszeichen eines Feldes "
                                                     "steht noch Text (ein Anführungszeichen im Feld wird verdoppelt)")
                                          .arg(nummer);
                    // The rows read before this one stay in the result along with the error;
                    // eignung makes use of them.
                    return ergebnis;
                }
            } else {
                const qsizetype anfang = i;
                while (i < n && text[i] != trenner && !zeilenEnde(text[i]))
                    ++i;
                feld = text.sliced(anfang, i - anfang).toString();
            }
            zeile.append(feld);
            // A separator always opens another field, even at the end of the text: "a;" split at
            // ';' gives "a" and an empty field.
            if (i < n && text[i] == trenner) {
                ++i;
                continue;
            }
            break;
        }
        // Takes CR LF as one row end, and CR or LF alone as well. An empty line becomes a row with
        // one empty field, which keeps later row numbers right; a break at the very end of the
        // text adds no row.
        if (i < n && text[i] == u'\r')
            ++i;
        if (i < n && text[i] == u'\n')
            ++i;
        // Blank rows are kept in the table but don't use up the limit.
        if (!leer(zeile))
            ++volle;
        zeilen.append(zeile);
    }
    return ergebnis;
}

// How well a separator splits the first rows that hold text, read by the same rules as the whole
// file (up to a row that cannot be read): into the same number of fields each, and how many rows.
std::pair<bool, qsizetype> eignung(QStringView text, QChar trenner)
{
    QList<qsizetype> felder;
    for (const QStringList &zeile : zerlegen(text, trenner, StichprobenZeilen).tabelle.zeilen) {
        if (!leer(zeile))
            felder.append(zeile.size());
    }
    const qsizetype geteilt = std::count_if(felder.begin(), felder.end(), [](qsizetype n) { return n > 1; });
    const bool gleichmaessig = !felder.isEmpty() && felder.first() > 1 &&
                               std::all_of(felder.begin(), felder.end(), [&](qsizetype n) { return n == felder.first(); });
    // Pairs compare their first part first, so an even split beats any number of uneven ones, and
    // the count decides only between equals.
    return {gleichmaessig, geteilt};
}

QChar trennerFinden(QStringView text)
{
    // The strict comparison leaves a tie to the semicolon. For the rows "Hund;bellt, knurrt" and
    // "Katze;miaut" the semicolon gives (true, 2) and the comma (false, 1).
    return eignung(text, u',') > eignung(text, u';') ? u',' : u';';
}

} // namespace

CsvErgebnis csvLesen(QByteArrayView bytes)
{
    CsvTabelle::Kodierung kodierung = CsvTabelle::Kodierung::Utf8;
    // Cut off before decoding, so that the mark doesn't turn into three characters if the rest has
    // to be read as Windows-1252.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes = bytes.sliced(3);
    // Stateless makes a sequence cut short at the end an error instead of keeping it for a next
    // call.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (utf8.hasError()) {
        kodierung = CsvTabelle::Kodierung::Windows1252;
        text = Cp1252::decode(bytes);
    }

    CsvErgebnis ergebnis = zerlegen(text, trennerFinden(text));
    ergebnis.tabelle.kodierung = kodierung;
    const QList<QStringList> &zeilen = ergebnis.tabelle.zeilen;
    // An error that names a row must not be overwritten. A file without any rows also lands here,
    // as all_of is true for an empty list.
    if (ergebnis.ok() && std::all_of(zeilen.begin(), zeilen.end(), leer))
        ergebnis.fehler = keineZeile();
    return ergebnis;
}

QString kodierungsName(CsvTabelle::Kodierung kodierung)
{
    return kodierung == CsvTabelle::Kodierung::Utf8 ? QStringLiteral("UTF-8") : QStringLiteral("Windows-1252");
}

CsvEintraegeErgebnis csvEintraege(const CsvTabelle &tabelle, bool ersteZeileUeberschrift)
{
    CsvEintraegeErgebnis ergebnis;
    for (qsizetype i = ersteZeileUeberschrift ? 1 : 0; i < tabelle.zeilen.size(); ++i) {
        const QStringList &zeile = tabelle.zeilen[i];
        if (leer(zeile))
            continue;
        // Further columns are accepted as long as they are blank, such as those left by trailing
        // separators.
        for (qsizetype spalte = 2; spalte < zeile.size(); ++spalte) {
            if (!zeile[spalte].trimmed().isEmpty()) {
                ergebnis.fehler = QStringLiteral("Zeile %1: Spalte %2 enthält Text; eine Zeile hat nur das Wort und "
                                                 "den Hinweis")
                                      .arg(i + 1)
                                      .arg(spalte + 1);
                // A refused table hands over no entries, not even those before the faulty row.
                ergebnis.eintraege.clear();
                return ergebnis;
            }
        }
        // value() gives an empty string for a field the row doesn't have, so a row with just a
        // word gets an empty hint. An empty word is let through here too.
        ergebnis.eintraege.append({zeile.value(0).trimmed(), zeile.value(1).trimmed()});
    }
    if (ergebnis.eintraege.isEmpty())
        ergebnis.fehler = ersteZeileUeberschrift ? QStringLiteral("nach der Überschrift steht keine Zeile mit Text")
                                                 : keineZeile();
    return ergebnis;
}

bool siehtAusWieUeberschrift(const CsvTabelle &tabelle)
{
    if (tabelle.zeilen.isEmpty())
        return false;
    const QString erstes = tabelle.zeilen.first().value(0).trimmed();
    return erstes.compare(QStringLiteral("Wort"), Qt::CaseInsensitive) == 0 ||
           erstes.compare(QStringLiteral("Wörter"), Qt::CaseInsensitive) == 0;
}
