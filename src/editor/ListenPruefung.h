// What the entry rules say about the list being edited, arranged for the editor: the problems of
// the title and of each row, and how many errors and warnings there are in all.
#pragma once

#include "ListenEintrag.h"

#include <QList>
#include <QString>

struct ListenProblem {
    bool fehler = true; // an error keeps the list from being saved; otherwise a warning
    QString meldung;    // German, for the row or the title

    bool operator==(const ListenProblem &) const = default;
};

struct ListenPruefung {
    QList<ListenProblem> titel;
    QList<QList<ListenProblem>> zeilen; // one list per entry, in the entries' order
    int fehler = 0;
    int warnungen = 0;

    // The first error, with the row it is in ("Zeile 3: ..."), for the message that saving is refused.
    QString ersterFehler() const;
};

ListenPruefung listePruefen(const QString &titel, const ListenEintraege &eintraege);

// The most entries a list in the editor may have: the editor checks the whole list after every
// change, which took about 35 ms a keystroke at this size (2 s at 1.8 million entries, a 60 MB table).
inline constexpr int MaxListenEintraege = 20000;

// How many bytes the entry may still grow by before it no longer fits its record (negative when it
// is too long already).
int freieBytes(const QString &wort, const QString &hinweis);
