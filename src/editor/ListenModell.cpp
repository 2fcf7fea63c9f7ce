// The edited list and its undo steps.
#include "ListenModell.h"

#include "ListenBefehle.h"

#include <QApplication>
#include <QCollator>
#include <QStyle>
#include <QUndoStack>

#include <algorithm>

// Keeps the title and entries of one word list and serves them to table views together with the
// verdicts of the last check. An edit passes through a setter that compares or limits its input
// and pushes an undo command; QUndoStack runs the command at once, and it comes back through
// titelAendern, zelleAendern, einfuegen and their siblings. Those change the data, tell the views,
// run pruefen and then ask for the touched place to be shown. Only laden replaces the list without
// a command, and it empties the undo history.
ListenModell::ListenModell(QUndoStack *undo, QObject *parent)
    : QAbstractTableModel(parent), m_undo(undo)
{
    pruefen();
}

int ListenModell::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_eintraege.size());
}

int ListenModell::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : SpaltenAnzahl;
}

QVariant ListenModell::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_eintraege.size())
        return {};
    const ListenEintrag &eintrag = m_eintraege[index.row()];
    // value() gives an empty list for a row the last check did not cover. That happens while rows
    // are being inserted: endInsertRows lets views ask for data before pruefen has run.
    const QList<ListenProblem> &probleme = m_pruefung.zeilen.value(index.row());
    switch (index.column()) {
    case SpalteWort:
        if (role == Qt::DisplayRole || role == Qt::EditRole)
            return eintrag.wort;
        break;
    case SpalteHinweis:
        if (role == Qt::DisplayRole || role == Qt::EditRole)
            return eintrag.hinweis;
        break;
    case SpaltePruefung: {
        if (probleme.isEmpty())
            return role == Qt::DisplayRole || role == Qt::AccessibleTextRole ? QStringLiteral("in Ordnung") : QVariant();
        QStringList meldungen;
        for (const ListenProblem &problem : probleme)
            meldungen.append(problem.meldung);
        const bool fehler = std::any_of(probleme.begin(), probleme.end(), [](const auto &p) { return p.fehler; });
        if (role == Qt::DisplayRole || role == Qt::ToolTipRole)
            return meldungen.join(QStringLiteral("; "));
        // A screen reader does not get the icon, so the severity is put into words. One error
        // among several problems makes the whole row an error.
        if (role == Qt::AccessibleTextRole)
            return (fehler ? QStringLiteral("Fehler: ") : QStringLiteral("Warnung: ")) + meldungen.join(QStringLiteral("; "));
        if (role == Qt::DecorationRole)
            return QApplication::style()->standardIcon(fehler ? QStyle::SP_MessageBoxCritical
                                                              : QStyle::SP_MessageBoxWarning);
        break;
    }
    default:
        break;
    }
    return {};
}

QVariant ListenModell::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return section + 1;
    switch (section) {
    case SpalteWort:
        return QStringLiteral("Wort");
    case SpalteHinweis:
        return QStringLiteral("Hinweis");
    case SpaltePruefung:
        return QStringLiteral("Prüfung");
    default:
        return {};
    }
}

Qt::ItemFlags ListenModell::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (index.column() != SpaltePruefung)
        f |= Qt::ItemIsEditable;
    return f;
}

bool ListenModell::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole || !index.isValid() || index.column() == SpaltePruefung)
        return false;
    const QString neu = value.toString();
    const ListenEintrag &eintrag = m_eintraege.at(index.row());
    const QString &alt = index.column() == SpalteWort ? eintrag.wort : eintrag.hinweis;
    // The cell editor commits on each keystroke and once more when it closes. That last commit
    // brings the same text and must not add an undo step.
    if (neu == alt)
        return false;
    // m_eingabe numbers the edit, so keystrokes of one edit can be told from a later edit of the
    // same cell. alt refers into the entry that push changes, so don't use it as the old text
    // afterwards.
    m_undo->push(new ZelleAendern(*this, {index.row(), index.column(), m_eingabe}, alt, neu));
    return true;
}

void ListenModell::laden(const QString &titel, const ListenEintraege &eintraege)
{
    beginResetModel();
    m_titel = titel;
    m_eintraege = eintraege;
    endResetModel();
    // The old commands hold row numbers of the previous list; undone against the new one they
    // would change the wrong rows.
    m_undo->clear();
    m_undo->setClean();
    pruefen();
    emit titelGeaendert(m_titel);
}

void ListenModell::titelSetzen(const QString &titel)
{
    if (titel != m_titel)
        m_undo->push(new TitelAendern(*this, m_titel, titel));
}

void ListenModell::leereZeileEinfuegen(int zeile)
{
    // The size itself is a valid place and means appending: with 5 entries, -1 becomes 0 and 9
    // becomes 5.
    zeile = std::clamp(zeile, 0, int(m_eintraege.size()));
    m_undo->push(new ZeilenEinfuegen(*this, zeile, {ListenEintrag{}}, QStringLiteral("Zeile einfügen")));
}

void ListenModell::zeilenEntfernen(QList<int> zeilen)
{
    zeilen.removeIf([this](int z) { return z < 0 || z >= m_eintraege.size(); });
    if (!zeilen.isEmpty())
        m_undo->push(new ZeilenEntfernen(*this, std::move(zeilen)));
}

void ListenModell::zeileVerschieben(int zeile, int ziel)
{
    // ziel is the row's final position, not a gap between rows. An empty list gives letzte = -1,
    // which turns every move away.
    const int letzte = int(m_eintraege.size()) - 1;
    if (zeile < 0 || zeile > letzte || ziel < 0 || ziel > letzte || ziel == zeile)
        return;
    m_undo->push(new ZeileVerschieben(*this, zeile, ziel));
}

void ListenModell::sortieren()
{
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    ListenEintraege sortiert = m_eintraege;
    // Stable, so words that differ only in case keep their order. Sorting a sorted list therefore
    // changes nothing and adds no undo step.
    std::stable_sort(sortiert.begin(), sortiert.end(), [&collator](const ListenEintrag &a, const ListenEintrag &b) {
        return collator.compare(a.wort, b.wort) < 0;
    });
    if (sortiert != m_eintraege)
        m_undo->push(new ReihenfolgeAendern(*this, m_eintraege, sortiert, QStringLiteral("Nach Wörtern sortieren")));
}

void ListenModell::anhaengen(const ListenEintraege &eintraege, const QString &titelFallsLeer, const QString &schritt)
{
    const bool titelNehmen = m_titel.trimmed().isEmpty() && !titelFallsLeer.trimmed().isEmpty();
    if (eintraege.isEmpty() && !titelNehmen)
        return;
    // The macro makes title and rows one undo step. It is opened only when there is something to
    // push, since an empty macro would still leave a step on the stack.
    m_undo->beginMacro(schritt);
    if (titelNehmen)
        m_undo->push(new TitelAendern(*this, m_titel, titelFallsLeer));
    if (!eintraege.isEmpty())
        m_undo->push(new ZeilenEinfuegen(*this, int(m_eintraege.size()), eintraege, schritt));
    m_undo->endMacro();
}

void ListenModell::titelAendern(const QString &titel)
{
    m_titel = titel;
    pruefen();
    emit titelGeaendert(m_titel);
}

void ListenModell::zelleAendern(int zeile, int spalte, const QString &text)
{
    ListenEintrag &eintrag = m_eintraege[zeile];
    (spalte == SpalteWort ? eintrag.wort : eintrag.hinweis) = text;
    emit dataChanged(index(zeile, spalte), index(zeile, spalte));
    pruefen();
    emit zeigen(zeile, spalte);
}

void ListenModell::einfuegen(int zeile, const ListenEintraege &eintraege)
{
    // Qt wants the first and last new row, both inclusive: 3 entries at row 2 are rows 2 to 4. An
    // empty list would give a last row before the first, so callers pass at least one entry.
    beginInsertRows({}, zeile, zeile + int(eintraege.size()) - 1);
    for (qsizetype i = 0; i < eintraege.size(); ++i)
        m_eintraege.insert(zeile + i, eintraege[i]);
    endInsertRows();
    pruefen();
    emit zeigen(zeile, SpalteWort);
}

void ListenModell::entfernen(int zeile, int anzahl)
{
    beginRemoveRows({}, zeile, zeile + anzahl - 1);
    m_eintraege.remove(zeile, anzahl);
    endRemoveRows();
    pruefen();
    // Shows the row that moved up into the gap, or the last one: removing rows 3 and 4 of 5 leaves
    // 3 rows, and row 2 is shown.
    if (!m_eintraege.isEmpty())
        emit zeigen(std::min(zeile, int(m_eintraege.size()) - 1), SpalteWort);
}

void ListenModell::verschieben(int zeile, int ziel)
{
    // Qt counts the target of a move down as the row before which it goes.
    beginMoveRows({}, zeile, zeile, {}, ziel > zeile ? ziel + 1 : ziel);
    // QList::move takes the final position, unlike the call above: moving row 1 to 3 is announced
    // to Qt with 4 but done here with 3.
    m_eintraege.move(zeile, ziel);
    endMoveRows();
    pruefen();
    emit zeigen(ziel, SpalteWort);
}

void ListenModell::ersetzen(const ListenEintraege &eintraege)
{
    beginResetModel();
    m_eintraege = eintraege;
    endResetModel();
    pruefen();
    if (!m_eintraege.isEmpty())
        emit zeigen(0, SpalteWort);
}

void ListenModell::pruefen()
{
    m_pruefung = listePruefen(m_titel, m_eintraege);
    // One change can change the verdict of other rows (a word twice).
    if (!m_eintraege.isEmpty())
        emit dataChanged(index(0, SpaltePruefung), index(int(m_eintraege.size()) - 1, SpaltePruefung));
    // Sent for an empty list too, so that the counts also follow when the last row goes.
    emit geprueft();
}
