// TSpielRegeln: the game fields of the main window and every rule of a game, without a window.
// It changes what the player sees only through TSpielEffekte.
#pragma once

#include "DatenC.h"
#include "SpielEffekte.h"

#include <QString>

#include <functional>
#include <memory>

class TSpielRegeln {
public:
    // Uniform random integer in 0..n-1, for n >= 1.
    using TZufall = std::function<int(int n)>;

    // ANeuTaste: the new-game key as the window's menu names it ("Strg+N").
    TSpielRegeln(TSpielEffekte &AEffekte, TZufall AZufall, QString ANeuTaste);

    void Reset();

    int WortNr() const { return FWortNr; }
    void SetWortNr(int AWortNr);
    int Punkte() const { return FPunkte; }
    void SetPunkte(int APunkte);
    const QString &AktWort() const { return FAktWort; }
    void SetAktWort(const QString &AAktWort);
    const QString &DatFileName() const { return FDatFileName; }
    void SetDatFileName(const QString &ADatFileName) { FDatFileName = ADatFileName; }
    void SetStatusText(const QString &AText);

    bool EingabeFrei() const { return FEingabeFrei; }
    const QString &AngezeigtesWort() const { return FAngezeigt; }
    int AktWortNr() const { return FAktWortNr; }
    const TDaten *DatenClass() const { return FDatenClass.get(); }

    int NeueWortNr();
    void DatenLaden();
    bool NeueDatei();
    void BuchstabenAnzeigen(QChar K);
    void EingabeFreigeben(bool FreiS);

    void Edit1KeyPress(TTastenQuelle ASender, QChar Key);
    void Edit1Enter();
    void MenuSpielNeuClick();
    void MenuAktWeiterClick();
    void MenuAktAufgebenClick();

private:
    void WortAnzeigen(const QString &AWort);
    int WortAb(int ANr) const;
    QString MitNeuTaste(const char *AText) const;
    void SpielEndeAnsagen();

    TSpielEffekte &FEffekte;
    TZufall FZufall;
    QString FNeuTaste;

    int FWortNr = 0;
    int FPunkte = 0;
    QString FAktWort;
    QString FDatFileName;
    std::unique_ptr<TDaten> FDatenClass;
    int FAktWortNr = 0;
    bool FEingabeFrei = false;
    QString FAngezeigt; // the word display's text, which only the game changes
};
