// The list editor's main window.
#include "ListenFenster.h"

#include "CsvLesen.h"
#include "CsvVorschau.h"
#include "Dateiname.h"
#include "ListenAustausch.h"
#include "ListenDatei.h"
#include "ListenModell.h"
#include "ListenTexte.h"
#include "Trace.h"
#include "ZellenEingabe.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QSaveFile>
#include <QScreen>
#include <QStatusBar>
#include <QTableView>
#include <QUndoStack>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Builds the editor window round one ListenModell and one QUndoStack and carries out the file
// commands. Edits go to the model, and its signals bring the title, the check results and the
// state of the current row back into the widgets. Reading and writing are left to the functions
// for lists, import and export; the window keeps the path and whether that path may be written. An
// existing list is given up only after aenderungenKlaeren agrees. listeSetzen then puts the new
// one in place, and schreiben ties the list to the file it was saved in.
QString text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

} // namespace

// The order of the calls matters: the menus take actions that must exist, and verbinden needs the
// table's selection model, which is there only once anordnen has set the model. The empty list
// comes last, so that its signals already reach the labels.
ListenFenster::ListenFenster(Ordner ordner, Trace *trace, QWidget *parent)
    : QMainWindow(parent), m_ordner(std::move(ordner)), m_trace(trace), m_undo(new QUndoStack(this)),
      m_modell(new ListenModell(m_undo, this)), m_titel(new QLineEdit), m_titelPruefung(new QLabel),
      m_tabelle(new QTableView), m_zeile(new QLabel), m_zaehler(new QLabel)
{
    aktionenAnlegen();
    menusAnlegen();
    anordnen();
    verbinden();
    listeSetzen({}, false, {}, {});
}

ListenFenster::~ListenFenster() = default;

void ListenFenster::aktionenAnlegen()
{
    // The slot may be a member function or a lambda, hence auto. The window is the parent of each
    // action and deletes it.
    const auto aktion = [this](const char *name, QList<QKeySequence> tasten, auto slot) {
        auto *a = new QAction(text(name), this);
        a->setShortcuts(tasten);
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    m_neu = aktion(ListenTexte::Neu, {QKeySequence::New}, &ListenFenster::neu);
    m_oeffnen = aktion(ListenTexte::Oeffnen, {QKeySequence::Open}, &ListenFenster::oeffnenWaehlen);
    m_speichern = aktion(ListenTexte::Speichern, {QKeySequence::Save}, &ListenFenster::speichern);
    m_speichernUnter = aktion(ListenTexte::SpeichernUnter, {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
                              &ListenFenster::speichernUnter);
    m_importieren = aktion(ListenTexte::Importieren, {QKeySequence(Qt::CTRL | Qt::Key_I)}, &ListenFenster::importieren);
    m_exportieren = aktion(ListenTexte::Exportieren, {QKeySequence(Qt::CTRL | Qt::Key_E)}, &ListenFenster::exportieren);
    // Goes through close and so through closeEvent, which asks about unsaved changes just as the
    // window's own close button does.
    m_beenden = aktion(ListenTexte::Beenden, {QKeySequence(Qt::CTRL | Qt::Key_Q)}, &ListenFenster::close);

    // The stack makes these two actions itself: it enables them only when there is a step to take
    // and adds the step's text to the prefix given here.
    m_rueckgaengig = m_undo->createUndoAction(this, text(ListenTexte::Rueckgaengig));
    m_rueckgaengig->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Z)});
    m_wiederholen = m_undo->createRedoAction(this, text(ListenTexte::Wiederholen));
    m_wiederholen->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});

    m_zeileNeu = aktion(ListenTexte::ZeileNeu, {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::Key_Insert)},
                        &ListenFenster::zeileNeu);
    m_zeileLoeschen = aktion(ListenTexte::ZeileLoeschen, {QKeySequence::Delete}, &ListenFenster::zeilenLoeschen);
    // Only while the table itself has the keyboard: in a cell being edited, Entf deletes a character.
    m_zeileLoeschen->setShortcutContext(Qt::WidgetShortcut);
    // A widget shortcut works for the widgets that hold the action, so the table must be given it
    // and not just the menu.
    m_tabelle->addAction(m_zeileLoeschen);
    m_nachOben = aktion(ListenTexte::NachOben, {QKeySequence(Qt::ALT | Qt::Key_Up)}, [this] { zeileVerschieben(-1); });
    m_nachUnten = aktion(ListenTexte::NachUnten, {QKeySequence(Qt::ALT | Qt::Key_Down)}, [this] { zeileVerschieben(1); });
    m_sortieren = aktion(ListenTexte::Sortieren, {}, [this] { m_modell->sortieren(); });
}

void ListenFenster::menusAnlegen()
{
    QMenu *datei = menuBar()->addMenu(text(ListenTexte::MenuDatei));
    datei->addActions({m_neu, m_oeffnen, m_speichern, m_speichernUnter});
    datei->addSeparator();
    datei->addActions({m_importieren, m_exportieren});
    datei->addSeparator();
    datei->addAction(m_beenden);
    QMenu *bearbeiten = menuBar()->addMenu(text(ListenTexte::MenuBearbeiten));
    bearbeiten->addActions({m_rueckgaengig, m_wiederholen});
    bearbeiten->addSeparator();
    bearbeiten->addActions({m_zeileNeu, m_zeileLoeschen, m_nachOben, m_nachUnten, m_sortieren});
}

void ListenFenster::anordnen()
{
    auto *titelText = new QLabel(text(ListenTexte::Titel));
    titelText->setBuddy(m_titel);
    m_titel->setAccessibleName(text(ListenTexte::A11yTitel));
    m_titel->installEventFilter(this);
    m_titelPruefung->setWordWrap(true);
    m_titelPruefung->setTextFormat(Qt::PlainText);
    m_titelPruefung->setStyleSheet(QStringLiteral("color: #b00000"));

    m_tabelle->setModel(m_modell);
    m_tabelle->setAccessibleName(text(ListenTexte::A11yTabelle));
    // setItemDelegate does not take ownership; the table as parent is what deletes the delegate.
    auto *eingabe = new ZellenEingabe(m_tabelle);
    // Tells the model where one edit of a cell ends and the next begins. ZelleAendern merges
    // keystrokes only within the same edit.
    connect(eingabe, &ZellenEingabe::eingabeBeginnt, m_modell, &ListenModell::eingabeBeginnt);
    m_tabelle->setItemDelegate(eingabe);
    m_tabelle->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed |
                               QAbstractItemView::DoubleClicked);
    m_tabelle->setWordWrap(false);
    // Hints and messages both run long: they share what the word leaves.
    m_tabelle->horizontalHeader()->setSectionResizeMode(ListenModell::SpalteHinweis, QHeaderView::Stretch);
    m_tabelle->horizontalHeader()->setSectionResizeMode(ListenModell::SpaltePruefung, QHeaderView::Stretch);

    auto *mitte = new QWidget;
    auto *layout = new QVBoxLayout(mitte);
    auto *titelZeile = new QHBoxLayout;
    titelZeile->addWidget(titelText);
    titelZeile->addWidget(m_titel, 1);
    layout->addLayout(titelZeile);
    layout->addWidget(m_titelPruefung);
    layout->addWidget(m_tabelle, 1);
    setCentralWidget(mitte);

    // Labels whose text changes keep it as their name, so that each change is announced; what
    // they are is their description.
    m_zaehler->setAccessibleDescription(text(ListenTexte::A11yZaehler));
    m_zeile->setAccessibleDescription(text(ListenTexte::A11yZeile));
    m_titelPruefung->setAccessibleDescription(text(ListenTexte::A11yTitelPruefung));
    // Side by side, never one over the other: each keeps its own part of the bar.
    statusBar()->addWidget(m_zeile, 1);
    statusBar()->addPermanentWidget(m_zaehler);
    // Only possible after setCentralWidget: schriftSetzen uses centralWidget() without asking
    // whether there is one.
    schriftSetzen(font());
}

void ListenFenster::verbinden()
{
    // textEdited comes from the player's typing and not from setText, so a title set by undo does
    // not return to the model as a new change.
    connect(m_titel, &QLineEdit::textEdited, m_modell, &ListenModell::titelSetzen);
    connect(m_modell, &ListenModell::titelGeaendert, this, [this](const QString &titel) {
        // setText moves the cursor to the end. Without the comparison, a letter typed in the
        // middle of the title would throw the cursor out of its place.
        if (m_titel->text() != titel)
            m_titel->setText(titel);
    });
    connect(m_modell, &ListenModell::geprueft, this, &ListenFenster::pruefungZeigen);
    connect(m_modell, &ListenModell::zeigen, this, &ListenFenster::zeigen);
    connect(m_modell, &QAbstractItemModel::dataChanged, this, [this](const QModelIndex &von) {
        // The free bytes depend on word and hint alone, so news from the check column is passed
        // over, as are changes that begin in another row.
        if (von.column() != ListenModell::SpaltePruefung && von.row() == m_tabelle->currentIndex().row())
            zeileMelden(von.row());
    });
    connect(m_tabelle->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &aktuell) { zeileMelden(aktuell.row()); });
    // Saving, or undoing back to the saved state, makes the stack clean and takes the mark off the
    // window title; redoing from there sets it again.
    connect(m_undo, &QUndoStack::cleanChanged, this, [this](bool sauber) { setWindowModified(!sauber); });
}

void ListenFenster::schriftSetzen(const QFont &schrift)
{
    centralWidget()->setFont(schrift);
    statusBar()->setFont(schrift);
    const QFontMetrics masse(schrift);
    // The row height follows the font, with 10 pixels to spare, so that larger letters are not cut
    // off.
    m_tabelle->verticalHeader()->setDefaultSectionSize(masse.height() + 10);
    // Room for a long word ("Meerschweinchen"), and for about 80 characters across, as far as the
    // screen allows.
    m_tabelle->setColumnWidth(ListenModell::SpalteWort, masse.horizontalAdvance(QString(16, u'n')));
    // The fixed sizes are lower bounds. Characters 8 wide and 20 high give 1000 x 640; 15 wide and
    // 40 high give 1200 x 720. On a screen with 1280 x 720 available, the latter is then held to
    // nine tenths, 1152 x 648.
    QSize groesse(std::max(1000, 80 * masse.averageCharWidth()), std::max(640, 18 * masse.height()));
    if (const QScreen *bildschirm = screen())
        groesse = groesse.boundedTo(bildschirm->availableSize() * 0.9);
    resize(groesse);
}

bool ListenFenster::eventFilter(QObject *object, QEvent *event)
{
    // Undo and redo in the title field are the list's: each change of the title is a step there.
    if (object == m_titel && event->type() == QEvent::ShortcutOverride) {
        const auto *taste = static_cast<QKeyEvent *>(event);
        const QKeyCombination kombination = taste->keyCombination();
        for (const QAction *a : {m_rueckgaengig, m_wiederholen}) {
            if (a->shortcuts().contains(QKeySequence(kombination))) {
                event->ignore();
                return true;
            }
        }
    }
    return QMainWindow::eventFilter(object, event);
}

void ListenFenster::paintEvent(QPaintEvent *event)
{
    QMainWindow::paintEvent(event);
    // std::exchange sets the flag and returns its old value, so the line is written at the first
    // paint and not at later ones.
    if (!std::exchange(m_gemalt, true) && m_trace)
        m_trace->line({QStringLiteral("window"), QStringLiteral("shown")});
}

void ListenFenster::closeEvent(QCloseEvent *event)
{
    // Cancelling the question, or a save that fails or is broken off, keeps the window open.
    if (aenderungenKlaeren())
        event->accept();
    else
        event->ignore();
}

// Replaces the list without asking; callers settle unsaved changes first. An empty pfad stands for
// a list that has no file yet.
void ListenFenster::listeSetzen(const QString &pfad, bool schreibgeschuetzt, const QString &titel,
                                const ListenEintraege &eintraege)
{
    m_pfad = pfad;
    m_schreibgeschuetzt = schreibgeschuetzt;
    m_modell->laden(titel, eintraege);
    setWindowModified(false);
    fensterTitelSetzen();
    // A reset model leaves no row current, and says nothing of it.
    zeileMelden(-1);
    // An empty list starts in the title field, a filled one at its first word, ready for the
    // keyboard.
    if (eintraege.isEmpty())
        m_titel->setFocus();
    else {
        zeigen(0, ListenModell::SpalteWort);
        m_tabelle->setFocus();
    }
}

void ListenFenster::fensterTitelSetzen()
{
    QString name = m_pfad.isEmpty() ? text(ListenTexte::Unbenannt) : QFileInfo(m_pfad).fileName();
    if (m_schreibgeschuetzt)
        name = text(ListenTexte::Schreibgeschuetzt).arg(name);
    // Qt shows "[*]" as an asterisk while the window is marked modified and as nothing otherwise.
    // Both texts go into one arg call, so that a "%2" inside a file name is not taken for the
    // second place.
    setWindowTitle(QStringLiteral("%1[*] – %2").arg(name, text(ListenTexte::Programm)));
}

// Runs whenever the model reports a finished check. Problems of the title stand in their own
// label, which takes no room while there are none; the counts go to the status bar.
void ListenFenster::pruefungZeigen()
{
    const ListenPruefung &pruefung = m_modell->pruefung();
    QStringList titel;
    for (const ListenProblem &problem : pruefung.titel)
        titel.append(problem.meldung);
    m_titelPruefung->setText(titel.join(QStringLiteral("; ")));
    m_titelPruefung->setVisible(!titel.isEmpty());

    QStringList teile;
    // The parts are gathered first and joined afterwards, so two errors and one warning read as
    // both texts with a comma between, and no comma is left over when one part is missing.
    if (pruefung.fehler > 0)
        teile.append(text(ListenTexte::Fehler).arg(pruefung.fehler));
    if (pruefung.warnungen == 1)
        teile.append(text(ListenTexte::EineWarnung));
    else if (pruefung.warnungen > 1)
        teile.append(text(ListenTexte::Warnungen).arg(pruefung.warnungen));
    m_zaehler->setText(teile.isEmpty() ? text(ListenTexte::KeineProbleme) : teile.join(QStringLiteral(", ")));
}

void ListenFenster::zeileMelden(int zeile)
{
    // -1 is the row of an invalid index and also what listeSetzen passes on purpose. The test must
    // come before at(), which accepts only existing rows.
    if (zeile < 0 || zeile >= m_modell->rowCount()) {
        m_zeile->clear();
        return;
    }
    const ListenEintrag &eintrag = m_modell->eintraege().at(zeile);
    const int frei = freieBytes(eintrag.wort, eintrag.hinweis);
    // What an empty entry has free is the whole allowance. If frei is -3, the message names 3
    // bytes too many and this allowance; rows are counted from 1 for the player.
    const int erlaubt = freieBytes({}, {});
    m_zeile->setText(frei >= 0 ? text(ListenTexte::BytesFrei).arg(zeile + 1).arg(frei)
                               : text(ListenTexte::BytesZuViel).arg(zeile + 1).arg(-frei).arg(erlaubt));
}

void ListenFenster::zeigen(int zeile, int spalte)
{
    const QModelIndex ziel = m_modell->index(zeile, spalte);
    // If the cell is already current, the selection is left alone and the table only scrolls to
    // it.
    if (ziel != m_tabelle->currentIndex())
        m_tabelle->selectionModel()->setCurrentIndex(ziel, QItemSelectionModel::ClearAndSelect);
    m_tabelle->scrollTo(ziel);
}

QMessageBox::StandardButton ListenFenster::box(QMessageBox::Icon icon, const QString &meldung,
                                               QMessageBox::StandardButtons knoepfe,
                                               QMessageBox::StandardButton standard)
{
    // Written before exec, which returns only when the box is answered; the trace therefore shows
    // a box that is still open.
    if (m_trace)
        m_trace->line({QStringLiteral("box"), meldung});
    QMessageBox frage(icon, text(ListenTexte::Programm), meldung, knoepfe, this);
    // Messages contain file names and titles, which must appear as they are and not be read as
    // markup.
    frage.setTextFormat(Qt::PlainText);
    if (standard != QMessageBox::NoButton)
        frage.setDefaultButton(standard);
    return static_cast<QMessageBox::StandardButton>(frage.exec());
}

// Returns the chosen path, or an empty one when the dialog is cancelled. For saving, a name that
// does not exist yet is allowed; for opening, the file must exist.
QString ListenFenster::dateiWaehlen(bool speichernS, const QString &titel, const QString &vorschlag,
                                    const QString &filter)
{
    QFileDialog dialog(this, titel, vorschlag, filter);
    dialog.setAcceptMode(speichernS ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(speichernS ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    QList<QUrl> orte;
    // Folders that do not exist are left out of the sidebar; the home folder is added in any case.
    for (const QString &ordner : {m_ordner.eigene, m_ordner.mitgelieferte}) {
        if (QFileInfo(ordner).isDir())
            orte.append(QUrl::fromLocalFile(ordner));
    }
    orte.append(QUrl::fromLocalFile(QDir::homePath()));
    dialog.setSidebarUrls(orte);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().first();
}

// True means that the current list may be given up: nothing was changed, the player discards it,
// or it has been saved. Callers must stop on false.
bool ListenFenster::aenderungenKlaeren()
{
    if (m_undo->isClean())
        return true;
    const QString name = m_modell->titel().trimmed().isEmpty() ? text(ListenTexte::Unbenannt) : m_modell->titel();
    switch (box(QMessageBox::Question, text(ListenTexte::Aenderungen).arg(name),
                QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save)) {
    case QMessageBox::Save:
        // The result of saving decides, so a failed write or a cancelled file dialog does not cost
        // the player the list.
        return speichern();
    case QMessageBox::Discard:
        return true;
    default:
        return false;
    }
}

void ListenFenster::neu()
{
    if (aenderungenKlaeren())
        listeSetzen({}, false, {}, {});
}

void ListenFenster::oeffnenWaehlen()
{
    const QString start = QFileInfo(m_ordner.eigene).isDir() ? m_ordner.eigene : m_ordner.mitgelieferte;
    const QString pfad = dateiWaehlen(false, text(ListenTexte::OeffnenTitel), start, text(ListenTexte::FilterListen));
    if (!pfad.isEmpty())
        oeffnen(pfad);
}

// Everything that can refuse the file comes before listeSetzen, so after a failure the list shown
// so far is still there. True means that the new list is in place, even if its file was cut off.
bool ListenFenster::oeffnen(const QString &pfad)
{
    if (!aenderungenKlaeren())
        return false;
    const GeleseneListe liste = listeLesen(pfad);
    if (!liste.fehler.isEmpty()) {
        box(QMessageBox::Warning, text(ListenTexte::LesenFehlgeschlagen).arg(QDir::toNativeSeparators(pfad), liste.fehler),
            QMessageBox::Ok);
        return false;
    }
    if (liste.eintraege.size() > MaxListenEintraege) {
        box(QMessageBox::Warning,
            text(ListenTexte::ZuGrossZumOeffnen)
                .arg(QDir::toNativeSeparators(pfad))
                .arg(liste.eintraege.size())
                .arg(MaxListenEintraege),
            QMessageBox::Ok);
        return false;
    }
    // The bundled lists belong to the game; a list the player may not write is read-only as well.
    const QFileInfo datei(pfad);
    // Canonical paths resolve links, so a bundled list is recognised by whichever way it was
    // reached. The test for an empty folder comes first, since an empty path names no folder to
    // compare with.
    const bool mitgeliefert = !m_ordner.mitgelieferte.isEmpty() &&
                              datei.canonicalPath() == QFileInfo(m_ordner.mitgelieferte).canonicalFilePath();
    listeSetzen(datei.absoluteFilePath(), mitgeliefert || !datei.isWritable(), liste.titel, liste.eintraege);
    // The list is already open when this warning appears; the complete entries can still be used.
    if (liste.abgeschnitten)
        box(QMessageBox::Warning, text(ListenTexte::Abgeschnitten).arg(datei.fileName()), QMessageBox::Ok);
    return true;
}

bool ListenFenster::fehlerfrei()
{
    const ListenPruefung &pruefung = m_modell->pruefung();
    // Only errors stand in the way of saving. Warnings are shown in the status bar and do not
    // count here.
    if (pruefung.fehler == 0)
        return true;
    box(QMessageBox::Warning,
        text(ListenTexte::NichtSpeicherbar).arg(text(ListenTexte::Fehler).arg(pruefung.fehler), pruefung.ersterFehler()),
        QMessageBox::Ok);
    return false;
}

// A list with a writable file of its own goes straight back there. A new or read-only one goes to
// the player's folder under eigenerName, with a question first if that would replace or hide
// another list.
bool ListenFenster::speichern()
{
    if (!fehlerfrei())
        return false;
    if (!m_pfad.isEmpty() && !m_schreibgeschuetzt)
        return schreiben(m_pfad);

    // mkpath also succeeds when the folder is already there, so only a folder that cannot be made
    // ends up here.
    if (!QDir().mkpath(m_ordner.eigene)) {
        box(QMessageBox::Warning, text(ListenTexte::OrdnerFehlt).arg(QDir::toNativeSeparators(m_ordner.eigene)),
            QMessageBox::Ok);
        return false;
    }
    const QString name = eigenerName();
    const QString pfad = QDir(m_ordner.eigene).filePath(name);
    // No is the default button, so pressing Enter without reading replaces nothing.
    const auto gefragt = [this](const char *frage, const QString &name) {
        return box(QMessageBox::Question, text(frage).arg(name), QMessageBox::Yes | QMessageBox::No, QMessageBox::No) ==
               QMessageBox::Yes;
    };
    // Refusing leads to the choice of another name, not to the end of saving. The second question
    // is left out for a read-only list, whose copy is meant to carry the bundled name.
    if (QFileInfo::exists(pfad)) {
        if (!gefragt(ListenTexte::Ersetzen, name))
            return speichernUnter();
    } else if (!m_schreibgeschuetzt && !m_ordner.mitgelieferte.isEmpty() &&
               QFileInfo::exists(QDir(m_ordner.mitgelieferte).filePath(name))) {
        // The game lists an own file in the place of the bundled one of the same name.
        if (!gefragt(ListenTexte::Verdecken, name))
            return speichernUnter();
    }
    return schreiben(pfad);
}

QString ListenFenster::eigenerName() const
{
    // A bundled list keeps its name: the player's copy then stands in its place in the game.
    if (m_schreibgeschuetzt && !m_pfad.isEmpty())
        return QFileInfo(m_pfad).fileName();
    return dateinameAusTitel(m_modell->titel());
}

bool ListenFenster::speichernUnter()
{
    if (!fehlerfrei())
        return false;
    // The result is not needed: the folder is only the suggestion, and the player can choose
    // another in the dialog.
    QDir().mkpath(m_ordner.eigene);
    const QString vorschlag = QDir(m_ordner.eigene).filePath(eigenerName());
    QString pfad = dateiWaehlen(true, text(ListenTexte::SpeichernTitel), vorschlag, text(ListenTexte::FilterListen));
    if (pfad.isEmpty())
        return false;
    if (!pfad.endsWith(QStringLiteral(".dat"), Qt::CaseInsensitive))
        pfad += QStringLiteral(".dat");
    return schreiben(pfad);
}

// A failed write changes nothing in the window: path, read-only mark and undo stack stay, and the
// list still counts as unsaved.
bool ListenFenster::schreiben(const QString &pfad)
{
    const QString fehler = listeSchreiben(pfad, m_modell->titel(), m_modell->eintraege());
    if (!fehler.isEmpty()) {
        box(QMessageBox::Warning, text(ListenTexte::SchreibenFehlgeschlagen).arg(QDir::toNativeSeparators(pfad), fehler),
            QMessageBox::Ok);
        return false;
    }
    m_pfad = QFileInfo(pfad).absoluteFilePath();
    // Whatever the list was opened from, it now belongs to the file just written, and the next
    // save goes there without a question. The title is set afterwards because it shows both path
    // and mark.
    m_schreibgeschuetzt = false;
    m_undo->setClean();
    fensterTitelSetzen();
    statusBar()->showMessage(text(ListenTexte::Gespeichert).arg(QDir::toNativeSeparators(m_pfad)));
    if (m_trace)
        m_trace->line({QStringLiteral("saved"), m_pfad});
    return true;
}

// The model is not touched until anhaengen at the end, so an import that is refused or cancelled
// at any earlier point leaves the list unchanged.
void ListenFenster::importieren()
{
    const QString pfad =
        dateiWaehlen(false, text(ListenTexte::ImportTitel), QDir::homePath(), text(ListenTexte::FilterImport));
    if (pfad.isEmpty())
        return;
    // Returns nothing, which lets the refusals below report and leave in one statement.
    const auto melden = [this, &pfad](const QString &grund) {
        box(QMessageBox::Warning, text(ListenTexte::ImportFehlgeschlagen).arg(QFileInfo(pfad).fileName(), grund),
            QMessageBox::Ok);
    };
    const Checked<QByteArray> inhalt = importDateiLesen(pfad);
    if (!inhalt.ok())
        return melden(inhalt.error);

    TextImport liste;
    // The ending decides: .txt is read as the text form, anything else as CSV.
    if (pfad.endsWith(QStringLiteral(".txt"), Qt::CaseInsensitive)) {
        const Checked<TextImport> gelesen = textImportieren(inhalt.value);
        if (!gelesen.ok())
            return melden(gelesen.error);
        liste = gelesen.value;
    } else {
        const CsvErgebnis tabelle = csvLesen(inhalt.value);
        if (!tabelle.ok())
            return melden(tabelle.fehler);
        CsvVorschau vorschau(this);
        const std::optional<bool> ueberschrift = vorschau.ausfuehren(tabelle.tabelle);
        // Cancelling the preview is the player's choice and no failure, so no message follows.
        if (!ueberschrift)
            return;
        const CsvEintraegeErgebnis ergebnis = csvEintraege(tabelle.tabelle, *ueberschrift);
        if (!ergebnis.ok())
            return melden(ergebnis.fehler);
        // Only the entries are filled in here; liste.titel stays empty for a CSV file.
        liste.eintraege = ergebnis.eintraege;
    }
    // Counts the rows already in the list together with the new ones; reaching the limit exactly
    // is still allowed.
    if (const qsizetype anzahl = m_modell->rowCount() + liste.eintraege.size(); anzahl > MaxListenEintraege)
        return melden(text(ListenTexte::ZuGrossZumImportieren).arg(anzahl).arg(MaxListenEintraege));
    m_modell->anhaengen(liste.eintraege, liste.titel, text(ListenTexte::ImportSchritt));
    statusBar()->showMessage(liste.eintraege.size() == 1 ? text(ListenTexte::EinEintragImportiert)
                                                         : text(ListenTexte::Importiert).arg(liste.eintraege.size()));
}

void ListenFenster::exportieren()
{
    // Turned into text before a file is asked for, so a list that cannot be written this way is
    // refused at once. The check before saving is not made here.
    const Checked<QByteArray> inhalt = alsText(m_modell->titel(), m_modell->eintraege());
    if (!inhalt.ok()) {
        box(QMessageBox::Warning, text(ListenTexte::ExportFehlgeschlagen).arg(inhalt.error), QMessageBox::Ok);
        return;
    }
    // dateinameAusTitel ends in ".dat", four characters: "Meine Tiere.dat" becomes "Meine
    // Tiere.txt".
    const QString vorschlag =
        QDir::home().filePath(dateinameAusTitel(m_modell->titel()).chopped(4) + QStringLiteral(".txt"));
    const QString pfad = dateiWaehlen(true, text(ListenTexte::ExportTitel), vorschlag, text(ListenTexte::FilterText));
    if (pfad.isEmpty())
        return;
    // QSaveFile writes beside the target and replaces it only at commit. If opening, writing or
    // committing fails, a file already there keeps its content.
    QSaveFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly) || datei.write(inhalt.value) != inhalt.value.size() || !datei.commit())
        box(QMessageBox::Warning, text(ListenTexte::ExportFehlgeschlagen).arg(datei.errorString()), QMessageBox::Ok);
}

void ListenFenster::zeileNeu()
{
    const int aktuell = m_tabelle->currentIndex().row();
    // With row 2 current the new row becomes 3; without a current row it goes to the end.
    const int zeile = aktuell < 0 ? m_modell->rowCount() : aktuell + 1;
    m_modell->leereZeileEinfuegen(zeile);
    m_tabelle->setFocus();
    zeigen(zeile, ListenModell::SpalteWort);
}

void ListenFenster::zeilenLoeschen()
{
    QList<int> zeilen;
    // Several selected cells of one row give its number several times; ZeilenEntfernen sorts the
    // numbers and drops the repeats.
    for (const QModelIndex &index : m_tabelle->selectionModel()->selectedIndexes())
        zeilen.append(index.row());
    // With nothing selected, the row of the current cell is taken instead.
    if (zeilen.isEmpty() && m_tabelle->currentIndex().isValid())
        zeilen.append(m_tabelle->currentIndex().row());
    m_modell->zeilenEntfernen(zeilen);
}

void ListenFenster::zeileVerschieben(int richtung)
{
    const QModelIndex aktuell = m_tabelle->currentIndex();
    if (!aktuell.isValid())
        return;
    // The target is passed on as computed: moving up from row 0 hands -1 to the model.
    m_modell->zeileVerschieben(aktuell.row(), aktuell.row() + richtung);
}
