// What a screen reader is told after a step of the game: the rules report what happened, and
// AnsageText turns it into the German sentences, the same for every screen reader.
#pragma once

#include <QString>

#include <variant>

// A typed letter and how it was judged.
struct TRateAnsage {
    enum class TUrteil { Richtig, Falsch, SchonAufgedeckt };
    QChar Buchstabe;
    TUrteil Urteil = TUrteil::Falsch;
    int Anzahl = 0;    // how often a right letter stands in the word
    QString Wort;      // the current word
    QString Angezeigt; // the shown word after the letter
    int Punkte = 0;    // the points after the letter
};

// A word comes up: its count in this game and its length. Its hint is read by the hint area,
// which takes the focus with it.
struct TWortAnsage {
    int Nr = 0;
    int Laenge = 0;
};

// The game has ended, given up or after a solved word; ANeuTaste starts the next one.
struct TEndeAnsage {
    QString Wort;
    int Punkte = 0;
    QString NeuTaste;
};

using TSpielAnsage = std::variant<TRateAnsage, TWortAnsage, TEndeAnsage>;

QString AnsageText(const TSpielAnsage &AAnsage);

// The solution spelt out: "Das Wort war OTTO: O, T, T, O."
QString LoesungText(const QString &AWort);

// The shown word read position by position: "O, Lücke, Lücke, O".
QString WortBuchstabiert(const QString &AWort, const QString &AAngezeigt);
