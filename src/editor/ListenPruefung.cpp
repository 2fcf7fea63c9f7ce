// The entry rules applied to the edited list.
#include "ListenPruefung.h"

#include "EintragsRegeln.h"

#include <algorithm>

namespace {

// The rule's text as a sentence of its own at the row, with the field it is about.
QString meldung(const EintragsRegeln::Befund &befund)
{
    QString text = befund.text;
    // The capital is for a text that stands alone; behind a "Wort: " or "Hinweis: " prefix the
    // rule's own spelling is used.
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    switch (befund.feld) {
    case EintragsRegeln::Feld::Wort:
        return befund.art == EintragsRegeln::Art::WortFehlt ? text : QStringLiteral("Wort: ") + befund.text;
    case EintragsRegeln::Feld::Hinweis:
        return befund.art == EintragsRegeln::Art::HinweisFehlt ? text : QStringLiteral("Hinweis: ") + befund.text;
    // No prefix here: ersterFehler puts "Titel: " before a title's problem itself.
    case EintragsRegeln::Feld::Titel:
    case EintragsRegeln::Feld::Eintrag:
        break;
    }
    return text;
}

void zaehlen(ListenPruefung &pruefung, const QList<ListenProblem> &probleme)
{
    for (const ListenProblem &problem : probleme)
        ++(problem.fehler ? pruefung.fehler : pruefung.warnungen);
}

} // namespace

QString ListenPruefung::ersterFehler() const
{
    for (const ListenProblem &problem : titel) {
        if (problem.fehler)
            return QStringLiteral("Titel: ") + problem.meldung;
    }
    for (qsizetype zeile = 0; zeile < zeilen.size(); ++zeile) {
        for (const ListenProblem &problem : zeilen[zeile]) {
            // Rows count from 0 here but from 1 in the table's header, so index 2 reads "Zeile 3".
            // The message goes in last, so a % in it is not taken for a placeholder.
            if (problem.fehler)
                return QStringLiteral("Zeile %1: %2").arg(zeile + 1).arg(problem.meldung);
        }
    }
    return {};
}

ListenPruefung listePruefen(const QString &titel, const ListenEintraege &eintraege)
{
    ListenPruefung pruefung;
    for (const EintragsRegeln::Befund &befund : EintragsRegeln::TitelPruefen(titel))
        pruefung.titel.append({befund.IstFehler(), meldung(befund)});

    QStringList woerter;
    woerter.reserve(eintraege.size());
    // Gives each entry its list, even an empty one, so that rows can be reached by index here and
    // in the loop over repeated words.
    pruefung.zeilen.resize(eintraege.size());
    for (qsizetype i = 0; i < eintraege.size(); ++i) {
        woerter.append(eintraege[i].wort);
        for (const EintragsRegeln::Befund &befund : EintragsRegeln::EintragPruefen(eintraege[i].wort, eintraege[i].hinweis))
            pruefung.zeilen[i].append({befund.IstFehler(), meldung(befund)});
    }
    for (const EintragsRegeln::Doppelt &doppelt : EintragsRegeln::DoppelteWoerter(woerter)) {
        // Among the row's errors, before its warnings.
        QList<ListenProblem> &probleme = pruefung.zeilen[doppelt.eintrag];
        // With no warning in the row this is end() and the error is appended; with one error and
        // one warning it goes in between, at index 1. ersterFehler and the joined cell text follow
        // this order.
        const auto warnung = std::find_if(probleme.begin(), probleme.end(), [](const auto &p) { return !p.fehler; });
        probleme.insert(warnung - probleme.begin(),
                        {true, QStringLiteral("%1 (wie in Zeile %2)").arg(meldung(doppelt.befund)).arg(doppelt.erstes + 1)});
    }

    // Counted only now, because the repeated words above add errors of their own.
    zaehlen(pruefung, pruefung.titel);
    for (const QList<ListenProblem> &probleme : std::as_const(pruefung.zeilen))
        zaehlen(pruefung, probleme);
    return pruefung;
}

int freieBytes(const QString &wort, const QString &hinweis)
{
    return EintragsRegeln::BytesFrei(wort, hinweis);
}
