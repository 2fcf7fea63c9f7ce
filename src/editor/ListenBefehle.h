// The undo steps of the list editor: each one change of a ListenModell, done and undone.
#pragma once

#include "ListenEintrag.h"

#include <QList>
#include <QString>
#include <QUndoCommand>

class ListenModell;

class TitelAendern : public QUndoCommand {
public:
    TitelAendern(ListenModell &modell, QString alt, QString neu);
    void redo() override;
    void undo() override;
    int id() const override { return 1; }
    // Typing the title letter by letter is one step.
    bool mergeWith(const QUndoCommand *other) override;

private:
    ListenModell &m_modell;
    QString m_alt;
    QString m_neu;
};

class ZelleAendern : public QUndoCommand {
public:
    struct Zelle {
        int zeile;
        int spalte;
        int eingabe; // which edit of the cell typed the change

        bool operator==(const Zelle &) const = default;
    };

    ZelleAendern(ListenModell &modell, Zelle zelle, QString alt, QString neu);
    void redo() override;
    void undo() override;
    int id() const override { return 2; }
    // The keystrokes of one edit of a cell are one step.
    bool mergeWith(const QUndoCommand *other) override;

private:
    ListenModell &m_modell;
    Zelle m_zelle;
    QString m_alt;
    QString m_neu;
};

// Rows put in at one place: a new empty row, or imported entries at the end.
class ZeilenEinfuegen : public QUndoCommand {
public:
    ZeilenEinfuegen(ListenModell &modell, int zeile, ListenEintraege eintraege, const QString &text,
                    QUndoCommand *eltern = nullptr);
    void redo() override;
    void undo() override;

private:
    ListenModell &m_modell;
    int m_zeile;
    ListenEintraege m_eintraege;
};

// Rows taken out, wherever they stand; undoing puts each back in its place.
class ZeilenEntfernen : public QUndoCommand {
public:
    ZeilenEntfernen(ListenModell &modell, QList<int> zeilen);
    void redo() override;
    void undo() override;

private:
    ListenModell &m_modell;
    QList<int> m_zeilen; // ascending
    ListenEintraege m_eintraege;
};

class ZeileVerschieben : public QUndoCommand {
public:
    ZeileVerschieben(ListenModell &modell, int zeile, int ziel);
    void redo() override;
    void undo() override;

private:
    ListenModell &m_modell;
    int m_zeile;
    int m_ziel;
};

// A new order of all entries (sorting).
class ReihenfolgeAendern : public QUndoCommand {
public:
    ReihenfolgeAendern(ListenModell &modell, ListenEintraege alt, ListenEintraege neu, const QString &text);
    void redo() override;
    void undo() override;

private:
    ListenModell &m_modell;
    ListenEintraege m_alt;
    ListenEintraege m_neu;
};
