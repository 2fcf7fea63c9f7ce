// The rules of a game: drawing words, judging letters, points, skipping, giving up, new games.
#include "SpielRegeln.h"

#include "AnsiUpperCase.h"
#include "ResConst.h"
#include "Tastatur.h"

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
    // A character that is never a guess (a space) shows from the start, or the word could never be
    // solved.
    QString angezeigt = FAktWort;
    for (QChar &zeichen : angezeigt) {
        if (Tastatur::Rateversuch(zeichen))
            zeichen = Strich;
    }
    WortAnzeigen(angezeigt);
}

void TSpielRegeln::SetWortNr(int AWortNr)
{
    if (AWortNr <= 0) {
        FAktWortNr = 0;
        SetAktWort(QString());
    } else {
        const TDaten *daten = FDatenClass.get();
        SetAktWort(daten ? daten->DatenStr(AWortNr - 1, true) : QString());
        ++FAktWortNr;
        // The focus first: a screen reader then reads the new hint as it comes to the hint area.
        FEffekte.HinweisFokussieren();
        FEffekte.HinweisLeeren();
        FEffekte.HinweisZeileAnfuegen(daten ? daten->DatenStr(AWortNr - 1, false) : QString());
        FEffekte.HinweisZeileAnfuegen(QString::asprintf(ResConst::SWortLaenge, int(FAktWort.size())));
        FEffekte.HinweisCursorAnfang();
    }
    FEffekte.StatusSetzen(PanelWort, Fuellen(ResConst::SWort, QString::number(FAktWortNr)));
    FWortNr = AWortNr;
    if (AWortNr > 0)
        FEffekte.Ansagen(TWortAnsage{FAktWortNr, int(FAktWort.size())});
}

int TSpielRegeln::NeueWortNr()
{
    const int anzahl = FDatenClass ? FDatenClass->Count() : 0;
    if (anzahl <= 1)
        return 1;
    // Never the word just shown (none after a reset): a skipped or solved word does not come straight back.
    int nr = 0;
    do {
        nr = FZufall(anzahl) + 1;
    } while (nr == FWortNr);
    return WortAb(nr);
}

// An entry without a word is nothing to guess: from ANr on, the first entry with a word other than
// the one the draw avoids; that one when it is the only word; ANr when the list has none.
int TSpielRegeln::WortAb(int ANr) const
{
    const int anzahl = FDatenClass->Count();
    int einziges = ANr;
    for (int schritt = 0; schritt < anzahl; ++schritt) {
        const int nr = (ANr - 1 + schritt) % anzahl + 1;
        if (FDatenClass->DatenStr(nr - 1, true).isEmpty())
            continue;
        if (nr != FWortNr)
            return nr;
        einziges = nr;
    }
    return einziges;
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
    const std::optional<QChar> K = Tastatur::Rateversuch(Key);
    if (!FEingabeFrei || !K)
        return;
    if (ASender != TTastenQuelle::Wortanzeige)
        FEffekte.WortFokussieren();
    // The empty word has no letter to judge: the first key finds it complete, at no cost.
    if (!FAktWort.isEmpty())
        BuchstabenAnzeigen(*K);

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
    // The box names the solution for screen readers: a sighted player sees it in the word display.
    FEffekte.MeldungVorgelesen(ResConst::SAufgegeben,
                               QString::fromUtf8(ResConst::SAufgegeben) + u' ' + LoesungText(FAktWort));
    FEffekte.HinweisZeileEinfuegen(0, ResConst::SAufgegeben);
    FEffekte.HinweisZeileEinfuegen(1, MitNeuTaste(ResConst::SNeuesSpielHinweis));
    FEffekte.HinweisCursorAnfang();
    SetStatusText(MitNeuTaste(ResConst::SSpielBeendet));
    SpielEndeAnsagen();
}
