// A window stand-in for the rules model: keeps what a window would show, logs every effect in
// order, and answers questions from scripts.
#pragma once

#include "SpielEffekte.h"
#include "SpielRegeln.h"

#include <QStringList>

#include <array>
#include <deque>
#include <stdexcept>

// Implements the effects interface without a window: calls that change the display update plain
// public fields, and the effects add text lines to the log, so a test can check the end state or
// the sequence. Questions and file choices take their replies from queues that the test fills
// beforehand; one with no reply left throws std::logic_error. Announcements go to a list of their
// own. If the test sets the pointer to the rules, focusing the word calls back into them, so
// recorder and rules refer to each other.
class EffektRecorder : public TSpielEffekte {
public:
    // What the window shows
    QString wort;
    int wortCursor = -1;
    QStringList hinweis;
    std::array<QString, 3> status;
    bool eingabe = false;
    QString fokus; // "wort" or "hinweis"
    QString titel = QStringLiteral("-");
    bool sichtbar = true;

    // Every effect in order, one line each
    QStringList log;
    // What a screen reader was told, in order (kept apart from the log)
    QStringList ansagen;

    // Scripted answers
    std::deque<TAntwort> antworten;
    // An entry may be nullopt, which is handed out like a file name; that differs from an empty
    // queue, which throws.
    std::deque<std::optional<QString>> dateien;
    bool cueFehler = false;

    // Not owned; while it is null, focusing the word is merely recorded.
    TSpielRegeln *regeln = nullptr; // for Edit1Enter on focus

    void WortAnzeigen(const QString &AWort) override
    {
        wort = AWort;
        log << QStringLiteral("word %1").arg(AWort);
    }
    void WortCursorSetzen(int APos) override
    {
        wortCursor = APos;
        log << QStringLiteral("caret %1").arg(APos);
    }
    void WortFokussieren() override
    {
        fokus = QStringLiteral("wort");
        log << QStringLiteral("focus word");
        // Runs after the focus line is logged, so that effects raised by Edit1Enter stand behind
        // it in the log.
        if (regeln)
            regeln->Edit1Enter();
    }
    void HinweisLeeren() override
    {
        hinweis.clear();
        log << QStringLiteral("hint clear");
    }
    void HinweisZeileAnfuegen(const QString &AZeile) override
    {
        hinweis.append(AZeile);
        log << QStringLiteral("hint add %1").arg(AZeile);
    }
    void HinweisZeileEinfuegen(int AIndex, const QString &AZeile) override
    {
        hinweis.insert(AIndex, AZeile);
        // The text goes in last: a "%1" inside it is then not taken for a place to fill.
        log << QStringLiteral("hint insert %1 %2").arg(AIndex).arg(AZeile);
    }
    void HinweisCursorAnfang() override { log << QStringLiteral("hint caret 0"); }
    void HinweisFokussieren() override
    {
        fokus = QStringLiteral("hinweis");
        log << QStringLiteral("focus hint");
    }
    void StatusSetzen(int APanel, const QString &AText) override
    {
        // at() throws std::out_of_range for a panel outside 0 to 2.
        status.at(APanel) = AText;
        log << QStringLiteral("status %1 %2").arg(APanel).arg(AText);
    }
    void EingabeFreigeben(bool FreiS) override
    {
        eingabe = FreiS;
        log << QStringLiteral("input %1").arg(FreiS ? 1 : 0);
    }
    void Meldung(const QString &AText) override { log << QStringLiteral("box ok %1").arg(AText); }
    void MeldungVorgelesen(const QString &AText, const QString &AVorgelesen) override
    {
        log << QStringLiteral("box ok %1 read as %2").arg(AText, AVorgelesen);
    }
    TAntwort InfoFrage(const QString &AText) override
    {
        log << QStringLiteral("box info %1").arg(AText);
        return naechsteAntwort();
    }
    TAntwort Bestaetigung(const QString &AText) override
    {
        log << QStringLiteral("box confirm %1").arg(AText);
        return naechsteAntwort();
    }
    void WavAbspielen(const QString &ADatei) override
    {
        // Throws before logging, so a failed cue leaves no line in the log.
        if (cueFehler)
            throw std::runtime_error("kein Audiogerät");
        log << QStringLiteral("cue %1").arg(ADatei);
    }
    std::optional<QString> DateiWaehlen() override
    {
        log << QStringLiteral("choose");
        if (dateien.empty())
            throw std::logic_error("unexpected file choice");
        auto datei = dateien.front();
        dateien.pop_front();
        return datei;
    }
    void Beschaeftigt(bool AJaS) override { log << QStringLiteral("busy %1").arg(AJaS ? 1 : 0); }
    void TitelMitte(const QString &ATitel) override
    {
        // An empty title keeps the previous one, yet the call is still logged.
        if (!ATitel.isEmpty())
            titel = ATitel;
        log << QStringLiteral("title %1").arg(ATitel);
    }
    bool FensterSichtbar() const override { return sichtbar; }
    void Ansagen(const TSpielAnsage &AAnsage) override { ansagen << AnsageText(AAnsage); }

private:
    TAntwort naechsteAntwort()
    {
        // front() on an empty deque is undefined, so a question the script did not foresee ends in
        // an exception; its text is already logged by then.
        if (antworten.empty())
            throw std::logic_error("unexpected question");
        const TAntwort antwort = antworten.front();
        antworten.pop_front();
        return antwort;
    }
};
