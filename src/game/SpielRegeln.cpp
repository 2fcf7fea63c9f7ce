// The rules of a game: drawing words, judging letters, points, skipping, giving up, new games.
#include "SpielRegeln.h"

#include "AnsiUpperCase.h"
#include "ResConst.h"

#include <QScopeGuard>

namespace {

constexpr int PunkteJeBuchstabe = 5;
constexpr int PunkteAufgeben = 2;
constexpr int PanelWort = 0;
constexpr int PanelPunkte = 1;
constexpr int PanelStatus = 2;
constexpr QChar Strich = u'-';

QString Fuellen(const char *AText, const QString &AWert)
{
    return QString::asprintf(AText, qUtf8Printable(AWert));
}

// Characters that never count as a guess.
bool IstUebergangen(QChar Key)
{
    switch (Key.unicode()) {
    case u' ':
    case u'-':
    case u'\b':
    case u'\r':
    case 0x1B:
        return true;
    default:
        return false;
    }
}

} // namespace

TSpielRegeln::TSpielRegeln(TSpielEffekte &AEffekte, TZufall AZufall, QString ANeuTaste)
    : FEffekte(AEffekte), FZufall(std::move(AZufall)), FNeuTaste(std::move(ANeuTaste))
{
}

QString TSpielRegeln::MitNeuTaste(const char *AText) const
{
    return Fuellen(AText, FNeuTaste);
}

void TSpielRegeln::SetPunkte(int APunkte)
{
    FPunkte = APunkte;
    FEffekte.StatusSetzen(PanelPunkte, Fuellen(ResConst::SPunkte, QString::number(APunkte)));
}

void TSpielRegeln::SetStatusText(const QString &AText)
{
    FEffekte.StatusSetzen(PanelStatus, AText);
}

void TSpielRegeln::WortAnzeigen(const QString &AWort)
{
    FAngezeigt = AWort;
    FEffekte.WortAnzeigen(AWort);
}

void TSpielRegeln::SetAktWort(const QString &AAktWort)
{
    FAktWort = AnsiUpperCase(AAktWort);
    WortAnzeigen(QString(FAktWort.size(), Strich));
}

void TSpielRegeln::SetWortNr(int AWortNr)
{
    if (AWortNr <= 0) {
        AltWortNr = 0;
        FAktWortNr = 0;
        SetAktWort(QString());
    } else {
        AltWortNr = FWortNr;
        const TDaten *daten = FDatenClass.get();
        SetAktWort(daten ? daten->DatenStr(AWortNr - 1, true) : QString());
        ++FAktWortNr;
        FEffekte.HinweisLeeren();
        FEffekte.HinweisZeileAnfuegen(daten ? daten->DatenStr(AWortNr - 1, false) : QString());
        FEffekte.HinweisZeileAnfuegen(QString::asprintf(ResConst::SWortLaenge, int(FAktWort.size())));
        FEffekte.HinweisFokussieren();
        FEffekte.HinweisCursorAnfang();
    }
    FEffekte.StatusSetzen(PanelWort, Fuellen(ResConst::SWort, QString::number(FAktWortNr)));
    FWortNr = AWortNr;
    if (AWortNr > 0)
        FEffekte.Ansagen(TWortAnsage{FAktWortNr, FDatenClass ? FDatenClass->DatenStr(AWortNr - 1, false) : QString(),
                                     int(FAktWort.size())});
}

int TSpielRegeln::NeueWortNr()
{
    const int anzahl = FDatenClass ? FDatenClass->Count() : 0;
    if (anzahl <= 1)
        return 1;
    int nr = 0;
    do {
        nr = FZufall(anzahl) + 1;
    } while (nr == AltWortNr);
    return nr;
}

void TSpielRegeln::EingabeFreigeben(bool FreiS)
{
    FEingabeFrei = FreiS;
    FEffekte.EingabeFreigeben(FreiS);
}

void TSpielRegeln::Reset()
{
    FEffekte.HinweisLeeren();
    EingabeFreigeben(false);
    SetPunkte(0);
    SetWortNr(0);
    const QString hinweis = MitNeuTaste(ResConst::SNeuesSpielHinweis);
    FEffekte.HinweisZeileAnfuegen(hinweis);
    FEffekte.HinweisCursorAnfang();
    if (FEffekte.FensterSichtbar())
        FEffekte.HinweisFokussieren();
    SetStatusText(hinweis);
}

bool TSpielRegeln::NeueDatei()
{
    const std::optional<QString> datei = FEffekte.DateiWaehlen();
    if (!datei)
        return false;
    SetDatFileName(*datei);
    return true;
}

void TSpielRegeln::DatenLaden()
{
    // A list of many megabytes takes a moment to read: no frozen window without a sign meanwhile.
    FEffekte.Beschaeftigt(true);
    const auto bereit = qScopeGuard([this] { FEffekte.Beschaeftigt(false); });
    // The list loaded before stays when the new one cannot be created.
    FDatenClass = std::make_unique<TDaten>(FDatFileName, true);
    FEffekte.TitelMitte(FDatenClass->Titel());
}

void TSpielRegeln::MenuSpielNeuClick()
{
    if (FEingabeFrei && FEffekte.Bestaetigung(ResConst::SNeuesSpielAbbrechen) == TAntwort::Nein)
        return;
    Reset();
    if (!NeueDatei())
        return;
    DatenLaden();
    // A list without entries has nothing to draw: say so and stay without a game.
    if (FDatenClass->Count() == 0) {
        FEffekte.Meldung(ResConst::SKeineWoerter);
        return;
    }
    SetWortNr(NeueWortNr());
    SetStatusText(ResConst::SLosGehts);
    EingabeFreigeben(true);
    FEffekte.WavAbspielen(ResConst::SCueStarte);
}

void TSpielRegeln::Edit1KeyPress(TTastenQuelle ASender, QChar Key)
{
    if (!FEingabeFrei || IstUebergangen(Key))
        return;
    if (ASender != TTastenQuelle::Wortanzeige)
        FEffekte.WortFokussieren();
    BuchstabenAnzeigen(AnsiUpperCase(QStringView(&Key, 1)).at(0));

    if (FAngezeigt != FAktWort)
        return;
    FEffekte.WavAbspielen(ResConst::SCueFertig);
    if (FEffekte.InfoFrage(Fuellen(ResConst::SWortErraten, FAktWort)) == TAntwort::Ja) {
        SetStatusText(ResConst::SLosGehts);
        SetWortNr(NeueWortNr());
    } else {
        EingabeFreigeben(false);
        FEffekte.HinweisZeileEinfuegen(0, MitNeuTaste(ResConst::SNeuesSpielHinweis));
        FEffekte.HinweisCursorAnfang();
        SetStatusText(MitNeuTaste(ResConst::SSpielBeendet));
        SpielEndeAnsagen();
    }
}

void TSpielRegeln::SpielEndeAnsagen()
{
    FEffekte.Ansagen(TEndeAnsage{FAktWort, FPunkte, FNeuTaste});
}

void TSpielRegeln::BuchstabenAnzeigen(QChar K)
{
    using TUrteil = TRateAnsage::TUrteil;
    if (FAngezeigt.contains(K)) {
        FEffekte.Ansagen(TRateAnsage{K, TUrteil::SchonAufgedeckt, 0, FAktWort, FAngezeigt, FPunkte});
        return;
    }
    const qsizetype erste = FAktWort.indexOf(K);
    const QString buchstabe(K);
    if (erste < 0) {
        FEffekte.WavAbspielen(ResConst::SCueFalsch);
        SetPunkte(FPunkte - PunkteJeBuchstabe);
        SetStatusText(Fuellen(ResConst::SBuchstabeFalsch, buchstabe));
        FEffekte.Ansagen(TRateAnsage{K, TUrteil::Falsch, 0, FAktWort, FAngezeigt, FPunkte});
        return;
    }
    SetStatusText(Fuellen(ResConst::SBuchstabeRichtig, buchstabe));
    QString wort = FAngezeigt;
    int anzahl = 0;
    for (qsizetype i = 0; i < wort.size() && i < FAktWort.size(); ++i) {
        if (FAktWort[i] == K) {
            SetPunkte(FPunkte + PunkteJeBuchstabe);
            wort[i] = K;
            ++anzahl;
        }
    }
    WortAnzeigen(wort);
    FEffekte.WortCursorSetzen(int(erste));
    FEffekte.Ansagen(TRateAnsage{K, TUrteil::Richtig, anzahl, FAktWort, FAngezeigt, FPunkte});
    if (FAngezeigt != FAktWort)
        FEffekte.WavAbspielen(ResConst::SCueRichtig);
}

void TSpielRegeln::Edit1Enter()
{
    FEffekte.WortCursorSetzen(int(FAktWort.size()));
}

void TSpielRegeln::MenuAktWeiterClick()
{
    SetPunkte(FPunkte - PunkteJeBuchstabe);
    FEffekte.WavAbspielen(ResConst::SCueWeiter);
    FEffekte.Meldung(Fuellen(ResConst::SUebersprungen, FAktWort));
    SetStatusText(ResConst::SLosGehts);
    SetWortNr(NeueWortNr());
}

void TSpielRegeln::MenuAktAufgebenClick()
{
    SetPunkte(FPunkte + PunkteAufgeben);
    EingabeFreigeben(false);
    FEffekte.WortFokussieren();
    WortAnzeigen(FAktWort);
    FEffekte.WortCursorSetzen(int(FAktWort.size()));
    FEffekte.Meldung(ResConst::SAufgegeben);
    FEffekte.HinweisZeileEinfuegen(0, ResConst::SAufgegeben);
    FEffekte.HinweisZeileEinfuegen(1, MitNeuTaste(ResConst::SNeuesSpielHinweis));
    FEffekte.HinweisCursorAnfang();
    SetStatusText(MitNeuTaste(ResConst::SSpielBeendet));
    SpielEndeAnsagen();
}
