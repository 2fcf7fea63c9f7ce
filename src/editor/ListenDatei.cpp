// Word list files for the editor.
#include "ListenDatei.h"

#include "DatenC.h"
#include "DatenSchreiber.h"
#include "Fehlertexte.h"

// Moves lists between the editor and data files: TDaten and TDatenSchreiber work on strings,
// alsSaetze and ausSaetzen turn entries into those strings and back, and an EInOutError becomes
// the returned message instead of reaching the caller.
GeleseneListe listeLesen(const QString &pfad)
{
    GeleseneListe liste;
    try {
        TDaten daten(pfad, true);
        liste.titel = daten.Titel();
        liste.eintraege = ausSaetzen(daten.Daten());
        liste.abgeschnitten = daten.IsError();
    } catch (const EInOutError &fehler) {
        liste.fehler = QString::fromUtf8(fehler.what());
    }
    return liste;
}

QString listeSchreiben(const QString &pfad, const QString &titel, const ListenEintraege &eintraege)
{
    try {
        TDatenSchreiber daten(pfad);
        daten.SetTitel(titel);
        daten.SetDaten(alsSaetze(eintraege));
        daten.Save();
        daten.Close();
        if (!daten.IsError())
            return {};
        // A nonzero SchreibFehler is the system's reason; zero with IsError set is put down to the
        // content.
        if (daten.SchreibFehler() != 0)
            return systemFehler(daten.SchreibFehler());
        return QStringLiteral("die Liste enthält, was eine Datendatei nicht halten kann");
    } catch (const EInOutError &fehler) {
        return QString::fromUtf8(fehler.what());
    }
}

QStringList alsSaetze(const ListenEintraege &eintraege)
{
    QStringList saetze;
    saetze.reserve(eintraege.size());
    for (const ListenEintrag &eintrag : eintraege)
        saetze.append(eintrag.wort + TDaten::Trenner + eintrag.hinweis);
    return saetze;
}

ListenEintraege ausSaetzen(const QStringList &saetze)
{
    ListenEintraege eintraege;
    eintraege.reserve(saetze.size());
    for (const QString &satz : saetze) {
        const qsizetype trenner = satz.indexOf(TDaten::Trenner);
        // The first separator splits: in "Hund", separator, "Tier" it stands at 4, so first(4) is
        // the word and sliced(5) the hint. Later separators stay in the hint.
        eintraege.append(trenner < 0 ? ListenEintrag{{}, satz} : ListenEintrag{satz.first(trenner), satz.sliced(trenner + 1)});
    }
    return eintraege;
}
