// The background colour dialog: list, two buttons, arranged from their fonts.
#include "KoHintergrund.h"

#include "FokusZeigen.h"
#include "Kontrast.h"
#include "Layout.h"
#include "Messen.h"
#include "Platzierung.h"
#include "ResConst.h"
#include "SchriftZuweisen.h"

#include <QFontMetrics>
#include <QIcon>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

// The row number in ListBox1 is the only record of the choice. CaptionZuweisen fills the list
// without selecting a row, so HintergrundNr gives -1 until SetHintergrundNr is called.
THintergrundForm::THintergrundForm(QWidget *AOwner, int ARand)
    : QDialog(AOwner), FRand(ARand), ListBox1(new QListWidget(this)), Button1(new QPushButton(this)),
      Button2(new QPushButton(this))
{
    NurSchliessfeld(this);
    ListBox1->setAccessibleName(QString::fromUtf8(ResConst::SA11yHintergrundfarben));
    Button1->setDefault(true);
    // With autoDefault on both buttons, Enter presses Button1 while the list has the focus, but
    // Button2 once the focus is there.
    Button1->setAutoDefault(true);
    Button2->setAutoDefault(true);
    setTabOrder(ListBox1, Button1);
    setTabOrder(Button1, Button2);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    // The first click of the double click has already made the row current, so accepting needs no
    // further selection.
    connect(ListBox1, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    CaptionZuweisen(QString::fromUtf8(ResConst::SSchrifthintergrundWaehlen), QString::fromUtf8(ResConst::SBtnOk),
                    QString::fromUtf8(ResConst::SBtnAbbrechen));
}

void THintergrundForm::CaptionZuweisen(const QString &ACaption, const QString &ABtn1Caption,
                                       const QString &ABtn2Caption)
{
    setWindowTitle(ACaption);
    Button1->setText(ABtn1Caption);
    Button2->setText(ABtn2Caption);
    // Emptied first, so that a second call does not double the entries. This also drops the
    // selection and the icons, which must then be set again.
    ListBox1->clear();
    for (const char *name : HintergrundNamen)
        ListBox1->addItem(QString::fromUtf8(name));
}

int THintergrundForm::HintergrundNr() const
{
    return ListBox1->currentRow();
}

void THintergrundForm::SetHintergrundNr(int AHintergrundNr)
{
    ListBox1->setCurrentRow(HintergrundNrGueltig(AHintergrundNr));
}

TColor THintergrundForm::HintergrundFarbe() const
{
    // With no row selected, -1 becomes entry 0 here, so at() stays within the table.
    return HintergrundFarben.at(HintergrundNrGueltig(HintergrundNr()));
}

// Each entry shows a field of its colour with a sample of text as it would stand on it.
void THintergrundForm::SchriftartZuweisen(const TSchrift &AFont, TColor AColor)
{
    ::SchriftartZuweisen(this, TKlassenRegel::Dialog, AFont, AColor);
    const QFont font = AlsQFont(AFont);
    const QString probe = QString::fromUtf8(ResConst::SFarbProbe);
    const QFontMetrics metrics(font);
    // One line height of extra width leaves half of it on each side of the centred sample: 60 wide
    // and 20 high gives a field of 80 x 20.
    const QSize feld(metrics.horizontalAdvance(probe) + metrics.height(), metrics.height());
    ListBox1->setIconSize(feld);
    for (int i = 0; i < ListBox1->count(); ++i) {
        const TColor hintergrund = HintergrundFarben.at(i);
        QPixmap bild(feld);
        bild.fill(AlsQColor(hintergrund));
        QPainter maler(&bild);
        maler.setFont(font);
        // The window-text colour is settled per entry: white on "Marineblau", black on "Gelb".
        maler.setPen(AlsQColor(TextFarbe(AFont.Color, hintergrund)));
        maler.drawText(bild.rect(), Qt::AlignCenter, probe);
        maler.end();
        QIcon symbol(bild);
        symbol.addPixmap(bild, QIcon::Selected); // not tinted with the selection's colour
        ListBox1->item(i)->setIcon(symbol);
    }
}

std::optional<int> THintergrundForm::Ausfuehren(const TSchrift &AFont)
{
    SchriftartZuweisen(AFont, HintergrundFarbe());
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    return HintergrundNr();
}

void THintergrundForm::showEvent(QShowEvent *AEvent)
{
    QDialog::showEvent(AEvent);
    SchalterEinrichten();
    // Taken at showing, so a number set before then is what a rejected dialog returns to.
    MerkItemIndex = ListBox1->currentRow();
    ListBox1->setFocus();
    // Focused before the window manager activates the dialog: presented with its entry once it has.
    FokusZeigen(ListBox1);
}

void THintergrundForm::done(int AResult)
{
    // Accepting and rejecting both end here. The row is put back before QDialog::done, so whoever
    // is told of the result already reads the old number.
    if (AResult == QDialog::Rejected)
        ListBox1->setCurrentRow(MerkItemIndex);
    QDialog::done(AResult);
}

// Measures captions, title and rows, so texts and fonts must be set before. The second width is
// half of what the title needs beyond three margins, rounded up: title 301 and FRand 8 give 139,
// and 2 * 139 + 24 = 302 holds it.
void THintergrundForm::SchalterEinrichten()
{
    const int hoehe = GetControlHeight(Button1->font(), Button1);
    const QString laengste = Layout::LaengsteCaption({Button1->text(), Button2->text()});
    // In a small font the buttons widen until the dialog holds its title.
    const int breite = std::max(GetTextWidth(Button1->font(), laengste + QStringLiteral("MM")),
                                (TitelleistenBreite(this) - 3 * FRand + 1) / 2);
    // Row 0 stands for all rows, as their icons share one size.
    const int listenHoehe = Layout::HgListenHoehe(LineHeight(ListBox1->font()), ListBox1->count(),
                                                  ListBox1->sizeHintForRow(0), ListBox1->frameWidth());
    const Layout::HgAnordnung a = Layout::HgAnordnen(hoehe, breite, FRand, listenHoehe, GroessteClientGroesse(this));
    ListBox1->setGeometry(a.ListBox1);
    Button1->setGeometry(a.Button1);
    Button2->setGeometry(a.Button2);
    // The controls have fixed positions and no layout to move them, so the dialog must not be
    // resized.
    setFixedSize(a.Client);
    FensterEinrichten();
}

void THintergrundForm::FensterEinrichten()
{
    FPlatz.Platzieren(this);
}
