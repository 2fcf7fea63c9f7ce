// ListenFenster: the main window of the list editor. A title field and a table of entries over a
// ListenModell, the file commands, import and export, and the checks in the status bar.
#pragma once

#include "ListenEintrag.h"

#include <QMainWindow>
#include <QMessageBox>
#include <QString>

class ListenModell;
class QAction;
class QLabel;
class QLineEdit;
class QTableView;
class QUndoStack;
class Trace;

class ListenFenster : public QMainWindow {
    Q_OBJECT

public:
    struct Ordner {
        QString eigene;         // the player's own lists, where the editor saves
        QString mitgelieferte;  // the bundled lists beside the game, opened read-only
    };

    ListenFenster(Ordner ordner, Trace *trace, QWidget *parent = nullptr);
    ~ListenFenster() override;

    // The player's font for the title, the table and the status bar (the menus keep the system's).
    void schriftSetzen(const QFont &schrift);

    // Opens a list after asking about unsaved changes; false when it was not opened.
    bool oeffnen(const QString &pfad);
    // Saves into the file the list came from, or else into the player's folder: a new list under a
    // name made from its title, a bundled one under its own name (so that it stands in for it in
    // the game). False when it was not saved: it has an error, the player declined to replace
    // another list, or the system refused.
    bool speichern();

    ListenModell &modell() { return *m_modell; }
    const QString &pfad() const { return m_pfad; }
    bool schreibgeschuetzt() const { return m_schreibgeschuetzt; }

protected:
    void closeEvent(QCloseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *object, QEvent *event) override;

private:
    void aktionenAnlegen();
    void menusAnlegen();
    void verbinden();
    void anordnen();

    void neu();
    void oeffnenWaehlen();
    bool speichernUnter();
    void importieren();
    void exportieren();
    void zeileNeu();
    void zeilenLoeschen();
    void zeileVerschieben(int richtung);

    // Unsaved changes: saves, discards or cancels; false when the player cancelled or saving failed.
    bool aenderungenKlaeren();
    bool fehlerfrei();
    bool schreiben(const QString &pfad);
    // The file name under the player's own lists: the title's, or a read-only list's own.
    QString eigenerName() const;
    void listeSetzen(const QString &pfad, bool schreibgeschuetzt, const QString &titel, const ListenEintraege &eintraege);
    void fensterTitelSetzen();
    void pruefungZeigen();
    void zeileMelden(int zeile); // the bytes left in that row, or nothing where there is no such row
    void zeigen(int zeile, int spalte);
    QMessageBox::StandardButton box(QMessageBox::Icon icon, const QString &text, QMessageBox::StandardButtons knoepfe,
                                    QMessageBox::StandardButton standard = QMessageBox::NoButton);
    QString dateiWaehlen(bool speichernS, const QString &titel, const QString &vorschlag, const QString &filter);

    Ordner m_ordner;
    Trace *m_trace;
    QUndoStack *m_undo;
    ListenModell *m_modell;
    QLineEdit *m_titel;
    QLabel *m_titelPruefung;
    QTableView *m_tabelle;
    QLabel *m_zeile;   // the bytes left in the current row
    QLabel *m_zaehler; // errors and warnings in all

    QAction *m_neu = nullptr;
    QAction *m_oeffnen = nullptr;
    QAction *m_speichern = nullptr;
    QAction *m_speichernUnter = nullptr;
    QAction *m_importieren = nullptr;
    QAction *m_exportieren = nullptr;
    QAction *m_beenden = nullptr;
    QAction *m_rueckgaengig = nullptr;
    QAction *m_wiederholen = nullptr;
    QAction *m_zeileNeu = nullptr;
    QAction *m_zeileLoeschen = nullptr;
    QAction *m_nachOben = nullptr;
    QAction *m_nachUnten = nullptr;
    QAction *m_sortieren = nullptr;

    QString m_pfad; // empty for a new list
    bool m_schreibgeschuetzt = false;
    bool m_gemalt = false;
};
