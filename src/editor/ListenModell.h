// ListenModell: the word list being edited, as a table of word | hint | check message, with every
// change an undoable step on a QUndoStack and the entry rules applied after each one.
#pragma once

#include "ListenEintrag.h"
#include "ListenPruefung.h"

#include <QAbstractTableModel>
#include <QList>
#include <QString>

class QUndoStack;

class ListenModell : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Spalte { SpalteWort, SpalteHinweis, SpaltePruefung, SpaltenAnzahl };

    explicit ListenModell(QUndoStack *undo, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    // A changed word or hint is one undo step, however often it changes in one edit of its cell.
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

    const QString &titel() const { return m_titel; }
    const ListenEintraege &eintraege() const { return m_eintraege; }
    const ListenPruefung &pruefung() const { return m_pruefung; }

    // A list read from a file or a new one: no undo step, and the undo history starts afresh.
    void laden(const QString &titel, const ListenEintraege &eintraege);

    // An edit of a cell begins (ZellenEingabe).
    void eingabeBeginnt() { ++m_eingabe; }

    // Each of these is one undo step.
    void titelSetzen(const QString &titel); // consecutive changes of the title merge into one step
    void leereZeileEinfuegen(int zeile);
    void zeilenEntfernen(QList<int> zeilen);
    void zeileVerschieben(int zeile, int ziel);
    void sortieren(); // by word, in the user's locale, without regard to case
    // Appends imported entries; a list without a title takes titelFallsLeer.
    void anhaengen(const ListenEintraege &eintraege, const QString &titelFallsLeer, const QString &schritt);

    // The changes themselves, for the undo commands only: each tells the views and checks anew.
    void titelAendern(const QString &titel);
    void zelleAendern(int zeile, int spalte, const QString &text);
    void einfuegen(int zeile, const ListenEintraege &eintraege);
    void entfernen(int zeile, int anzahl);
    void verschieben(int zeile, int ziel);
    void ersetzen(const ListenEintraege &eintraege);

signals:
    void titelGeaendert(const QString &titel);
    // After each check: the status bar counts anew.
    void geprueft();
    // The cell a change or its undoing touched, for the view to show it.
    void zeigen(int zeile, int spalte);

private:
    void pruefen();

    QUndoStack *m_undo;
    int m_eingabe = 0;
    QString m_titel;
    ListenEintraege m_eintraege;
    ListenPruefung m_pruefung;
};
