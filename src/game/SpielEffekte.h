// What the game rules need from the main window: the effects they cause and the questions
// they ask. TForm1 implements it with widgets; the tests implement it with a recorder.
#pragma once

#include "SpielAnsage.h"

#include <QString>

#include <optional>

// Answer of a Yes/No message box; closing a box any other way gives Sonstige.
enum class TAntwort { Ja, Nein, Sonstige };

// Which control a typed character reached.
enum class TTastenQuelle { Wortanzeige, Hinweisbereich, Schalter };

class TSpielEffekte {
public:
    virtual ~TSpielEffekte() = default;

    // Word display Edit1
    virtual void WortAnzeigen(const QString &AWort) = 0;
    virtual void WortCursorSetzen(int APos) = 0;
    // Gives Edit1 the focus; the window then runs TSpielRegeln::Edit1Enter.
    virtual void WortFokussieren() = 0;

    // Hint area Memo1, line by line
    virtual void HinweisLeeren() = 0;
    virtual void HinweisZeileAnfuegen(const QString &AZeile) = 0;
    virtual void HinweisZeileEinfuegen(int AIndex, const QString &AZeile) = 0;
    virtual void HinweisCursorAnfang() = 0;
    virtual void HinweisFokussieren() = 0;

    // Status panel 0 (word count), 1 (points) or 2 (status text)
    virtual void StatusSetzen(int APanel, const QString &AText) = 0;

    // Read-only state of Edit1 and Memo1, then the skip and give-up commands and buttons.
    virtual void EingabeFreigeben(bool FreiS) = 0;

    // Modal message boxes, centred on the screen, Yes or OK the default button.
    virtual void Meldung(const QString &AText) = 0;
    // As Meldung; screen readers read AVorgelesen as the box's text, which tells what a sighted
    // player sees in the window beside the box.
    virtual void MeldungVorgelesen(const QString &AText, const QString &AVorgelesen) = 0;
    virtual TAntwort InfoFrage(const QString &AText) = 0;
    virtual TAntwort Bestaetigung(const QString &AText) = 0;

    // A cue file from the program folder, without waiting.
    virtual void WavAbspielen(const QString &ADatei) = 0;

    // The data file chooser, with the current font; the full file name on OK.
    virtual std::optional<QString> DateiWaehlen() = 0;

    // Shows that the window is busy and cannot answer for a moment (a long list is being read), or
    // that it can again.
    virtual void Beschaeftigt(bool AJaS) = 0;

    // Shows the list's title centred (an empty title keeps the one shown).
    virtual void TitelMitte(const QString &ATitel) = 0;

    virtual bool FensterSichtbar() const = 0;

    // Tells a screen reader, without being asked, what a step of the game did.
    virtual void Ansagen(const TSpielAnsage &AAnsage) = 0;
};
