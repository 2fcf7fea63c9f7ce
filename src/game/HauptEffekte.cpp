// The main window's half of the game: what the rules' effects do to its controls, boxes and cues.
#include "Haupt.h"

#include "Benachrichtigung.h"
#include "DatDatF.h"
#include "HauptAnordner.h"
#include "MessageBoxes.h"
#include "SpielAnsage.h"
#include "Trace.h"
#include "WortAnzeige.h"

#include <QAction>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>

#include <algorithm>

namespace {

// Carries out effects on the window: each method changes a control, opens a box, plays a cue or
// passes work to the arranger or the announcer. The hint's lines live in FHinweisZeilen; its
// methods change that list first, then HinweisZeigen writes the whole list into Memo1. Answers
// from the question boxes pass through AlsAntwort, so callers deal with TAntwort and not with Qt's
// buttons. Several effects also write a trace line when FTrace is set.
TAntwort AlsAntwort(QMessageBox::StandardButton AButton)
{
    switch (AButton) {
    case QMessageBox::Yes:
        return TAntwort::Ja;
    case QMessageBox::No:
        return TAntwort::Nein;
    default:
        // Any button other than Yes and No lands here, so callers get a third result besides Ja
        // and Nein.
        return TAntwort::Sonstige;
    }
}

} // namespace

void TForm1::WortAnzeigen(const QString &AWort)
{
    // QLineEdit::setText drops the selection and puts the cursor at the end, so WortCursorSetzen
    // has an effect only when called after this.
    Edit1->setText(AWort);
    if (FTrace)
        FTrace->line({QStringLiteral("word"), AWort});
}

void TForm1::WortCursorSetzen(int APos)
{
    Edit1->setCursorPosition(APos);
}

void TForm1::WortFokussieren()
{
    Edit1->setFocus(Qt::OtherFocusReason);
}

void TForm1::HinweisZeigen()
{
    // No break follows the last line: "a" and "b" give "a\nb", and an empty list empties the box.
    Memo1->setPlainText(FHinweisZeilen.join(u'\n'));
}

void TForm1::HinweisLeeren()
{
    FHinweisZeilen.clear();
    HinweisZeigen();
}

void TForm1::HinweisZeileAnfuegen(const QString &AZeile)
{
    FHinweisZeilen.append(AZeile);
    HinweisZeigen();
}

void TForm1::HinweisZeileEinfuegen(int AIndex, const QString &AZeile)
{
    // QList::insert needs an index from 0 to size: with three lines, -1 inserts at the front and 7
    // becomes 3, which appends.
    FHinweisZeilen.insert(std::clamp<qsizetype>(AIndex, 0, FHinweisZeilen.size()), AZeile);
    HinweisZeigen();
}

void TForm1::HinweisCursorAnfang()
{
    // textCursor() returns a copy, so the move shows only after setTextCursor; moving without
    // KeepAnchor also drops a selection.
    QTextCursor cursor = Memo1->textCursor();
    cursor.movePosition(QTextCursor::Start);
    Memo1->setTextCursor(cursor);
}

void TForm1::HinweisFokussieren()
{
    Memo1->setFocus(Qt::OtherFocusReason);
}

void TForm1::StatusSetzen(int APanel, const QString &AText)
{
    FAnordner->PanelSetzen(APanel, AText);
    // The trace gets the full text, even where the panel shows it shortened.
    if (FTrace)
        FTrace->line({QStringLiteral("status"), QString::number(APanel), AText});
}

void TForm1::EingabeFreigeben(bool FreiS)
{
    // Menu actions and buttons are switched together, so that neither offers a move the other
    // refuses.
    Edit1->setReadOnly(!FreiS);
    Memo1->setReadOnly(!FreiS);
    MenuAktWeiter->setEnabled(FreiS);
    MenuAktAufgeben->setEnabled(FreiS);
    BtnWeiter->setEnabled(FreiS);
    BtnAufgeben->setEnabled(FreiS);
    if (FTrace)
        FTrace->line({QStringLiteral("input"), FreiS ? QStringLiteral("1") : QStringLiteral("0")});
}

void TForm1::Meldung(const QString &AText)
{
    FBoxen.information(AText);
}

void TForm1::MeldungVorgelesen(const QString &AText, const QString &AVorgelesen)
{
    FBoxen.information(AText, AVorgelesen);
}

TAntwort TForm1::InfoFrage(const QString &AText)
{
    return AlsAntwort(FBoxen.informationYesNo(AText));
}

TAntwort TForm1::Bestaetigung(const QString &AText)
{
    return AlsAntwort(FBoxen.confirmation(AText));
}

void TForm1::WavAbspielen(const QString &ADatei)
{
    FCues.play(ADatei);
}

// Qt stacks override cursors, so each call with true needs one with false: after two trues and one
// false the wait cursor still shows.
void TForm1::Beschaeftigt(bool AJaS)
{
    // The platform shows an application's cursor at once, before the UI thread goes back to its loop.
    if (AJaS)
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QGuiApplication::restoreOverrideCursor();
}

void TForm1::TitelMitte(const QString &ATitel)
{
    // An empty title only centres the one already shown, so it leaves no trace line.
    if (!ATitel.isEmpty() && FTrace)
        FTrace->line({QStringLiteral("title"), ATitel});
    FAnordner->TitelMitte(ATitel);
}

std::optional<QString> TForm1::DateiWaehlen()
{
    TDdForm chooser(FDatenOrdner, FSpielerOrdner, FBoxen, FTrace, FDdPlatz, this);
    const std::optional<QString> datei = chooser.Ausfuehren(AktSchriftart, AktHintergrundFarbe);
    // When the chooser closes right after a box of its own, the window manager may leave the
    // focus with neither: the game's window takes it back.
    activateWindow();
    return datei;
}

bool TForm1::FensterSichtbar() const
{
    return isVisible();
}

void TForm1::Ansagen(const TSpielAnsage &AAnsage)
{
    const QString text = AnsageText(AAnsage);
    FAnsager->Ansagen(text);
    if (FTrace)
        FTrace->line({QStringLiteral("say"), text});
}
