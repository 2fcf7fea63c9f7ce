// Every German text of the list editor, in one place. UTF-8; placeholders are QString::arg's.
#pragma once

namespace ListenTexte {

// Supplies the wording for the editor's window, menus, dialogs and messages as constants; nothing
// here runs. They are plain char arrays in UTF-8, where an umlaut or a typographic quote takes
// several bytes, so they have to be decoded as UTF-8 and their array size is no count of
// characters. In labels an & marks the letter of the access key, and numbered placeholders must
// survive any rewording.
inline constexpr char Programm[] = "Lexomat – Wortlisten";
inline constexpr char Unbenannt[] = "Neue Liste";
inline constexpr char Schreibgeschuetzt[] = "%1 (mitgeliefert, schreibgeschützt)";

// Menus and commands
inline constexpr char MenuDatei[] = "&Datei";
// From here to Beenden the access keys are N, F, S, U, I, T and B, no two alike. A new command
// beside them needs a free letter, or the key becomes ambiguous.
inline constexpr char Neu[] = "&Neu";
inline constexpr char Oeffnen[] = "Ö&ffnen...";
inline constexpr char Speichern[] = "&Speichern";
inline constexpr char SpeichernUnter[] = "Speichern &unter...";
inline constexpr char Importieren[] = "&Importieren...";
inline constexpr char Exportieren[] = "Als &Text exportieren...";
inline constexpr char Beenden[] = "&Beenden";
inline constexpr char MenuBearbeiten[] = "&Bearbeiten";
// The editing commands down to Sortieren use R, W, Z, L, O, N and S, again without a repeat.
inline constexpr char Rueckgaengig[] = "&Rückgängig";
inline constexpr char Wiederholen[] = "&Wiederholen";
inline constexpr char ZeileNeu[] = "Neue &Zeile";
inline constexpr char ZeileLoeschen[] = "Zeile &löschen";
inline constexpr char NachOben[] = "Nach &oben";
inline constexpr char NachUnten[] = "Nach u&nten";
inline constexpr char Sortieren[] = "&Sortieren";

// The window
inline constexpr char Titel[] = "&Titel:";
inline constexpr char A11yTitel[] = "Titel der Wortliste";
inline constexpr char A11yTabelle[] = "Einträge: Wort, Hinweis und Prüfung";
inline constexpr char A11yZaehler[] = "Prüfergebnis der Liste";
inline constexpr char A11yZeile[] = "Platz in der Zeile";
inline constexpr char A11yTitelPruefung[] = "Prüfung des Titels";
inline constexpr char KeineProbleme[] = "Keine Fehler";
// "Fehler" is the same in singular and plural, so one text serves 1 and 5; "Warnung" needs a form
// of its own for 1.
inline constexpr char Fehler[] = "%1 Fehler";
inline constexpr char EineWarnung[] = "1 Warnung";
inline constexpr char Warnungen[] = "%1 Warnungen";
inline constexpr char BytesFrei[] = "Zeile %1: noch %2 Bytes frei";
// The text already says "zu viel", so %2 is an amount without a sign: where freieBytes gives -3,
// it reads 3.
inline constexpr char BytesZuViel[] = "Zeile %1: %2 Bytes zu viel (höchstens %3)";
inline constexpr char Gespeichert[] = "Gespeichert als %1";

// Questions and refusals
inline constexpr char Aenderungen[] = "Die Liste „%1“ wurde geändert.\nSollen die Änderungen gespeichert werden?";
// %1 fits a count such as "2 Fehler", and %2 has a paragraph to itself for a whole message such as
// "Zeile 3: ...".
inline constexpr char NichtSpeicherbar[] =
    "Die Liste kann so nicht gespeichert werden: Sie hat %1.\n\n%2\n\nDie Spalte „Prüfung“ zeigt jeden Fehler in "
    "seiner Zeile.";
inline constexpr char Ersetzen[] =
    "Es gibt schon eine Wortliste „%1“ unter den eigenen Listen.\nSoll sie ersetzt werden?";
inline constexpr char Verdecken[] =
    "Eine mitgelieferte Wortliste heißt auch „%1“; das Spiel bietet dann die neue Liste an ihrer Stelle an.\nSoll "
    "sie trotzdem so gespeichert werden?";
// The full stop is part of this text, so the reason put in for %2 comes without one.
// LesenFehlgeschlagen and ImportFehlgeschlagen end with their reason instead.
inline constexpr char SchreibenFehlgeschlagen[] = "Die Liste konnte nicht als „%1“ gespeichert werden: %2.";
inline constexpr char OrdnerFehlt[] = "Der Ordner „%1“ für die eigenen Listen konnte nicht angelegt werden.";
inline constexpr char LesenFehlgeschlagen[] = "Die Datei „%1“ konnte nicht gelesen werden: %2";
inline constexpr char ZuGrossZumOeffnen[] =
    "Die Liste „%1“ hat %2 Einträge; der Editor bearbeitet Listen mit höchstens %3 Einträgen.";
// Lower case at the start and no full stop, so that it can stand as the reason after the colon of
// ImportFehlgeschlagen.
inline constexpr char ZuGrossZumImportieren[] = "die Liste hätte dann %1 Einträge, der Editor bearbeitet höchstens %2";
inline constexpr char Abgeschnitten[] =
    "Die Datei „%1“ endet mitten in einem Eintrag; der letzte Eintrag ist unvollständig.";
inline constexpr char ImportFehlgeschlagen[] = "„%1“ konnte nicht importiert werden: %2";
inline constexpr char ExportFehlgeschlagen[] = "Die Liste konnte nicht als Text exportiert werden: %1";

// File dialogs
inline constexpr char OeffnenTitel[] = "Wortliste öffnen";
inline constexpr char SpeichernTitel[] = "Wortliste speichern";
inline constexpr char ImportTitel[] = "Wörter importieren";
inline constexpr char ExportTitel[] = "Als Text exportieren";
inline constexpr char FilterListen[] = "Wortlisten (*.dat)";
// Qt's file dialogs split filters at ";;" and read the patterns in the brackets. The first one,
// covering both kinds of file, is the one preselected by default.
inline constexpr char FilterImport[] = "Tabellen und Textlisten (*.csv *.txt);;CSV-Tabellen (*.csv);;Textlisten (*.txt)";
inline constexpr char FilterText[] = "Textlisten (*.txt)";

// The preview of a CSV import
inline constexpr char VorschauTitel[] = "CSV-Import";
inline constexpr char VorschauKopf[] = "%1 Zeilen, %2, getrennt durch %3. Die ersten Zeilen:";
inline constexpr char Semikolon[] = "Semikolon";
inline constexpr char Komma[] = "Komma";
inline constexpr char Ueberschrift[] = "Erste Zeile ist eine &Überschrift (wird nicht übernommen)";
inline constexpr char Uebernehmen[] = "Ü&bernehmen";
inline constexpr char A11yVorschau[] = "Vorschau der ersten Zeilen";
inline constexpr char ImportSchritt[] = "Importieren";
// A text of its own for one entry, since "Einträge" in the next is plural only.
inline constexpr char EinEintragImportiert[] = "1 Eintrag importiert";
inline constexpr char Importiert[] = "%1 Einträge importiert";

} // namespace ListenTexte
