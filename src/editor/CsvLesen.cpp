// Reading CSV tables.
#include "CsvLesen.h"

#include "Cp1252.h"

#include <QStringDecoder>

#include <algorithm>
#include <utility>

namespace {

// How many rows at the top of the file decide the separator.
constexpr int StichprobenZeilen = 10;

QString alsWindows1252(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        text[i] = (b >= 0x80 && b < 0xA0) ? QChar(Cp1252::High[b - 0x80]) : QChar(b);
    }
    return text;
}

bool zeilenEnde(QChar c)
{
    return c == u'\n' || c == u'\r';
}

// The rows of `text` split at `trenner`, or the error that names the first row that cannot be read.
CsvErgebnis zerlegen(QStringView text, QChar trenner)
{
    CsvErgebnis ergebnis;
    ergebnis.tabelle.trenner = trenner;
    QList<QStringList> &zeilen = ergebnis.tabelle.zeilen;
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        const int nummer = int(zeilen.size()) + 1;
        QStringList zeile;
        // One field per round; the row ends at a line break or at the end of the text.
        for (;;) {
            QString feld;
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
                    return ergebnis;
                }
            } else {
                const qsizetype anfang = i;
                while (i < n && text[i] != trenner && !zeilenEnde(text[i]))
                    ++i;
                feld = text.sliced(anfang, i - anfang).toString();
            }
            zeile.append(feld);
            if (i < n && text[i] == trenner) {
                ++i;
                continue;
            }
            break;
        }
        if (i < n && text[i] == u'\r')
            ++i;
        if (i < n && text[i] == u'\n')
            ++i;
        zeilen.append(zeile);
    }
    return ergebnis;
}

bool leer(const QStringList &zeile)
{
    return std::all_of(zeile.begin(), zeile.end(), [](const QString &feld) { return feld.trimmed().isEmpty(); });
}

// How often each separator stands outside quotes in each of the first rows that hold any.
struct Zaehlung {
    QList<int> semikolons;
    QList<int> kommas;
};

Zaehlung trennerZaehlen(QStringView text)
{
    Zaehlung z;
    bool inAnfuehrung = false;
    int semikolons = 0;
    int kommas = 0;
    bool inhalt = false;
    for (qsizetype i = 0; i <= text.size() && z.semikolons.size() < StichprobenZeilen; ++i) {
        const QChar c = i < text.size() ? text[i] : QChar(u'\n');
        if (c == u'"')
            inAnfuehrung = !inAnfuehrung;
        else if (!inAnfuehrung && c == u';')
            ++semikolons;
        else if (!inAnfuehrung && c == u',')
            ++kommas;
        else if (!inAnfuehrung && zeilenEnde(c)) {
            if (inhalt) {
                z.semikolons.append(semikolons);
                z.kommas.append(kommas);
            }
            semikolons = kommas = 0;
            inhalt = false;
            continue;
        }
        inhalt = inhalt || !c.isSpace();
    }
    return z;
}

// How well a separator splits the rows: in all of them the same number of times, and in how many.
std::pair<bool, qsizetype> eignung(const QList<int> &anzahlen)
{
    const qsizetype geteilt = std::count_if(anzahlen.begin(), anzahlen.end(), [](int n) { return n > 0; });
    const bool gleichmaessig =
        !anzahlen.isEmpty() && anzahlen.first() > 0 && std::all_of(anzahlen.begin(), anzahlen.end(), [&](int n) {
            return n == anzahlen.first();
        });
    return {gleichmaessig, geteilt};
}

QChar trennerFinden(QStringView text)
{
    const Zaehlung z = trennerZaehlen(text);
    return eignung(z.kommas) > eignung(z.semikolons) ? u',' : u';';
}

} // namespace

CsvErgebnis csvLesen(QByteArrayView bytes)
{
    CsvTabelle::Kodierung kodierung = CsvTabelle::Kodierung::Utf8;
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes = bytes.sliced(3);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (utf8.hasError()) {
        kodierung = CsvTabelle::Kodierung::Windows1252;
        text = alsWindows1252(bytes);
    }

    CsvErgebnis ergebnis = zerlegen(text, trennerFinden(text));
    ergebnis.tabelle.kodierung = kodierung;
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
        for (qsizetype spalte = 2; spalte < zeile.size(); ++spalte) {
            if (!zeile[spalte].trimmed().isEmpty()) {
                ergebnis.fehler = QStringLiteral("Zeile %1: Spalte %2 enthält Text; eine Zeile hat nur das Wort und "
                                                 "den Hinweis")
                                      .arg(i + 1)
                                      .arg(spalte + 1);
                ergebnis.eintraege.clear();
                return ergebnis;
            }
        }
        ergebnis.eintraege.append({zeile.value(0).trimmed(), zeile.value(1).trimmed()});
    }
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
