// Dialog placement from the frame the window manager gave the dialog.
#include "Platzierung.h"

#include "Layout.h"
#include "window_search.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <optional>
#include <utility>

namespace {

QMargins RahmenOderBesitzer(const QWidget *ADialog)
{
    const QMargins eigener = Rahmen(ADialog);
    if (!eigener.isNull() || !ADialog->parentWidget())
        return eigener;
    return Rahmen(ADialog->parentWidget()->window());
}

// Centred over the owner's window; moved right or down where it would begin left of or above the
// work area of the owner's screen.
QPoint UeberDemBesitzer(const QWidget *ADialog, const QSize &AAussen)
{
    const QWidget *besitzer = ADialog->parentWidget()->window();
    const QRect ueber = besitzer->geometry().marginsAdded(Rahmen(besitzer));
    const QRect flaeche = besitzer->screen()->availableGeometry();
    const QPoint mitte = ueber.topLeft() + QPoint((ueber.width() - AAussen.width()) / 2, (ueber.height() - AAussen.height()) / 2);
    return {std::max(mitte.x(), flaeche.left()), std::max(mitte.y(), flaeche.top())};
}

} // namespace

QMargins Rahmen(const QWidget *AFenster)
{
    // A window not created yet has no frame; asking for its id would create it.
    const WId fenster = AFenster->isWindow() ? AFenster->internalWinId() : 0;
    if (!fenster)
        return {};
    if (const std::optional<platform::FrameExtents> rahmen = platform::WindowFrameExtents(fenster))
        return QMargins(rahmen->left, rahmen->top, rahmen->right, rahmen->bottom);
    // On X11 only the window manager's word counts: Qt's xcb plugin guesses the frame from the
    // window tree, which is wrong while the frame is being built. Elsewhere (the offscreen test
    // platform) Qt's frame is the only one there is.
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        return {};
    const QRect aussen = AFenster->frameGeometry();
    const QRect innen = AFenster->geometry();
    return QMargins(innen.left() - aussen.left(), innen.top() - aussen.top(), aussen.right() - innen.right(),
                    aussen.bottom() - innen.bottom());
}

QSize RahmenGroesse(const QMargins &ARahmen)
{
    return {ARahmen.left() + ARahmen.right(), ARahmen.top() + ARahmen.bottom()};
}

void AussenNach(QWidget *AFenster, const QPoint &AAussen, const QMargins &ARahmen)
{
    AFenster->setGeometry(QRect(AAussen + QPoint(ARahmen.left(), ARahmen.top()), AFenster->size()));
}

void TDialogPlatz::Platzieren(QWidget *ADialog)
{
    const QMargins rahmen = RahmenOderBesitzer(ADialog);
    const QSize aussen = ADialog->size() + RahmenGroesse(rahmen);
    const bool erstesMal = !std::exchange(FGezeigt, true);
    if (erstesMal && ADialog->parentWidget()) {
        AussenNach(ADialog, UeberDemBesitzer(ADialog, aussen), rahmen);
        return;
    }
    const QScreen *screen = QGuiApplication::primaryScreen();
    AussenNach(ADialog, Layout::DialogPosition(screen->size(), aussen) + screen->geometry().topLeft(), rahmen);
}

QSize GroessteClientGroesse(const QWidget *ADialog)
{
    return QGuiApplication::primaryScreen()->availableGeometry().size() - RahmenGroesse(RahmenOderBesitzer(ADialog));
}

void NurSchliessfeld(QWidget *AFenster)
{
    AFenster->setWindowFlags((AFenster->windowFlags() & Qt::WindowType_Mask) | Qt::CustomizeWindowHint |
                             Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
}

int TitelleistenBreite(const QWidget *AFenster)
{
    QFont titelSchrift = AFenster->font();
    titelSchrift.setBold(true);
    return QFontMetrics(titelSchrift).horizontalAdvance(AFenster->windowTitle()) + 8 * AFenster->fontMetrics().height();
}
