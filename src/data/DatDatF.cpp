// The data file chooser: on the screen at once, listing the folders 25 ms later.
#include "DatDatF.h"

#include "DatenListe.h"
#include "FokusZeigen.h"
#include "Layout.h"
#include "MessageBoxes.h"
#include "Messen.h"
#include "Platzierung.h"
#include "ResConst.h"
#include "SchriftZuweisen.h"
#include "Trace.h"

#include <QListWidget>
#include <QPushButton>
#include <QTimer>

// Lets the player pick one word file from a modal list and hands back its full path. Ausfuehren
// applies the font and enters exec; showEvent lays out the controls and starts a single-shot
// timer, whose timeout fills the list once the event loop runs. Rows of ListBox1 and paths in
// Dateiliste share one order, so a row number is also the index of its path. OK or a double click
// stores that path and accepts; Cancel or an empty listing ends in reject.
TDdForm::TDdForm(QString ADatenOrdner, QString ASpielerOrdner, MessageBoxes &ABoxen, Trace *ATrace,
                 TDialogPlatz &APlatz, QWidget *AParent)
    : QDialog(AParent), FDatenOrdner(std::move(ADatenOrdner)), FSpielerOrdner(std::move(ASpielerOrdner)),
      FBoxen(ABoxen), FTrace(ATrace), FPlatz(APlatz),
      ListBox1(new QListWidget(this)), Button1(new QPushButton(QString::fromUtf8(ResConst::SBtnOk), this)),
      Button2(new QPushButton(QString::fromUtf8(ResConst::SBtnAbbrechen), this)), Timer1(new QTimer(this))
{
    setWindowTitle(QString::fromUtf8(ResConst::SDatendateiWaehlen));
    NurSchliessfeld(this);
    ListBox1->setAccessibleName(QString::fromUtf8(ResConst::SA11yDatendateien));

    Button1->setDefault(true);
    Button1->setAutoDefault(true);
    Button2->setAutoDefault(true); // Enter on a focused button presses that button
    ListBox1->setFocus();
    setTabOrder(ListBox1, Button1);
    setTabOrder(Button1, Button2);

    Timer1->setSingleShot(true);
    Timer1->setInterval(25);

    // Qt's event loop does not carry exceptions out of a slot, so the listing, which reads files,
    // runs through guarded.
    connect(Timer1, &QTimer::timeout, this, [this] { FBoxen.guarded([this] { Timer1Timer(); }); });
    connect(Button1, &QPushButton::clicked, this, &TDdForm::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    connect(ListBox1, &QListWidget::itemDoubleClicked, this, &TDdForm::Button1Click);
}

std::optional<QString> TDdForm::Ausfuehren(const TSchrift &AFont, TColor AColor)
{
    // Must come before exec: schalterEinrichten measures Button1's font as the dialog is shown.
    SchriftartZuweisen(AFont, AColor);
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    return FileName;
}

void TDdForm::SchriftartZuweisen(const TSchrift &AFont, TColor AColor)
{
    ::SchriftartZuweisen(this, TKlassenRegel::Dialog, AFont, AColor);
}

void TDdForm::showEvent(QShowEvent *AEvent)
{
    QDialog::showEvent(AEvent);
    schalterEinrichten();
    Timer1->start();
}

void TDdForm::hideEvent(QHideEvent *AEvent)
{
    QDialog::hideEvent(AEvent);
    if (FTrace)
        FTrace->line({QStringLiteral("chooser"), QStringLiteral("closed")});
}

void TDdForm::schalterEinrichten()
{
    const Layout::DdAnordnung a =
        Layout::DdAnordnen(GetControlHeight(Button1->font(), Button1),
                           SchalterTextBreite(Button1->font(), {Button1->text(), Button2->text()}), GroessteClientGroesse(this));
    ListBox1->setGeometry(a.ListBox1);
    Button1->setGeometry(a.Button1);
    Button2->setGeometry(a.Button2);
    setFixedSize(a.Client);
    FensterEinrichten();
}

void TDdForm::FensterEinrichten()
{
    FPlatz.Platzieren(this);
}

void TDdForm::Timer1Timer()
{
    DatenTitelEinlesen();
    if (FTrace)
        FTrace->line({QStringLiteral("chooser"), QStringLiteral("listed"), QString::number(ListBox1->count())});
    if (ListBox1->count() > 0) {
        Button1->setEnabled(true);
    } else {
        FBoxen.information(QString::fromUtf8(ResConst::SKeineDatendateien));
        Button1->setEnabled(false);
        // Takes the same path as a press of Cancel, so Ausfuehren returns nullopt.
        Button2->click();
    }
    // The list had the focus while it was filled: the screen reader hears of it, and of its entry, now.
    FokusZeigen(ListBox1);
}

void TDdForm::DatenTitelEinlesen()
{
    ListBox1->clear();
    Dateiliste = DatenDateienSuchen(FDatenOrdner, FSpielerOrdner);
    if (Dateiliste.isEmpty())
        return;
    // One object serves the whole loop; with an empty name and false its constructor reads
    // nothing.
    TDaten daten(QString(), false);
    for (const QString &pfad : std::as_const(Dateiliste)) {
        // The parent argument appends the item, which keeps rows in step with Dateiliste. If the
        // third of five files throws, rows 0 and 1 still match the first two paths, but
        // setCurrentRow is not reached.
        auto *eintrag = new QListWidgetItem(DatenTitelZeile(daten, pfad), ListBox1);
        eintrag->setData(Qt::AccessibleTextRole, DatenTitelAnsage(daten.Titel(), pfad));
    }
    ListBox1->setCurrentRow(0);
}

void TDdForm::Button1Click()
{
    // After a listing that a read error cut short no item may be selected: OK then does nothing.
    const int index = ListBox1->currentRow();
    // The order of the tests matters: without a current item the row is -1 and currentItem() is
    // null.
    if (index < 0 || !ListBox1->currentItem()->isSelected() || index >= Dateiliste.size())
        return;
    FileName = Dateiliste.at(index);
    accept();
}
