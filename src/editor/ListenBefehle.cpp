// The undo steps.
#include "ListenBefehle.h"

#include "ListenModell.h"

#include <algorithm>

// Each command holds the model by reference and its own copy of what it needs to go both ways, so
// redo and undo just hand stored values to ListenModell. QUndoStack calls redo when a command is
// pushed, and that first call makes the change; the constructors leave the model as it is. Row
// numbers are right only while steps are undone and redone in stack order. Title and cell changes
// can merge with the step before them.
TitelAendern::TitelAendern(ListenModell &modell, QString alt, QString neu)
    : m_modell(modell), m_alt(std::move(alt)), m_neu(std::move(neu))
{
    setText(QStringLiteral("Titel ändern"));
}

void TitelAendern::redo()
{
    m_modell.titelAendern(m_neu);
}

void TitelAendern::undo()
{
    m_modell.titelAendern(m_alt);
}

bool TitelAendern::mergeWith(const QUndoCommand *other)
{
    // QUndoStack offers only a command with the same id, so the cast holds. m_alt stays the text
    // before the first keystroke.
    m_neu = static_cast<const TitelAendern *>(other)->m_neu;
    setObsolete(m_neu == m_alt); // typed and taken back: no step at all
    return true;
}

ZelleAendern::ZelleAendern(ListenModell &modell, Zelle zelle, QString alt, QString neu)
    : m_modell(modell), m_zelle(zelle), m_alt(std::move(alt)), m_neu(std::move(neu))
{
    setText(zelle.spalte == ListenModell::SpalteWort ? QStringLiteral("Wort ändern")
                                                      : QStringLiteral("Hinweis ändern"));
}

void ZelleAendern::redo()
{
    m_modell.zelleAendern(m_zelle.zeile, m_zelle.spalte, m_neu);
}

void ZelleAendern::undo()
{
    m_modell.zelleAendern(m_zelle.zeile, m_zelle.spalte, m_alt);
}

bool ZelleAendern::mergeWith(const QUndoCommand *other)
{
    const auto *spaeter = static_cast<const ZelleAendern *>(other);
    // The same row and column are not enough: edits 4 and 5 of one cell stay two steps.
    if (!(spaeter->m_zelle == m_zelle))
        return false;
    m_neu = spaeter->m_neu;
    setObsolete(m_neu == m_alt);
    return true;
}

ZeilenEinfuegen::ZeilenEinfuegen(ListenModell &modell, int zeile, ListenEintraege eintraege, const QString &text,
                                 QUndoCommand *eltern)
    : QUndoCommand(text, eltern), m_modell(modell), m_zeile(zeile), m_eintraege(std::move(eintraege))
{
}

void ZeilenEinfuegen::redo()
{
    m_modell.einfuegen(m_zeile, m_eintraege);
}

void ZeilenEinfuegen::undo()
{
    m_modell.entfernen(m_zeile, int(m_eintraege.size()));
}

ZeilenEntfernen::ZeilenEntfernen(ListenModell &modell, QList<int> zeilen)
    : m_modell(modell), m_zeilen(std::move(zeilen))
{
    // Rows 5, 2, 5 become 2, 5: redo and undo rely on ascending numbers, and a repeated one would
    // take out a neighbour as well.
    std::sort(m_zeilen.begin(), m_zeilen.end());
    m_zeilen.erase(std::unique(m_zeilen.begin(), m_zeilen.end()), m_zeilen.end());
    for (const int zeile : std::as_const(m_zeilen))
        m_eintraege.append(modell.eintraege().at(zeile));
    setText(m_zeilen.size() == 1 ? QStringLiteral("Zeile löschen") : QStringLiteral("Zeilen löschen"));
}

void ZeilenEntfernen::redo()
{
    // From the last, so that the numbers of the others still hold.
    for (qsizetype i = m_zeilen.size() - 1; i >= 0; --i)
        m_modell.entfernen(m_zeilen[i], 1);
}

void ZeilenEntfernen::undo()
{
    // Upwards, because each number counts the earlier rows as already back: with 2 and 5 taken
    // out, 5 is right only once 2 stands again.
    for (qsizetype i = 0; i < m_zeilen.size(); ++i)
        m_modell.einfuegen(m_zeilen[i], {m_eintraege[i]});
}

ZeileVerschieben::ZeileVerschieben(ListenModell &modell, int zeile, int ziel)
    : m_modell(modell), m_zeile(zeile), m_ziel(ziel)
{
    setText(ziel < zeile ? QStringLiteral("Zeile nach oben") : QStringLiteral("Zeile nach unten"));
}

void ZeileVerschieben::redo()
{
    m_modell.verschieben(m_zeile, m_ziel);
}

void ZeileVerschieben::undo()
{
    m_modell.verschieben(m_ziel, m_zeile);
}

ReihenfolgeAendern::ReihenfolgeAendern(ListenModell &modell, ListenEintraege alt, ListenEintraege neu,
                                       const QString &text)
    : QUndoCommand(text), m_modell(modell), m_alt(std::move(alt)), m_neu(std::move(neu))
{
}

void ReihenfolgeAendern::redo()
{
    m_modell.ersetzen(m_neu);
}

void ReihenfolgeAendern::undo()
{
    m_modell.ersetzen(m_alt);
}
