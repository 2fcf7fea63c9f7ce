// The main window: controls, menu and wiring; the window side of the game's effects.
#include "Haupt.h"

#include "Benachrichtigung.h"
#include "BringFormsToFront.h"
#include "DatDatF.h"
#include "Einstellungen.h"
#include "HilfeMenu.h"
#include "HinweisBereich.h"
#include "KoHintergrund.h"
#include "Layout.h"
#include "MenuLeistenStil.h"
#include "MenuTastatur.h"
#include "MessageBoxes.h"
#include "Messen.h"
#include "Platzierung.h"
#include "ResConst.h"
#include "SchriftDialog.h"
#include "SchriftZuweisen.h"
#include "Tastatur.h"
#include "TastenNamen.h"
#include "Trace.h"
#include "WortAnzeige.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QScreen>
#include <QStatusBar>
#include <QTextDocument>
#include <QTimer>

#include <cmath>

namespace {

QString Text(const char *AText)
{
    return QString::fromUtf8(AText);
}

const QKeySequence kNeuTaste(Qt::CTRL | Qt::Key_N);

// Keys that move the caret or the focus.
bool IstNavigation(const QKeyEvent *AKey)
{
    switch (AKey->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
        return true;
    default:
        return false;
    }
}

TAntwort AlsAntwort(QMessageBox::StandardButton AButton)
{
    switch (AButton) {
    case QMessageBox::Yes:
        return TAntwort::Ja;
    case QMessageBox::No:
        return TAntwort::Nein;
    default:
        return TAntwort::Sonstige;
    }
}

} // namespace

TForm1::TForm1(const QString &AProgrammOrdner, const platform::UserStore &AStore, MessageBoxes &ABoxen,
               Trace *ATrace)
    : FStore(AStore), FBoxen(ABoxen), FTrace(ATrace), FCues(AProgrammOrdner),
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
    Verbinden();
    GroesseErzwingen();
    // The window manager frames the window some time after it is shown, and no event tells this
    // window when: the frame is looked for until it is there.
    FRahmenWarten.setInterval(50);
    connect(&FRahmenWarten, &QTimer::timeout, this, [this] {
        if (FRahmen.isNull())
            RahmenPruefen();
        // A box opened before the window manager has given the new window the keyboard would be
        // left without it (openbox activates the window after framing it), so it waits for that too.
        const bool fertig = !FRahmen.isNull() && isActiveWindow();
        if (fertig || FRahmenFrist.hasExpired()) {
            FRahmenWarten.stop();
            GroesseMelden(); // the client area, and so the size that fits, is final now
        }
    });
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

    FTitel = Text(ResConst::SLblTitelLeer);
    LblTitel = new QLabel(FTitel, client);
    LblTitel->setAutoFillBackground(true);

    Memo1 = new THinweisBereich(client);
    Memo1->setTabChangesFocus(true);
    Memo1->setContextMenuPolicy(Qt::NoContextMenu);
    Memo1->setUndoRedoEnabled(false);
    // The design fonts, until the player's font is applied.
    QFont memoFont(QStringLiteral("Arial"));
    memoFont.setPixelSize(20);
    Memo1->setFont(memoFont);

    Edit1 = new TWortAnzeige(client);
    QFont editFont(QStringLiteral("Arial"));
    editFont.setPixelSize(13);
    Edit1->setFont(editFont);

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
    }

    for (QWidget *control : {static_cast<QWidget *>(Edit1), static_cast<QWidget *>(Memo1),
                             static_cast<QWidget *>(BtnNeu), static_cast<QWidget *>(BtnWeiter),
                             static_cast<QWidget *>(BtnAufgeben)})
        control->installEventFilter(this);
    StatusPanels->installEventFilter(this);
}

bool TForm1::eventFilter(QObject *AObject, QEvent *AEvent)
{
    if (AEvent->type() == QEvent::ShortcutOverride) {
        // Qt's edits claim Ctrl+A and other keys for themselves; the menu's shortcuts come first.
        const auto *key = static_cast<QKeyEvent *>(AEvent);
        const QKeySequence pressed(key->keyCombination());
        for (const QAction *action : {MenuSpielNeu, MenuSpielBeenden, MenuAktWeiter, MenuAktAufgeben}) {
            if (action->shortcut() == pressed)
                return true; // left unaccepted, so the shortcut fires
        }
    } else if (AEvent->type() == QEvent::Resize && AObject == StatusPanels) {
        PanelsEinrichten();
    } else if (AEvent->type() == QEvent::KeyPress) {
        return TasteVerarbeiten(AObject, static_cast<QKeyEvent *>(AEvent));
    } else if (AEvent->type() == QEvent::KeyRelease) {
        const auto *key = static_cast<QKeyEvent *>(AEvent);
        FWiederholung.Wiederholt(false, key->nativeScanCode(), key->timestamp(), key->isAutoRepeat());
    } else if (AEvent->type() == QEvent::InputMethod) {
        // What an input method composes (a dead key and a letter) is typed like a key's character,
        // and like it never reaches a control's text.
        const QString getippt = static_cast<QInputMethodEvent *>(AEvent)->commitString();
        for (const QChar zeichen : getippt)
            FBoxen.guarded([&] { FRegeln.Edit1KeyPress(TastenQuelle(AObject), zeichen); });
        return true;
    }
    return QMainWindow::eventFilter(AObject, AEvent);
}

TTastenQuelle TForm1::TastenQuelle(const QObject *AObject) const
{
    return AObject == Edit1   ? TTastenQuelle::Wortanzeige
           : AObject == Memo1 ? TTastenQuelle::Hinweisbereich
                              : TTastenQuelle::Schalter;
}

bool TForm1::TasteVerarbeiten(QObject *AObject, QKeyEvent *AKey)
{
    const TTastenQuelle quelle = TastenQuelle(AObject);
    const bool schalter = quelle == TTastenQuelle::Schalter;
    const bool wiederholt =
        FWiederholung.Wiederholt(true, AKey->nativeScanCode(), AKey->timestamp(), AKey->isAutoRepeat());
    if (const std::optional<QChar> zeichen =
            Tastatur::GetipptesZeichen(AKey->key(), AKey->modifiers(), AKey->text(), wiederholt)) {
        // Buttons take no characters: the window offers them to the access keys first.
        if (schalter && Tastatur::IstZugriffstaste(*zeichen, LblWort->text())) {
            Edit1->setFocus(Qt::ShortcutFocusReason);
            return true;
        }
        FBoxen.guarded([&] { FRegeln.Edit1KeyPress(quelle, *zeichen); });
    }
    // The text areas keep only the keys that move the caret or the focus: typed characters never
    // reach their text, nor do Delete, cut, paste or undo. A button still clicks on space and Enter.
    return !schalter && !IstNavigation(AKey);
}

void TForm1::showEvent(QShowEvent *AEvent)
{
    QMainWindow::showEvent(AEvent);
    FRahmenFrist.setRemainingTime(10000);
    FRahmenWarten.start();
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
        FensterEinrichten();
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
    GroessePassendMachen(AktSchriftart);
    ::SchriftartZuweisen(this, TKlassenRegel::Hauptfenster, AktSchriftart, AktHintergrundFarbe);
    SchalterEinrichten();
}

bool TForm1::SchriftPasst(const TSchrift &AFont) const
{
    const int punkte = AFont.SizeInPoints();
    // A size beyond the screen's height in pixels is not even measured.
    if (punkte < 1 || punkte > QGuiApplication::primaryScreen()->availableGeometry().height())
        return false;
    return Layout::HauptAnordnen(MasseMessen(AlsQFont(AFont))).Passt;
}

// The largest size up to the chosen one in which the window still shows every control.
void TForm1::GroessePassendMachen(TSchrift &AFont) const
{
    if (SchriftPasst(AFont))
        return;
    int passt = 1;
    int zuGross = std::min(AFont.SizeInPoints(), QGuiApplication::primaryScreen()->availableGeometry().height()) + 1;
    while (zuGross - passt > 1) {
        const int mitte = passt + (zuGross - passt) / 2;
        TSchrift probe = AFont;
        probe.SetSize(mitte);
        (SchriftPasst(probe) ? passt : zuGross) = mitte;
    }
    AFont.SetSize(passt);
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
        GroessePassendMachen(AktSchriftart);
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
    HintergrundForm->SchriftartZuweisen(AktSchriftart, HintergrundFarben.at(HintergrundNr()));
    if (HintergrundForm->exec() == QDialog::Accepted) {
        SetHintergrundNr(HintergrundForm->HintergrundNr());
        RegistryLadenSpeichern(false);
    }
}

void TForm1::moveEvent(QMoveEvent *AEvent)
{
    QMainWindow::moveEvent(AEvent);
    RahmenPruefen();
}

// The window manager frames the window after it is shown; only then is the outer size known.
void TForm1::RahmenPruefen()
{
    const QMargins rahmen = Rahmen(this);
    if (rahmen != FRahmen) {
        FRahmen = rahmen;
        GroesseErzwingen();
        FensterEinrichten();
    }
}

// The window's outer size is fixed: the work area's width and 80 % of its height.
void TForm1::GroesseErzwingen()
{
    const QSize aussen = Layout::HauptFensterGroesse(QGuiApplication::primaryScreen()->availableGeometry());
    setFixedSize(aussen - RahmenGroesse(FRahmen));
}

void TForm1::FensterEinrichten()
{
    const QRect arbeitsflaeche = QGuiApplication::primaryScreen()->availableGeometry();
    AussenNach(this, Layout::HauptFensterPosition(arbeitsflaeche, size() + RahmenGroesse(FRahmen), isMaximized()), FRahmen);
}

// Every control is measured in the player's font, which the class rule has just handed out.
Layout::HauptMasse TForm1::MasseMessen(const QFont &AFont) const
{
    const QSize wort = LabelGroesse(AFont, LblWort->text());
    Layout::HauptMasse masse;
    masse.ClientWidth = width();
    masse.ClientHeight = height() - menuBar()->sizeHint().height() - GetControlHeight(AFont, statusBar());
    masse.LblTitelHeight = LineHeight(AFont);
    masse.LblWortWidth = wort.width();
    masse.LblWortHeight = wort.height();
    masse.Edit1Height = GetControlHeight(AFont, Edit1);
    masse.ButtonHeight = GetControlHeight(AFont, BtnNeu);
    masse.ButtonTextWidth = SchalterTextBreite(AFont, {BtnNeu->text(), BtnWeiter->text(), BtnAufgeben->text()});
    masse.HinweisZeichenBreite = BreitestesZeichen(AFont);
    masse.HinweisZeilenHoehe = int(std::ceil(QFontMetricsF(AFont).lineSpacing()));
    masse.HinweisRand = Memo1->frameWidth() + int(std::ceil(Memo1->document()->documentMargin()));
    return masse;
}

void TForm1::SchalterEinrichten()
{
    QStatusBar *statusBar1 = statusBar();
    statusBar1->setFixedHeight(GetControlHeight(statusBar1->font(), statusBar1));

    const Layout::HauptMasse masse = MasseMessen(AlsQFont(AktSchriftart));
    const Layout::HauptAnordnung a = Layout::HauptAnordnen(masse);
    Memo1->setGeometry(a.Memo1);
    LblWort->setGeometry(QRect(a.LblWort, QSize(masse.LblWortWidth, masse.LblWortHeight)));
    Edit1->setGeometry(a.Edit1);
    QPushButton *const buttons[] = {BtnNeu, BtnWeiter, BtnAufgeben};
    for (int i = 0; i < 3; ++i)
        buttons[i]->setGeometry(a.Buttons[i]);
    LblTitel->move(LblTitel->x(), a.LblTitelTop);
    TitelMitte(QString());
    PanelsEinrichten();
}

// The panels follow the width the status bar's own layout gives them; the word count and the
// points are never cut, the status text is shortened when nothing else helps.
void TForm1::PanelsEinrichten()
{
    std::array<int, 2> braucht{};
    for (int i = 0; i < 2; ++i)
        braucht[i] = PanelBreite(i, FPanelTexte[i]);
    const std::array<int, 3> breiten = Layout::PanelBreiten(StatusPanels->width(), braucht);
    int links = 0;
    for (int i = 0; i < 3; ++i) {
        Panels[i]->setGeometry(links, 0, breiten[i], StatusPanels->height());
        links += breiten[i];
    }
    for (int i = 0; i < 2; ++i)
        Panels[i]->setText(FPanelTexte[i]);
    const int platz = breiten[2] - PanelBreite(2, QString());
    Panels[2]->setText(Panels[2]->fontMetrics().elidedText(FPanelTexte[2], Qt::ElideRight, std::max(0, platz)));
}

// The width a panel needs for AText: the text and the panel's frame and margins.
int TForm1::PanelBreite(int APanel, const QString &AText) const
{
    const QLabel *panel = Panels[APanel];
    return panel->fontMetrics().horizontalAdvance(AText) + 2 * (panel->frameWidth() + panel->margin()) +
           panel->fontMetrics().horizontalAdvance(u' ');
}

// The title has no access key: an "&" in it is drawn as it is, and the label takes the size it
// draws its text in. A title wider than the client area is shortened to fit.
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
    if (!ATitel.isEmpty()) {
        FTitel = ATitel;
        if (FTrace)
            FTrace->line({QStringLiteral("title"), ATitel});
    }
    const int breite = centralWidget()->width();
    LblTitel->setText(QFontMetrics(LblTitel->font()).elidedText(FTitel, Qt::ElideRight, breite));
    const QSize groesse = LblTitel->sizeHint().boundedTo(QSize(breite, QWIDGETSIZE_MAX));
    LblTitel->setGeometry(Layout::TitelLinks(breite, groesse.width()), LblTitel->y(), groesse.width(),
                          groesse.height());
}

// --- the game's effects ---

void TForm1::WortAnzeigen(const QString &AWort)
{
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
    FHinweisZeilen.insert(std::clamp<qsizetype>(AIndex, 0, FHinweisZeilen.size()), AZeile);
    HinweisZeigen();
}

void TForm1::HinweisCursorAnfang()
{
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
    FPanelTexte[APanel] = AText;
    PanelsEinrichten();
    if (FTrace)
        FTrace->line({QStringLiteral("status"), QString::number(APanel), AText});
}

void TForm1::EingabeFreigeben(bool FreiS)
{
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

std::optional<QString> TForm1::DateiWaehlen()
{
    if (!FDdForm)
        return std::nullopt;
    FDdForm->SchriftartZuweisen(AktSchriftart, AktHintergrundFarbe);
    const int ergebnis = FDdForm->exec();
    // When the chooser closes right after a box of its own, the window manager may leave the
    // focus with neither: the game's window takes it back.
    activateWindow();
    if (ergebnis != QDialog::Accepted)
        return std::nullopt;
    return FDdForm->FileName;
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
