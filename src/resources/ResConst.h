// The German texts of the game's own windows and boxes, verbatim, in one place. Elsewhere: the
// background colours' names beside their colours (Farbtabelle.h), the list editor's texts
// (editor/ListenTexte.h) and the word-list tool's help and messages (tools/lexomat-dat/).
// UTF-8; placeholders are printf-style and filled with QString::asprintf (%s takes UTF-8).
#pragma once

#include <QString>

namespace ResConst {

// A text of this file as Qt holds it.
inline QString Text(const char *AText)
{
    return QString::fromUtf8(AText);
}

inline constexpr char SProgrammTitel[] = "Lexomat V1.01";

// The game
inline constexpr char SWortErraten[] = "Das Wort \"%s\" wurde richtig erraten.\r\nWillst du weiter spielen?";
inline constexpr char SAufgegeben[] = "Du hast aufgegeben.";
inline constexpr char SUebersprungen[] = "Du hast das Wort \"%s\" übersprungen.";
inline constexpr char SWortLaenge[] = "Das Wort besteht aus %d Zeichen.";
// A font size too large for the screen: the size chosen, then the size shown.
inline constexpr char SSchriftVerkleinert[] =
    "Die Schriftgröße %d pt ist für diesen Bildschirm zu groß: Der längste Hinweis hätte im "
    "Hinweisfeld nicht ganz Platz. Die Schrift wird in %d pt gezeigt.";
inline constexpr char SBuchstabeRichtig[] = "\"%s\" war richtig";
inline constexpr char SBuchstabeFalsch[] = "\"%s\" war falsch";
inline constexpr char SPunkte[] = "Punkte: %s";
inline constexpr char SWort[] = "Wort: %s";
inline constexpr char SNeuesSpielHinweis[] = "Mit %s beginnst du ein neues Spiel";
inline constexpr char SLosGehts[] = "Los gehts!";
inline constexpr char SSpielBeendet[] = "Spiel beendet. %s startet ein neues Spiel";
inline constexpr char SNeuesSpielAbbrechen[] =
    "Soll das aktuelle Spiel abgebrochen und eine neue Datendatei geladen werden?";
inline constexpr char SProgrammBeenden[] = "Soll das aktuelle Spiel abgebrochen und das Programm beendet werden?";
inline constexpr char SKeineWoerter[] = "Die gewählte Datendatei enthält keine Wörter.";

// The main window
inline constexpr char SMenuSpiel[] = "&Spiel";
inline constexpr char SMenuSpielNeu[] = "&Neu...";
inline constexpr char SMenuSpielBeenden[] = "&Beenden";
inline constexpr char SMenuAkt[] = "A&ktionen";
inline constexpr char SMenuAktWeiter[] = "&Wort überspringen";
inline constexpr char SMenuAktAufgeben[] = "&Aufgeben";
inline constexpr char SLblWort[] = "&Wort:";
inline constexpr char SLblTitelLeer[] = "-";
inline constexpr char SBtnNeu[] = "Neu...";
inline constexpr char SBtnWeiter[] = "Überspringen";
inline constexpr char SBtnAufgeben[] = "Aufgeben";

// The data file chooser
inline constexpr char SDatendateiWaehlen[] = "Datendatei wählen";
inline constexpr char SBtnOk[] = "O&K";
inline constexpr char SBtnAbbrechen[] = "&Abbrechen";
inline constexpr char SKeineDatendateien[] = "Es wurden keine Datendateien gefunden!";

// The appearance
inline constexpr char SMenuAns[] = "&Ansicht";
inline constexpr char SMenuAnsSchriftart[] = "&Schriftart...";
inline constexpr char SMenuAnsHintergrund[] = "Schrift&hintergrund...";
// The sample of text on each colour of the background list.
inline constexpr char SFarbProbe[] = "Abc";
inline constexpr char SSchrifthintergrundWaehlen[] = "Schrifthintergrund wählen";
inline constexpr char SSchriftart[] = "Schriftart";
inline constexpr char SSchriftFarbe[] = "&Farbe:";
inline constexpr char SFarbeFenstertext[] = "Fenstertext";
inline constexpr char SFarbeSchwarz[] = "Schwarz";
inline constexpr char SFarbeDunkelrot[] = "Dunkelrot";
inline constexpr char SFarbeGruen[] = "Grün";
inline constexpr char SFarbeOlivgruen[] = "Olivgrün";
inline constexpr char SFarbeMarineblau[] = "Marineblau";
inline constexpr char SFarbeViolett[] = "Violett";
inline constexpr char SFarbeBlaugruen[] = "Blaugrün";
inline constexpr char SFarbeGrau[] = "Grau";
inline constexpr char SFarbeSilber[] = "Silber";
inline constexpr char SFarbeRot[] = "Rot";
inline constexpr char SFarbeHellgruen[] = "Hellgrün";
inline constexpr char SFarbeGelb[] = "Gelb";
inline constexpr char SFarbeBlau[] = "Blau";
inline constexpr char SFarbeFuchsie[] = "Fuchsie";
inline constexpr char SFarbeAquamarin[] = "Aquamarin";
inline constexpr char SFarbeWeiss[] = "Weiß";
inline constexpr char SFarbeBenutzerdefiniert[] = "Benutzerdefiniert";
inline constexpr char SStilStandard[] = "Standard";
inline constexpr char SStilFett[] = "Fett";
inline constexpr char SStilKursiv[] = "Kursiv";
inline constexpr char SStilFettKursiv[] = "Fett Kursiv";

// The Help menu
inline constexpr char SMenuHilfe[] = "&Hilfe";
inline constexpr char SMenuHilfeInfo[] = "Programm-&Info";
inline constexpr char SMenuHilfeHomepage[] = "Programm-Home&page...";
inline constexpr char SMenuHilfeUpdate[] = "Programm-&Aktualisierung...";
inline constexpr char SMenuHilfeHistory[] = "Programm-&Änderungen...";
inline constexpr char SMenuHilfeMail[] = "&Mail an den Programmierer...";
inline constexpr char SMenuHilfeSpenden[] = "&Spenden...";
inline constexpr char SInfoSpiel[] = "Ein Spiel zum Erraten von Wörtern.";
// The ten lines about the makers; %s: the e-mail address, then the home page.
inline constexpr char SInfoHersteller[] =
    "Copyright © 2026 die Lexomat-Entwickler.\r\n"
    "Quelloffenes Hobbyprojekt, ohne jede Gewähr.\r\n"
    "Programmiert von den Lexomat-Entwicklern.\r\n"
    "Institution: keine, ein privates Projekt.\r\n"
    "Postanschrift: keine.\r\n"
    "Erreichbar per E-Mail und über die Homepage.\r\n"
    "Telefon: keines.\r\n"
    "Fax: keines.\r\n"
    "E-Mail: %s\r\n"
    "Homepage: %s";
inline constexpr char SInfoEntwickelt[] = "Dieses Programm wurde mit %s programmiert.";
// An address or the change log that no program of the desktop could open; the box names it so
// that it can be copied.
inline constexpr char SNichtGeoeffnet[] = "Es fand sich kein Programm, das \"%s\" öffnen konnte.";
inline constexpr char SAktualisierenFehler[] =
    "Es ist ein Fehler beim Aktualisieren aufgetreten!\r\nDie Datei \"%s\" konnte nicht gespeichert werden.";

// Errors
inline constexpr char SUnbekannterFehler[] = "Unbekannter Fehler";
inline constexpr char SCueKeinGeraet[] =
    "Die Klänge des Spiels bleiben stumm: es gibt kein Gerät für die Tonausgabe.";
inline constexpr char SCueUngueltig[] =
    "Die Klangdatei \"%s\" lässt sich nicht abspielen: sie ist keine WAV-Datei mit PCM- oder Gleitkomma-Werten in "
    "einem oder zwei Kanälen.";
inline constexpr char SCueZuGross[] =
    "Die Klangdatei \"%s\" lässt sich nicht abspielen: sie ist größer als %d MB.";
inline constexpr char SCueNichtLesbar[] = "Die Klangdatei \"%s\" lässt sich nicht lesen.";

// The per-user settings
inline constexpr char SUngueltigerDatentyp[] = "Ungültiger Datentyp für '%s'";
inline constexpr char SFehlerBeimHolen[] = "Fehler beim Holen der Daten für '%s'";
inline constexpr char SFehlerBeimSetzen[] = "Fehler beim Setzen der Daten für '%s'";

// Started without a display, before any window exists (printed to standard error)
inline constexpr char SKeineAnzeige[] =
    "Lexomat kann kein Fenster zeigen: %s.\nStarte das Programm auf dem Desktop oder unter Xvfb, "
    "zum Beispiel: Xvfb :99 & DISPLAY=:99 %s";
inline constexpr char SAnzeigeNichtGesetzt[] = "Die Umgebungsvariable DISPLAY ist nicht gesetzt";
inline constexpr char SAnzeigeNichtErreichbar[] = "Die Anzeige \"%s\" ist nicht erreichbar";
// On standard error when the single-instance guard cannot be set up.
inline constexpr char SOhneSperre[] =
    "Lexomat: Die Sperre gegen eine zweite laufende Kopie ließ sich nicht einrichten; das Programm läuft ohne sie.";

// Word data files
inline constexpr char SEAFehler[] = "E/A-Fehler %d";
inline constexpr char SDateiZuGross[] =
    "Die Datendatei \"%s\" ist zu groß. Lexomat liest Datendateien bis %d MB.";

// What a screen reader says of the controls: names where a control has no text of its own,
// descriptions where the text is the content and changes.
inline constexpr char SA11yTitel[] = "Titel der Wortliste";
inline constexpr char SA11yHinweis[] = "Hinweis";
inline constexpr char SA11yWort[] = "Wort";
inline constexpr char SA11yWortBeschreibung[] = "Ein Strich steht für jeden verdeckten Buchstaben";
inline constexpr char SA11yWortZaehler[] = "Gezogene Wörter";
inline constexpr char SA11yPunkte[] = "Punktestand";
inline constexpr char SA11yMeldung[] = "Meldung";
inline constexpr char SA11yDatendateien[] = "Datendateien";
inline constexpr char SA11yHintergrundfarben[] = "Hintergrundfarben";
inline constexpr char SA11ySchriftarten[] = "Schriftarten";
inline constexpr char SA11ySchriftschnitte[] = "Schriftschnitte";
inline constexpr char SA11ySchriftgrade[] = "Schriftgrade";
inline constexpr char SA11yDateiEintrag[] = "%s, Datei %s";
inline constexpr char SA11yDatei[] = "Datei %s";

// What a screen reader is told after each step of the game, without being asked.
inline constexpr char SAnsageRichtig[] = "%s richtig.";
inline constexpr char SAnsageRichtigMehrmals[] = "%s richtig, %s.";
inline constexpr char SAnsageFalsch[] = "%s falsch.";
inline constexpr char SAnsageSchonAufgedeckt[] = "%s ist schon aufgedeckt.";
inline constexpr char SAnsageLuecke[] = "Lücke";
inline constexpr char SAnsageLeerzeichen[] = "Leerzeichen";
inline constexpr char SAnsageBindestrich[] = "Bindestrich";
inline constexpr char SAnsagePunkt[] = "%s Punkt.";
inline constexpr char SAnsagePunkte[] = "%s Punkte.";
inline constexpr char SAnsageMinus[] = "Minus %d";
inline constexpr char SAnsageNeuesWort[] = "Wort %d.";
inline constexpr char SAnsageZeichen[] = "%d Zeichen.";
inline constexpr char SAnsageSpielBeendet[] = "Spiel beendet.";
inline constexpr char SAnsageLoesung[] = "Das Wort war %s: %s.";
inline constexpr char SAnsageMal[] = "%d-mal";

// The cues
inline constexpr char SCueStarte[] = "Starte.wav";
inline constexpr char SCueRichtig[] = "Richtig.wav";
inline constexpr char SCueFalsch[] = "Falsch.wav";
inline constexpr char SCueFertig[] = "Fertig.wav";
inline constexpr char SCueWeiter[] = "Weiter.wav";

} // namespace ResConst
