// Word list files for the editor.
#include "ListenDatei.h"

#include "DatenC.h"
#include "DatenSchreiber.h"
#include "Fehlertexte.h"

GeleseneListe listeLesen(const QString &pfad)
{
    GeleseneListe liste;
    try {
        TDaten daten(pfad, true);
        liste.titel = daten.Titel();
        liste.eintraege.reserve(daten.Count());
        for (int i = 0; i < daten.Count(); ++i)
            liste.eintraege.append({daten.DatenStr(i, true), daten.DatenStr(i, false)});
        liste.abgeschnitten = daten.IsError();
    } catch (const EInOutError &fehler) {
        liste.fehler = QString::fromUtf8(fehler.what());
    }
    return liste;
}

QString listeSchreiben(const QString &pfad, const QString &titel, const ListenEintraege &eintraege)
{
    QStringList saetze;
    saetze.reserve(eintraege.size());
    for (const ListenEintrag &eintrag : eintraege)
        saetze.append(eintrag.wort + TDaten::Trenner + eintrag.hinweis);
    try {
        TDatenSchreiber daten(pfad);
        daten.SetTitel(titel);
        daten.SetDaten(saetze);
        daten.Save();
        daten.Close();
        if (!daten.IsError())
            return {};
        if (daten.SchreibFehler() != 0)
            return systemFehler(daten.SchreibFehler());
        return QStringLiteral("die Liste enthält, was eine Datendatei nicht halten kann");
    } catch (const EInOutError &fehler) {
        return QString::fromUtf8(fehler.what());
    }
}
