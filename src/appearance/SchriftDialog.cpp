// The font dialog with its colour list.
#include "SchriftDialog.h"

#include "Benachrichtigung.h"
#include "FokusZeigen.h"
#include "Platzierung.h"
#include "ResConst.h"
#include "SchriftZuweisen.h"
#include "StummOhneFokus.h"
#include "ZugangsFabrik.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPixmap>
#include <QPushButton>
#include <QStringListModel>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

struct TFarbEintrag {
    const char *Name;
    TColor Farbe;
};

// The colours a font can take, as the classic font dialog offers them (TColor: 0x00BBGGRR).
constexpr TFarbEintrag kFarben[] = {
    {ResConst::SFarbeFenstertext, clWindowText},
    {ResConst::SFarbeSchwarz, 0x00000000},   {ResConst::SFarbeDunkelrot, 0x00000080},
    {ResConst::SFarbeGruen, 0x00008000},     {ResConst::SFarbeOlivgruen, 0x00008080},
    {ResConst::SFarbeMarineblau, 0x00800000}, {ResConst::SFarbeViolett, 0x00800080},
    {ResConst::SFarbeBlaugruen, 0x00808000}, {ResConst::SFarbeGrau, 0x00808080},
    {ResConst::SFarbeSilber, 0x00C0C0C0},    {ResConst::SFarbeRot, 0x000000FF},
    {ResConst::SFarbeHellgruen, 0x0000FF00}, {ResConst::SFarbeGelb, 0x0000FFFF},
    {ResConst::SFarbeBlau, 0x00FF0000},      {ResConst::SFarbeFuchsie, 0x00FF00FF},
    {ResConst::SFarbeAquamarin, 0x00FFFF00}, {ResConst::SFarbeWeiss, 0x00FFFFFF},
};

QPixmap Farbfeld(TColor AFarbe)
{
    QPixmap feld(16, 16);
    feld.fill(AlsQColor(AFarbe));
    return feld;
}

// The four styles the player chooses from, named in German as the classic dialog names them,
// whatever the font file calls them ("Regular", "Book", "Bold Oblique"); a font's other styles
// ("Light", "Condensed Bold") keep their own names.
QString DeutscherStil(const QString &AStil)
{
    const QStringList teile = AStil.split(u' ', Qt::SkipEmptyParts);
    bool fett = false;
    bool kursiv = false;
    for (const QString &teil : teile) {
        if (teil == u"Bold")
            fett = true;
        else if (teil == u"Italic" || teil == u"Oblique")
            kursiv = true;
        else if (teil != u"Regular" && teil != u"Book" && teil != u"Normal" && teil != u"Roman")
            return AStil;
    }
    const char *name = fett ? (kursiv ? ResConst::SStilFettKursiv : ResConst::SStilFett)
                            : (kursiv ? ResConst::SStilKursiv : ResConst::SStilStandard);
    return QString::fromUtf8(name);
}

// The style list's entries shown and read in German; the list keeps the names Qt's dialog looks
// the styles up by, which it takes from the string list, not from the shown data.
class TStilModell : public QStringListModel {
public:
    using QStringListModel::QStringListModel;
    QVariant data(const QModelIndex &AIndex, int ARolle) const override
    {
        if (ARolle == Qt::DisplayRole || ARolle == Qt::AccessibleTextRole)
            return DeutscherStil(QStringListModel::data(AIndex, Qt::DisplayRole).toString());
        return QStringListModel::data(AIndex, ARolle);
    }
};

// Qt's dialog, inside this one (the program shows no other), is a part of it, not a dialog of its
// own: screen readers would name it ("Dialog") on the way to each of its controls.
QAccessibleInterface *TeilZugang(const QString &AKlasse, QObject *AObject)
{
    if (AKlasse == u"QFontDialog")
        return new QAccessibleWidget(static_cast<QWidget *>(AObject), QAccessible::Grouping);
    return nullptr;
}

// Qt keeps the first interface it made for an object: the factory comes before the dialog.
QFontDialog *SchriftTeilAnlegen(QWidget *AParent)
{
    ZugangsFabrikEinrichten(TeilZugang);
    return new QFontDialog(AParent);
}

// The sample as screen readers read it whole (see ZeilenZugang.h): Qt's accessible interface of a
// plain QLineEdit comes first, one of the program's own class does not.
class TBeispielZeile : public QLineEdit {
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;
};

} // namespace

TSchriftDialog::TSchriftDialog(QWidget *AParent)
    : QDialog(AParent), FSchrift(SchriftTeilAnlegen(this)), FFarbe(new QComboBox(this)),
      // In the parent's window: Orca names a dialog before each notification in it ("Schriftart Dialog").
      FAnsager(std::make_unique<TBenachrichtigungsAnsager>(AParent ? AParent->window() : this))
{
    setWindowTitle(QString::fromUtf8(ResConst::SSchriftart));
    NurSchliessfeld(this);

    // Qt's dialog serves as a part of this one; its own buttons are replaced by ours.
    FSchrift->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
    FSchrift->setWindowFlags(Qt::Widget);
    FSchrift->setSizeGripEnabled(false);
    // Its lists and fields answer Enter themselves: this dialog's filter, installed last, comes first.
    FSchrift->installEventFilter(this);
    for (QWidget *teil : FSchrift->findChildren<QWidget *>())
        teil->installEventFilter(this);
    StileEindeutschen();
    ListenBenennen();
    BeispielErsetzen();

    for (const TFarbEintrag &eintrag : kFarben)
        FFarbe->addItem(Farbfeld(eintrag.Farbe), QString::fromUtf8(eintrag.Name), QVariant::fromValue(eintrag.Farbe));
    FFarbe->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    connect(FFarbe, &QComboBox::currentIndexChanged, this, &TSchriftDialog::BeispielFaerben);
    FarbListeVerbreitern();
    auto *farbe = new QLabel(QString::fromUtf8(ResConst::SSchriftFarbe), this);
    farbe->setBuddy(FFarbe);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // The colour after Qt's part, before the buttons, as it is laid out.
    if (auto *schriftsystem = FSchrift->findChild<QComboBox *>()) {
        QWidget::setTabOrder(schriftsystem, FFarbe);
        EintragSprechen(schriftsystem);
    }
    EintragSprechen(FFarbe);
    QWidget::setTabOrder(FFarbe, buttons->button(QDialogButtonBox::Ok));
    QWidget::setTabOrder(buttons->button(QDialogButtonBox::Ok), buttons->button(QDialogButtonBox::Cancel));

    auto *farbZeile = new QHBoxLayout;
    farbZeile->addWidget(farbe);
    farbZeile->addWidget(FFarbe);
    farbZeile->addStretch();
    auto *layout = new QVBoxLayout(this);
    // A fixed size: the window manager then puts no resize handle along the bottom edge.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(FSchrift);
    layout->addLayout(farbZeile);
    layout->addWidget(buttons);
    InArbeitsflaecheEinpassen();
}

TSchriftDialog::~TSchriftDialog() = default;

// Never larger than the work area: the lists of families, styles and sizes give up width and
// height, the family list first, as it is the widest.
void TSchriftDialog::InArbeitsflaecheEinpassen()
{
    const QSize platz = GroessteClientGroesse(this);
    const QSize zuGross = sizeHint() - platz;
    const QList<QListView *> listen = FSchrift->findChildren<QListView *>();
    const QList<QLineEdit *> zeilen = FSchrift->findChildren<QLineEdit *>();
    int breiter = zuGross.width();
    for (qsizetype i = 0; i < listen.size() && breiter > 0; ++i) {
        // Each list with the line above it.
        const int breite = std::max(listen[i]->sizeHint().width(), i < zeilen.size() ? zeilen[i]->sizeHint().width() : 0);
        const int neu = std::max(breite / 3, breite - breiter);
        listen[i]->setMaximumWidth(neu);
        if (i < zeilen.size())
            zeilen[i]->setMaximumWidth(neu);
        breiter -= breite - neu;
    }
    if (zuGross.height() > 0) {
        for (QListView *liste : listen)
            liste->setMaximumHeight(std::max(liste->fontMetrics().height() * 3, liste->sizeHint().height() - zuGross.height()));
    }
}

// Placed as the game's other dialogs, its frame within the work area: Qt's own placement puts a
// dialog as wide as the work area one pixel beyond its left edge.
void TSchriftDialog::showEvent(QShowEvent *AEvent)
{
    QDialog::showEvent(AEvent);
    FPlatz.Platzieren(this);
}

// Qt's dialog would take Enter and Escape for itself (and hide itself on Escape): they belong
// to this dialog's OK and Abbrechen.
bool TSchriftDialog::eventFilter(QObject *AObject, QEvent *AEvent)
{
    // A list the player moves to is read with its entry: Qt reads the list alone, and the line
    // above it, which told the entry, stays silent here (TStummOhneFokus).
    if (AEvent->type() == QEvent::FocusIn && FSchrift->isAncestorOf(qobject_cast<QWidget *>(AObject))) {
        if (auto *liste = qobject_cast<QAbstractItemView *>(AObject))
            QTimer::singleShot(0, liste, [liste] { EintragZeigen(liste); }); // after Qt's own focus event
    }
    if ((AObject == FSchrift || FSchrift->isAncestorOf(qobject_cast<QWidget *>(AObject))) &&
        AEvent->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(AEvent);
        if (key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::KeypadModifier) {
            switch (key->key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter:
                accept();
                return true;
            case Qt::Key_Escape:
                reject();
                return true;
            default:
                break;
            }
        }
    }
    return QDialog::eventFilter(AObject, AEvent);
}

// Qt's dialog keeps its style list in creation order: family, style, size, each with the line
// above it; the style's line and list show German names.
void TSchriftDialog::StileEindeutschen()
{
    const QList<QListView *> listen = FSchrift->findChildren<QListView *>();
    const QList<QLineEdit *> zeilen = FSchrift->findChildren<QLineEdit *>();
    if (listen.size() < 2 || zeilen.size() < 2)
        return;
    listen.at(1)->setModel(new TStilModell(listen.at(1)));
    QLineEdit *stilZeile = zeilen.at(1);
    const auto eindeutschen = [stilZeile] {
        const QString deutsch = DeutscherStil(stilZeile->text());
        if (deutsch != stilZeile->text())
            stilZeile->setText(deutsch);
    };
    connect(stilZeile, &QLineEdit::textChanged, this, eindeutschen);
    // Qt's dialog has named a style already, the first of the family it starts on; a preset of
    // that very style changes nothing in the line.
    eindeutschen();
}

// The sample is the line edit in Qt's "Beispiel" box. Qt keeps the chosen font in it, so it stays,
// hidden and out of the box, and one of the program's own takes its place, with its text and font.
// (Orca reads a box with one line edit of its name as the line edit alone, with two it reads the
// box's name twice.)
void TSchriftDialog::BeispielErsetzen()
{
    QLineEdit *qtBeispiel = nullptr;
    for (QLineEdit *zeile : FSchrift->findChildren<QLineEdit *>()) {
        if (qobject_cast<QGroupBox *>(zeile->parentWidget()))
            qtBeispiel = zeile;
    }
    if (!qtBeispiel || !qtBeispiel->parentWidget()->layout())
        return;
    auto *beispiel = new TBeispielZeile(qtBeispiel->text(), qtBeispiel->parentWidget());
    beispiel->setAlignment(qtBeispiel->alignment());
    beispiel->setFont(qtBeispiel->font());
    beispiel->setSizePolicy(qtBeispiel->sizePolicy());
    beispiel->setMinimumSize(qtBeispiel->minimumSize());
    QWidget::setTabOrder(qtBeispiel, beispiel);
    delete qtBeispiel->parentWidget()->layout()->replaceWidget(qtBeispiel, beispiel);
    qtBeispiel->setParent(FSchrift);
    qtBeispiel->hide();
    // A writing system's own sample text, and each font chosen.
    connect(qtBeispiel, &QLineEdit::textChanged, beispiel, &QLineEdit::setText);
    connect(FSchrift, &QFontDialog::currentFontChanged, beispiel, &QLineEdit::setFont);
    FBeispiel = beispiel;
}

// Qt's lists have no names of their own: family, style, size in creation order.
void TSchriftDialog::ListenBenennen()
{
    const QList<QListView *> listen = FSchrift->findChildren<QListView *>();
    const char *const namen[] = {ResConst::SA11ySchriftarten, ResConst::SA11ySchriftschnitte, ResConst::SA11ySchriftgrade};
    for (qsizetype i = 0; i < std::min<qsizetype>(listen.size(), 3); ++i)
        listen.at(i)->setAccessibleName(QString::fromUtf8(namen[i]));
    if (!listen.isEmpty())
        FSchriftListe = listen.at(0);
}

// Qt 6.4 gives a closed combo box no selection for screen readers, where Orca looks for its entry:
// Orca reads "Farbe: Kombinationsfeld." and nothing when the entry changes. The box's description
// carries the entry, which Orca reads with the box, and a change the player makes is announced.
void TSchriftDialog::EintragSprechen(QComboBox *ABox)
{
    ABox->setAccessibleDescription(ABox->currentText());
    connect(ABox, &QComboBox::currentIndexChanged, this, [this, ABox] {
        ABox->setAccessibleDescription(ABox->currentText());
        if (ABox->hasFocus())
            FAnsager->Ansagen(ABox->currentText());
    });
}

// The open list marks the current entry beside its colour field, which the closed box leaves out
// of its width: without room for the mark the longest entry would be shortened.
void TSchriftDialog::FarbListeVerbreitern()
{
    QAbstractItemView *liste = FFarbe->view();
    liste->setMinimumWidth(liste->sizeHintForColumn(0) + 2 * liste->frameWidth());
}

void TSchriftDialog::BeispielFaerben()
{
    if (!FBeispiel)
        return;
    QPalette palette = FBeispiel->palette();
    palette.setColor(QPalette::Text, AlsQColor(FFarbe->currentData().value<TColor>()));
    FBeispiel->setPalette(palette);
}

void TSchriftDialog::FarbeVorwaehlen(TColor AColor)
{
    int index = FFarbe->findData(QVariant::fromValue(AColor));
    if (index < 0) {
        // A stored colour outside the list stays choosable, so confirming keeps it.
        FFarbe->addItem(Farbfeld(AColor), QString::fromUtf8(ResConst::SFarbeBenutzerdefiniert),
                        QVariant::fromValue(AColor));
        index = FFarbe->count() - 1;
        FarbListeVerbreitern();
    }
    FFarbe->setCurrentIndex(index);
    BeispielFaerben();
}

std::optional<TSchrift> TSchriftDialog::Ausfuehren(const TSchrift &AFont)
{
    QFont vorher = AlsQFont(AFont);
    vorher.setPointSize(AFont.SizeInPoints());
    // The list holds installed families only: a name that fontconfig stands in for (Arial by
    // Liberation Sans, say) is preset as the family that really draws it.
    vorher.setFamily(QFontInfo(vorher).family());
    // Qt's dialog looks the preset style up by its name, and a plain style called "Book" is not
    // found under "Normal": the style is named as the font file names it.
    const QString stil = QString::fromUtf8(AFont.Style & fsBold ? (AFont.Style & fsItalic ? ResConst::SStilFettKursiv : ResConst::SStilFett)
                                                                : (AFont.Style & fsItalic ? ResConst::SStilKursiv : ResConst::SStilStandard));
    for (const QString &name : QFontDatabase::styles(vorher.family())) {
        if (DeutscherStil(name) == stil) {
            vorher.setStyleName(name);
            break;
        }
    }
    FSchrift->setCurrentFont(vorher);
    // A style the family has no face for (DejaVu Sans has no italic face) is not in Qt's list, and
    // the list then shows another one; left as shown, it must not replace the player's style.
    const QFont gezeigt = FSchrift->currentFont();
    FarbeVorwaehlen(AFont.Color);
    // The face list first, as in the classic dialog; Qt's dialog itself takes no keys.
    if (FSchriftListe)
        FSchriftListe->setFocus();
    const TStummOhneFokus stumm;
    if (exec() != QDialog::Accepted)
        return std::nullopt;

    const QFont gewaehlt = FSchrift->currentFont();
    TSchrift ergebnis = AFont;
    ergebnis.Name = gewaehlt.family();
    ergebnis.SetSize(gewaehlt.pointSize() > 0 ? gewaehlt.pointSize() : AFont.SizeInPoints());
    ergebnis.Color = FFarbe->currentData().value<TColor>();
    const bool stilBelassen = gewaehlt.family() == gezeigt.family() && gewaehlt.styleName() == gezeigt.styleName();
    const int schnitt = stilBelassen ? AFont.Style & (fsItalic | fsBold)
                                  : (gewaehlt.italic() ? fsItalic : 0) | (gewaehlt.bold() ? fsBold : 0);
    ergebnis.Style = schnitt | (gewaehlt.underline() ? fsUnderline : 0) | (gewaehlt.strikeOut() ? fsStrikeOut : 0);
    return ergebnis;
}

#include "SchriftDialog.moc"
