// The main window's size, its font's fitting size and the arrangement of its controls.
#include "HauptAnordner.h"

#include "Messen.h"
#include "Platzierung.h"
#include "SchriftZuweisen.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTextDocument>

#include <algorithm>
#include <cmath>

namespace {

QRect Arbeitsflaeche()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

} // namespace

THauptAnordner::THauptAnordner(const TControls &AControls)
    : FControls(AControls), FTitel(AControls.LblTitel->text())
{
    FControls.StatusPanels->installEventFilter(this);
    GroesseErzwingen();
    // The window manager frames the window some time after it is shown, and no event tells the
    // window when: the frame is looked for until it is there.
    FRahmenWarten.setInterval(50);
    connect(&FRahmenWarten, &QTimer::timeout, this, [this] {
        if (FRahmen.isNull())
            RahmenPruefen();
        // A box opened before the window manager has given the new window the keyboard would be
        // left without it (openbox activates the window after framing it), so it waits for that too.
        const bool fertig = !FRahmen.isNull() && FControls.Fenster->isActiveWindow();
        if (fertig || FRahmenFrist.hasExpired()) {
            FRahmenWarten.stop();
            emit RahmenFertig();
        }
    });
}

bool THauptAnordner::eventFilter(QObject *AObject, QEvent *AEvent)
{
    if (AEvent->type() == QEvent::Resize && AObject == FControls.StatusPanels)
        PanelsEinrichten();
    return QObject::eventFilter(AObject, AEvent);
}

void THauptAnordner::Gezeigt()
{
    FRahmenFrist.setRemainingTime(10000);
    FRahmenWarten.start();
}

bool THauptAnordner::SchriftPasst(const TSchrift &AFont) const
{
    const int punkte = AFont.SizeInPoints();
    // A size beyond the screen's height in pixels is not even measured.
    if (punkte < 1 || punkte > Arbeitsflaeche().height())
        return false;
    return Layout::HauptAnordnen(MasseMessen(AlsQFont(AFont))).Passt;
}

void THauptAnordner::GroessePassendMachen(TSchrift &AFont) const
{
    if (SchriftPasst(AFont))
        return;
    int passt = 1;
    int zuGross = std::min(AFont.SizeInPoints(), Arbeitsflaeche().height()) + 1;
    while (zuGross - passt > 1) {
        const int mitte = passt + (zuGross - passt) / 2;
        TSchrift probe = AFont;
        probe.SetSize(mitte);
        (SchriftPasst(probe) ? passt : zuGross) = mitte;
    }
    AFont.SetSize(passt);
}

// The window manager frames the window after it is shown; only then is the outer size known.
void THauptAnordner::RahmenPruefen()
{
    const QMargins rahmen = Rahmen(FControls.Fenster);
    if (rahmen != FRahmen) {
        FRahmen = rahmen;
        GroesseErzwingen();
        FensterEinrichten();
    }
}

// The window's outer size is fixed: the work area's width and 80 % of its height.
void THauptAnordner::GroesseErzwingen()
{
    FControls.Fenster->setFixedSize(Layout::HauptFensterGroesse(Arbeitsflaeche()) - RahmenGroesse(FRahmen));
}

void THauptAnordner::FensterEinrichten()
{
    QMainWindow *fenster = FControls.Fenster;
    AussenNach(fenster,
               Layout::HauptFensterPosition(Arbeitsflaeche(), fenster->size() + RahmenGroesse(FRahmen), fenster->isMaximized()),
               FRahmen);
}

// Every control is measured in the player's font, which the class rule has just handed out.
Layout::HauptMasse THauptAnordner::MasseMessen(const QFont &AFont) const
{
    const TControls &c = FControls;
    const QSize wort = LabelGroesse(AFont, c.LblWort->text());
    Layout::HauptMasse masse;
    masse.ClientWidth = c.Fenster->width();
    masse.ClientHeight =
        c.Fenster->height() - c.Fenster->menuBar()->sizeHint().height() - GetControlHeight(AFont, c.Fenster->statusBar());
    masse.LblTitelHeight = LineHeight(AFont);
    masse.LblWortWidth = wort.width();
    masse.LblWortHeight = wort.height();
    masse.Edit1Height = GetControlHeight(AFont, c.Edit1);
    masse.ButtonHeight = GetControlHeight(AFont, c.Buttons[0]);
    masse.ButtonTextWidth =
        SchalterTextBreite(AFont, {c.Buttons[0]->text(), c.Buttons[1]->text(), c.Buttons[2]->text()});
    masse.HinweisZeichenBreite = BreitestesZeichen(AFont);
    masse.HinweisZeilenHoehe = int(std::ceil(QFontMetricsF(AFont).lineSpacing()));
    masse.HinweisRand = c.Memo1->frameWidth() + int(std::ceil(c.Memo1->document()->documentMargin()));
    return masse;
}

void THauptAnordner::SchalterEinrichten(const TSchrift &AFont)
{
    QStatusBar *statusBar1 = FControls.Fenster->statusBar();
    statusBar1->setFixedHeight(GetControlHeight(statusBar1->font(), statusBar1));

    const Layout::HauptMasse masse = MasseMessen(AlsQFont(AFont));
    const Layout::HauptAnordnung a = Layout::HauptAnordnen(masse);
    FControls.Memo1->setGeometry(a.Memo1);
    FControls.LblWort->setGeometry(QRect(a.LblWort, QSize(masse.LblWortWidth, masse.LblWortHeight)));
    FControls.Edit1->setGeometry(a.Edit1);
    for (int i = 0; i < 3; ++i)
        FControls.Buttons[i]->setGeometry(a.Buttons[i]);
    FControls.LblTitel->move(FControls.LblTitel->x(), a.LblTitelTop);
    TitelMitte(QString());
    PanelsEinrichten();
}

void THauptAnordner::PanelSetzen(int APanel, const QString &AText)
{
    FPanelTexte.at(APanel) = AText;
    PanelsEinrichten();
}

// The panels follow the width the status bar's own layout gives them; the word count and the
// points are never cut, the status text is shortened when nothing else helps.
void THauptAnordner::PanelsEinrichten()
{
    std::array<int, 2> braucht{};
    for (int i = 0; i < 2; ++i)
        braucht[i] = PanelBreite(i, FPanelTexte[i]);
    const std::array<int, 3> breiten = Layout::PanelBreiten(FControls.StatusPanels->width(), braucht);
    int links = 0;
    for (int i = 0; i < 3; ++i) {
        FControls.Panels[i]->setGeometry(links, 0, breiten[i], FControls.StatusPanels->height());
        links += breiten[i];
    }
    for (int i = 0; i < 2; ++i)
        FControls.Panels[i]->setText(FPanelTexte[i]);
    const int platz = breiten[2] - PanelBreite(2, QString());
    QLabel *status = FControls.Panels[2];
    status->setText(status->fontMetrics().elidedText(FPanelTexte[2], Qt::ElideRight, std::max(0, platz)));
}

// The width a panel needs for AText: the text and the panel's frame and margins.
int THauptAnordner::PanelBreite(int APanel, const QString &AText) const
{
    const QLabel *panel = FControls.Panels[APanel];
    return panel->fontMetrics().horizontalAdvance(AText) + 2 * (panel->frameWidth() + panel->margin()) +
           panel->fontMetrics().horizontalAdvance(u' ');
}

// The title has no access key: an "&" in it is drawn as it is, and the label takes the size it
// draws its text in. A title wider than the client area is shortened to fit.
void THauptAnordner::TitelMitte(const QString &ATitel)
{
    if (!ATitel.isEmpty())
        FTitel = ATitel;
    QLabel *lblTitel = FControls.LblTitel;
    const int breite = FControls.Fenster->centralWidget()->width();
    lblTitel->setText(QFontMetrics(lblTitel->font()).elidedText(FTitel, Qt::ElideRight, breite));
    const QSize groesse = lblTitel->sizeHint().boundedTo(QSize(breite, QWIDGETSIZE_MAX));
    lblTitel->setGeometry(Layout::TitelLinks(breite, groesse.width()), lblTitel->y(), groesse.width(), groesse.height());
}
