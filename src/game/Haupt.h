// TForm1: the main window. It carries the game (TSpielRegeln) and shows its effects; every
// event of its controls and menu goes to the rules, which hold every rule of the game.
#pragma once

#include "CuePlayer.h"
#include "Platzierung.h"
#include "Schrift.h"
#include "SpielEffekte.h"
#include "SpielRegeln.h"
#include "store.h"

#include <QMainWindow>

#include <memory>
#include <optional>

class MessageBoxes;
class QAction;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class TMenuLeistenStil;
class TAnsager;
class THauptAnordner;
class THintergrundForm;
class TTastenVerteiler;
class TWortAnzeige;
class Trace;

class TForm1 : public QMainWindow, private TSpielEffekte {
public:
    // AProgrammOrdner: the folder of the executable, where the cues and the Daten folder lie;
    // ASpielerOrdner: the player's own word lists (none when empty); AStore: the per-user store
    // that keeps the player's font and background.
    TForm1(const QString &AProgrammOrdner, const QString &ASpielerOrdner, const platform::UserStore &AStore,
           MessageBoxes &ABoxen, Trace *ATrace);
    ~TForm1() override;

    bool IsClosing = false;

    int HintergrundNr() const;
    // Selects the background (0..18, else 0), then hands font and colour to the controls.
    void SetHintergrundNr(int AHintergrundNr);
    void SchriftartZuweisen();
    // Loads (LadenS) or saves the font and background settings; skipped when the key cannot be
    // opened. A value of the wrong type raises ERegistryException.
    void RegistryLadenSpeichern(bool LadenS);

    // Requests of other processes, handed over by the hand-off watcher.
    // Clicks "&Beenden" as the player would; the close query decides.
    void WMProgramClose();
    // Brings every visible window of the program to the front.
    void WMProgramSetFocus();

protected:
    void showEvent(QShowEvent *AEvent) override;
    void mousePressEvent(QMouseEvent *AEvent) override;
    void closeEvent(QCloseEvent *AEvent) override;
    void resizeEvent(QResizeEvent *AEvent) override;
    void moveEvent(QMoveEvent *AEvent) override;
    void paintEvent(QPaintEvent *AEvent) override;

private:
    void ControlsErstellen();
    void MenuErstellen();
    void Verbinden();

    void GroesseMelden();
    void HinweisZeigen();
    void MenuSpielBeendenClick();
    void MenuAnsSchriftartClick();
    void MenuAnsHintergrundClick();
    void ActiveControlWiederherstellen();
    void FormResize();

    // TSpielEffekte
    void WortAnzeigen(const QString &AWort) override;
    void WortCursorSetzen(int APos) override;
    void WortFokussieren() override;
    void HinweisLeeren() override;
    void HinweisZeileAnfuegen(const QString &AZeile) override;
    void HinweisZeileEinfuegen(int AIndex, const QString &AZeile) override;
    void HinweisCursorAnfang() override;
    void HinweisFokussieren() override;
    void StatusSetzen(int APanel, const QString &AText) override;
    void EingabeFreigeben(bool FreiS) override;
    void Meldung(const QString &AText) override;
    void MeldungVorgelesen(const QString &AText, const QString &AVorgelesen) override;
    TAntwort InfoFrage(const QString &AText) override;
    TAntwort Bestaetigung(const QString &AText) override;
    void WavAbspielen(const QString &ADatei) override;
    std::optional<QString> DateiWaehlen() override;
    void Beschaeftigt(bool AJaS) override;
    void TitelMitte(const QString &ATitel) override;
    bool FensterSichtbar() const override;
    void Ansagen(const TSpielAnsage &AAnsage) override;

    const platform::UserStore &FStore;
    MessageBoxes &FBoxen;
    Trace *FTrace;
    QString FDatenOrdner;    // the Daten folder beside the program
    QString FSpielerOrdner;  // the player's own word lists
    TDialogPlatz FDdPlatz;   // where the chooser stood before
    CuePlayer FCues;
    std::unique_ptr<TMenuLeistenStil> FMenuStil; // the menu bar's
    std::unique_ptr<TAnsager> FAnsager;          // tells screen readers what the game did
    std::unique_ptr<THauptAnordner> FAnordner;   // the window's size and the controls' places
    std::unique_ptr<TTastenVerteiler> FTasten;   // where the keys typed into the controls go

    QLabel *LblTitel = nullptr;
    QPlainTextEdit *Memo1 = nullptr;
    QLabel *LblWort = nullptr;
    TWortAnzeige *Edit1 = nullptr;
    QPushButton *BtnNeu = nullptr;
    QPushButton *BtnWeiter = nullptr;
    QPushButton *BtnAufgeben = nullptr;
    QWidget *StatusPanels = nullptr;
    QLabel *Panels[3] = {};
    QAction *MenuSpielNeu = nullptr;
    QAction *MenuSpielBeenden = nullptr;
    QAction *MenuAktWeiter = nullptr;
    QAction *MenuAktAufgeben = nullptr;
    QAction *MenuAnsSchriftart = nullptr;
    QAction *MenuAnsHintergrund = nullptr;

    THintergrundForm *HintergrundForm = nullptr;
    TSchrift AktSchriftart;
    TColor AktHintergrundFarbe = 0;
    QWidget *MerkActiveControl = nullptr;

    QStringList FHinweisZeilen; // the hint area's lines
    bool FGemalt = false;       // painted at least once
    bool FEinstellungenGeladen = false; // at the first showing
    std::optional<int> FGewaehlteGroesse;  // the player's size in points, until told what is shown

    // The game. Its own construction shows nothing: the constructor resets it once every control
    // above exists, and it is the first field to go.
    TSpielRegeln FRegeln;
};
