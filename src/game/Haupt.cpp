// The main window: its controls, menu and wiring, its life (showing, closing) and the appearance
// dialogs of its menu. The rules' effects are carried out in HauptEffekte.cpp.
#include "Haupt.h"

#include "Benachrichtigung.h"
#include "BringFormsToFront.h"
#include "Einstellungen.h"
#include "HauptAnordner.h"
#include "HilfeMenu.h"
#include "HinweisBereich.h"
#include "KoHintergrund.h"
#include "MenuLeistenStil.h"
#include "MenuTastatur.h"
#include "MessageBoxes.h"
#include "ResConst.h"
#include "SchriftDialog.h"
#include "SchriftZuweisen.h"
#include "TastenNamen.h"
#include "TastenVerteiler.h"
#include "Trace.h"
#include "WortAnzeige.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QStatusBar>
#include <QTimer>

namespace {

using ResConst::Text;

const QKeySequence kNeuTaste(Qt::CTRL | Qt::Key_N);

} // namespace

TForm1::TForm1(const QString &AProgrammOrdner, const QString &ASpielerOrdner, const platform::UserStore &AStore,
               MessageBoxes &ABoxen, Trace *ATrace)
    : FStore(AStore), FBoxen(ABoxen), FTrace(ATrace),
      FDatenOrdner(QDir(AProgrammOrdner).filePath(QStringLiteral("Daten"))), FSpielerOrdner(ASpielerOrdner),
      FCues(AProgrammOrdner),
      FMenuStil(std::make_unique<TMenuLeistenStil>()),
      FRegeln(*this, [](int n) { return int(QRandomGenerator::global()->bounded(n)); },
              TastenName(kNeuTaste[0]))
{
    setWindowTitle(Text(ResConst::SProgrammTitel));
    FAnsager = std::make_unique<TBenachrichtigungsAnsager>(this);
    HintergrundForm = new THintergrundForm(this, 10);
    HintergrundForm->SetHintergrundNr(1);
    AktHintergrundFarbe = HintergrundForm->HintergrundFarbe();
    ControlsErstellen();
    MenuErstellen();
    new THilfeMenu(*this, AProgrammOrdner, AktSchriftart, FBoxen, FTrace); // owned by the window
    FAnordner = std::make_unique<THauptAnordner>(THauptAnordner::TControls{
        this, LblTitel, Memo1, LblWort, Edit1, {BtnNeu, BtnWeiter, BtnAufgeben}, StatusPanels, {Panels[0], Panels[1], Panels[2]}});
    Verbinden();
    FRegeln.Reset();
}

TForm1::~TForm1()
{
    // Qt deletes the menu bar after this window's fields: it must not keep the style that goes first.
    menuBar()->setStyle(nullptr);
}

void TForm1::ControlsErstellen()
{
    auto *client = new QWidget(this);
    setCentralWidget(client);

    LblTitel = new QLabel(Text(ResConst::SLblTitelLeer), client);
    LblTitel->setAutoFillBackground(true);

    Memo1 = new THinweisBereich(client);
    Memo1->setTabChangesFocus(true);
    Memo1->setContextMenuPolicy(Qt::NoContextMenu);
    Memo1->setUndoRedoEnabled(false);
    // The standard font until the player's is applied, before the window shows: it is the one most
    // starts show, so the text areas load no font the window never shows (each size of a font is
    // looked up and loaded anew, a few milliseconds of the start).
    QFont standard(QString::fromLatin1(Einstellungen::StandardName));
    standard.setPointSize(Einstellungen::StandardSize);
    Memo1->setFont(standard);

    Edit1 = new TWortAnzeige(client);
    Edit1->setFont(standard);

    LblWort = new QLabel(Text(ResConst::SLblWort), client);
    LblWort->setAutoFillBackground(true);
    LblWort->setBuddy(Edit1);

    BtnNeu = new QPushButton(Text(ResConst::SBtnNeu), client);
    BtnWeiter = new QPushButton(Text(ResConst::SBtnWeiter), client);
    BtnAufgeben = new QPushButton(Text(ResConst::SBtnAufgeben), client);
    for (QPushButton *button : {BtnNeu, BtnWeiter, BtnAufgeben}) {
        button->setAutoDefault(true); // Enter presses the focused button
        // A dead key and a letter type their composed letter here too, as in the text areas.
        button->setAttribute(Qt::WA_InputMethodEnabled);
    }

    QWidget::setTabOrder(Memo1, Edit1);
    QWidget::setTabOrder(Edit1, BtnNeu);
    QWidget::setTabOrder(BtnNeu, BtnWeiter);
    QWidget::setTabOrder(BtnWeiter, BtnAufgeben);

    QStatusBar *statusBar1 = statusBar();
    statusBar1->setSizeGripEnabled(false);
    StatusPanels = new QWidget(statusBar1);
    statusBar1->addWidget(StatusPanels, 1);
    for (int i = 0; i < 3; ++i) {
        Panels[i] = new QLabel(StatusPanels);
        Panels[i]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        Panels[i]->setAlignment((i == 2 ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter);
    }
    // The controls carry the names the game gives them, for tests and for finding them.
    const std::pair<QWidget *, const char *> namen[] = {
        {LblTitel, "LblTitel"}, {Memo1, "Memo1"},   {LblWort, "LblWort"},         {Edit1, "Edit1"},
        {BtnNeu, "BtnNeu"},     {BtnWeiter, "BtnWeiter"}, {BtnAufgeben, "BtnAufgeben"}};
    for (const auto &[control, name] : namen)
        control->setObjectName(QLatin1String(name));
    // For screen readers. A label keeps its changing text as its name, so that each change is
    // announced; what it stands for goes into its description.
    LblTitel->setAccessibleDescription(Text(ResConst::SA11yTitel));
    Memo1->setAccessibleName(Text(ResConst::SA11yHinweis));
    Edit1->setAccessibleName(Text(ResConst::SA11yWort));
    Edit1->setAccessibleDescription(Text(ResConst::SA11yWortBeschreibung));
    // The status bar goes without a name: its role is read as "Statusleiste" already.
    const char *const panelBeschreibungen[] = {ResConst::SA11yWortZaehler, ResConst::SA11yPunkte, ResConst::SA11yMeldung};
    for (int i = 0; i < 3; ++i)
        Panels[i]->setAccessibleDescription(Text(panelBeschreibungen[i]));
    Memo1->setFocus();
}

void TForm1::MenuErstellen()
{
    menuBar()->setStyle(FMenuStil.get());
    new TMenuTastatur(*menuBar()); // owned by the bar
    QMenu *menuSpiel = menuBar()->addMenu(Text(ResConst::SMenuSpiel));
    MenuSpielNeu = menuSpiel->addAction(Text(ResConst::SMenuSpielNeu));
    MenuSpielNeu->setShortcut(kNeuTaste);
    MenuSpielBeenden = menuSpiel->addAction(Text(ResConst::SMenuSpielBeenden));
    MenuSpielBeenden->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F4));

    QMenu *menuAkt = menuBar()->addMenu(Text(ResConst::SMenuAkt));
    MenuAktWeiter = menuAkt->addAction(Text(ResConst::SMenuAktWeiter));
    MenuAktWeiter->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_W));
    MenuAktAufgeben = menuAkt->addAction(Text(ResConst::SMenuAktAufgeben));
    MenuAktAufgeben->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));

    QMenu *menuAns = menuBar()->addMenu(Text(ResConst::SMenuAns));
    MenuAnsSchriftart = menuAns->addAction(Text(ResConst::SMenuAnsSchriftart));
    MenuAnsHintergrund = menuAns->addAction(Text(ResConst::SMenuAnsHintergrund));
}

void TForm1::Verbinden()
{
    // Every handler runs guarded: an error ends it and is reported, and the game goes on.
    const auto bei = [this](auto *AQuelle, auto ASignal, auto AHandler) {
        connect(AQuelle, ASignal, this, [this, AHandler] { FBoxen.guarded(AHandler); });
    };
    bei(MenuSpielNeu, &QAction::triggered, [this] { FRegeln.MenuSpielNeuClick(); });
    bei(BtnNeu, &QPushButton::clicked, [this] { FRegeln.MenuSpielNeuClick(); });
    bei(MenuAktWeiter, &QAction::triggered, [this] { FRegeln.MenuAktWeiterClick(); });
    bei(BtnWeiter, &QPushButton::clicked, [this] { FRegeln.MenuAktWeiterClick(); });
    bei(MenuAktAufgeben, &QAction::triggered, [this] { FRegeln.MenuAktAufgebenClick(); });
    bei(BtnAufgeben, &QPushButton::clicked, [this] { FRegeln.MenuAktAufgebenClick(); });
    bei(MenuSpielBeenden, &QAction::triggered, [this] { MenuSpielBeendenClick(); });
    bei(MenuAnsSchriftart, &QAction::triggered, [this] { MenuAnsSchriftartClick(); });
    bei(MenuAnsHintergrund, &QAction::triggered, [this] { MenuAnsHintergrundClick(); });
    bei(Edit1, &TWortAnzeige::Betreten, [this] { FRegeln.Edit1Enter(); });
    // A cue that cannot be played is reported after the game step that asked for it.
    connect(&FCues, &CuePlayer::failed, this, [this](const QString &AGrund) { FBoxen.error(AGrund); },
            Qt::QueuedConnection);
    connect(&FCues, &CuePlayer::started, this, [this](const QString &ADatei) {
        if (FTrace)
            FTrace->line({QStringLiteral("cue"), ADatei});
    });

    // The trace names the control that has taken the focus, once it has.
    if (FTrace) {
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *AJetzt) {
            if (AJetzt && AJetzt->window() == this)
                FTrace->line({QStringLiteral("focus"), AJetzt->objectName()});
        });
        // Any change of the hint area's text, whoever made it.
        connect(Memo1, &QPlainTextEdit::textChanged, this,
                [this] { FTrace->line({QStringLiteral("hint"), Memo1->toPlainText()}); });
        // A change of the word display's text that the game did not make (typed, pasted, dropped).
        connect(Edit1, &QLineEdit::textEdited, this,
                [this](const QString &AText) { FTrace->line({QStringLiteral("word edited"), AText}); });
    }

    // The size that fits is told once the client area is final.
    connect(FAnordner.get(), &THauptAnordner::RahmenFertig, this, &TForm1::GroesseMelden);

    FTasten = std::make_unique<TTastenVerteiler>(
        Edit1, Memo1, LblWort, std::vector<QPushButton *>{BtnNeu, BtnWeiter, BtnAufgeben},
        std::vector<const QAction *>{MenuSpielNeu, MenuSpielBeenden, MenuAktWeiter, MenuAktAufgeben},
        [this](TTastenQuelle AQuelle, QChar AZeichen) { FBoxen.guarded([&] { FRegeln.Edit1KeyPress(AQuelle, AZeichen); }); });
}

void TForm1::showEvent(QShowEvent *AEvent)
{
    QMainWindow::showEvent(AEvent);
    FAnordner->Gezeigt();
    // Arranged also when loading fails, as the first resize of the shown window would.
    const auto anordnen = qScopeGuard([this] { FormResize(); });
    // Qt shows the window again when it comes back from minimised: the settings load only once.
    if (!std::exchange(FEinstellungenGeladen, true))
        FBoxen.guarded([this] { RegistryLadenSpeichern(true); });
}

void TForm1::paintEvent(QPaintEvent *AEvent)
{
    QMainWindow::paintEvent(AEvent);
    if (!FGemalt) {
        FGemalt = true;
        if (FTrace)
            FTrace->line({QStringLiteral("window"), QStringLiteral("shown")});
        // The sound output loads and connects once the window is there, not before it. Not later
        // either: a new stream may take a sound server up to two seconds to start playing (seen
        // on PulseAudio's null sink), and a player may begin a game in less.
        QTimer::singleShot(0, &FCues, &CuePlayer::prepare);
    }
}

// After Alt alone the menu bar holds the keyboard; a click into the window ends that, as Escape
// does, also where the click lands on nothing that takes the focus.
void TForm1::mousePressEvent(QMouseEvent *AEvent)
{
    QMainWindow::mousePressEvent(AEvent);
    if (menuBar()->hasFocus()) {
        menuBar()->clearFocus(); // the bar hands the focus back to the control that had it
        if (!focusWidget())
            Memo1->setFocus(Qt::MouseFocusReason);
    }
}

void TForm1::closeEvent(QCloseEvent *AEvent)
{
    if (FRegeln.EingabeFrei() && FBoxen.confirmation(Text(ResConst::SProgrammBeenden)) != QMessageBox::Yes) {
        AEvent->ignore();
        return;
    }
    IsClosing = true;
    AEvent->accept();
    // The program ends with its main window, also when a close request from outside arrived while
    // one of its message boxes was open: that box's loop ends too.
    QCoreApplication::quit();
}

void TForm1::MenuSpielBeendenClick()
{
    close();
}

void TForm1::WMProgramClose()
{
    // Once the window has closed there is nothing left to click.
    if (!IsClosing)
        MenuSpielBeenden->trigger();
}

void TForm1::WMProgramSetFocus()
{
    BringFormsToFront();
}

void TForm1::resizeEvent(QResizeEvent *AEvent)
{
    QMainWindow::resizeEvent(AEvent);
    FormResize();
}

void TForm1::FormResize()
{
    if (!IsClosing && isVisible()) {
        SchriftartZuweisen();
        FAnordner->FensterEinrichten();
    }
}

int TForm1::HintergrundNr() const
{
    return HintergrundForm->HintergrundNr();
}

void TForm1::SetHintergrundNr(int AHintergrundNr)
{
    HintergrundForm->SetHintergrundNr(AHintergrundNr);
    AktHintergrundFarbe = HintergrundForm->HintergrundFarbe();
    SchriftartZuweisen();
}

void TForm1::SchriftartZuweisen()
{
    // A font in which the window cannot show every control and the longest hint is no choice: the
    // window takes the largest size that it can show.
    FAnordner->GroessePassendMachen(AktSchriftart);
    ::SchriftartZuweisen(this, TKlassenRegel::Hauptfenster, AktSchriftart, AktHintergrundFarbe);
    FAnordner->SchalterEinrichten(AktSchriftart);
}

// Once for each choice of size: the player learns which size is shown instead, and why.
void TForm1::GroesseMelden()
{
    if (!FGewaehlteGroesse)
        return;
    const int gewaehlt = *std::exchange(FGewaehlteGroesse, std::nullopt);
    const int gezeigt = AktSchriftart.SizeInPoints();
    if (gezeigt < gewaehlt)
        FBoxen.information(QString::asprintf(ResConst::SSchriftVerkleinert, gewaehlt, gezeigt));
}

void TForm1::RegistryLadenSpeichern(bool LadenS)
{
    const std::unique_ptr<platform::StoreKey> key = FStore.openKey(Einstellungen::Schluessel, true);
    if (!key)
        return; // nothing read or written, nothing reported
    if (LadenS) {
        const int hintergrundNr = Einstellungen::Laden(*key, AktSchriftart);
        FGewaehlteGroesse = AktSchriftart.SizeInPoints(); // told once the window has its frame
        SetHintergrundNr(hintergrundNr);
    } else
        Einstellungen::Speichern(*key, HintergrundNr(), AktSchriftart);
}

void TForm1::MenuAnsSchriftartClick()
{
    MerkActiveControl = focusWidget();
    const auto zurueck = qScopeGuard([this] { ActiveControlWiederherstellen(); });
    TSchriftDialog dialog(this);
    if (const std::optional<TSchrift> gewaehlt = dialog.Ausfuehren(AktSchriftart)) {
        AktSchriftart = *gewaehlt;
        FAnordner->GroessePassendMachen(AktSchriftart);
        SetHintergrundNr(HintergrundNr());
        RegistryLadenSpeichern(false);
        FGewaehlteGroesse = gewaehlt->SizeInPoints();
        GroesseMelden();
    }
}

void TForm1::ActiveControlWiederherstellen()
{
    if (MerkActiveControl && MerkActiveControl->isVisible() && MerkActiveControl->isEnabled())
        MerkActiveControl->setFocus(Qt::OtherFocusReason);
}

void TForm1::MenuAnsHintergrundClick()
{
    if (const std::optional<int> gewaehlt = HintergrundForm->Ausfuehren(AktSchriftart)) {
        SetHintergrundNr(*gewaehlt);
        RegistryLadenSpeichern(false);
    }
}

void TForm1::moveEvent(QMoveEvent *AEvent)
{
    QMainWindow::moveEvent(AEvent);
    FAnordner->RahmenPruefen();
}
