// Reading a word list into the editor and writing it back, through the game's own data set.
#pragma once

#include "ListenEintrag.h"

#include <QString>
#include <QStringList>

struct GeleseneListe {
    QString titel;
    ListenEintraege eintraege;
    QString fehler;      // why the file could not be read; empty when it was
    bool abgeschnitten = false; // the file ends inside a record: the last one is incomplete
};

// Reads the whole file. An entry without a separator is a hint without a word, as the game
// reads it.
GeleseneListe listeLesen(const QString &pfad);

// Writes the list to pfad, replacing the file whole or not at all. The reason when it could not be
// written, in German; empty when it was.
QString listeSchreiben(const QString &pfad, const QString &titel, const ListenEintraege &eintraege);

// Entries as a data file holds them, each the word, TDaten::Trenner and the hint, and back; an
// entry without a separator is a hint without a word, as the game reads it.
QStringList alsSaetze(const ListenEintraege &eintraege);
ListenEintraege ausSaetzen(const QStringList &saetze);
