// The list editor's CSV reader: whatever the bytes hold, reading neither crashes nor trips a
// sanitizer; a refusal names a row the file has, or that no row holds text; a table it reads,
// written out again with every field quoted, reads back as the same rows; its entries come from
// its rows, and a table read has entries unless a row is refused or there are only headings.
#include "CsvLesen.h"
#include "FuzzCheck.h"

#include <QRegularExpression>

#include <cstddef>
#include <cstdint>

namespace {

QByteArray quotiert(const CsvTabelle &tabelle)
{
    QString text;
    for (const QStringList &zeile : tabelle.zeilen) {
        QStringList felder;
        for (QString feld : zeile)
            felder.append(u'"' + feld.replace(u'"', QStringLiteral("\"\"")) + u'"');
        text += felder.join(tabelle.trenner) + QStringLiteral("\r\n");
    }
    return text.toUtf8();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArrayView bytes(data, static_cast<qsizetype>(size));
    const qsizetype zeilenEnden = bytes.count('\n') + bytes.count('\r');
    const CsvErgebnis ergebnis = csvLesen(bytes);
    const QString keineZeile = QStringLiteral("die Datei enthält keine Zeile mit Text");
    if (!ergebnis.ok()) {
        if (ergebnis.fehler == keineZeile)
            return 0;
        static const QRegularExpression zeile(QStringLiteral("^Zeile ([0-9]+): "));
        const QRegularExpressionMatch treffer = zeile.match(ergebnis.fehler);
        FUZZ_REQUIRE(treffer.hasMatch());
        const qsizetype nummer = treffer.captured(1).toLongLong();
        FUZZ_REQUIRE(nummer >= 1 && nummer <= zeilenEnden + 1);
        return 0;
    }
    const CsvTabelle &tabelle = ergebnis.tabelle;
    FUZZ_REQUIRE(tabelle.trenner == u';' || tabelle.trenner == u',');
    FUZZ_REQUIRE(tabelle.zeilen.size() <= zeilenEnden + 1);
    for (const QStringList &zeile : tabelle.zeilen)
        FUZZ_REQUIRE(!zeile.isEmpty());

    const CsvErgebnis wieder = csvLesen(quotiert(tabelle));
    FUZZ_REQUIRE(wieder.ok());
    FUZZ_REQUIRE(wieder.tabelle.zeilen == tabelle.zeilen);

    for (const bool ueberschrift : {false, true}) {
        const CsvEintraegeErgebnis eintraege = csvEintraege(tabelle, ueberschrift);
        FUZZ_REQUIRE(eintraege.ok() || eintraege.fehler.startsWith(QStringLiteral("Zeile ")) ||
                     (ueberschrift && eintraege.fehler.startsWith(QStringLiteral("nach der Überschrift"))));
        FUZZ_REQUIRE(eintraege.ok() == !eintraege.eintraege.isEmpty());
        FUZZ_REQUIRE(eintraege.eintraege.size() <= tabelle.zeilen.size());
        for (const ListenEintrag &eintrag : eintraege.eintraege) {
            FUZZ_REQUIRE(eintrag.wort == eintrag.wort.trimmed());
            FUZZ_REQUIRE(eintrag.hinweis == eintrag.hinweis.trimmed());
        }
    }
    return 0;
}
