// Dialog placement from the frame the window manager gave the dialog.
#include "Platzierung.h"

#include "Layout.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <utility>

namespace {

QSize Rahmen(const QWidget *AFenster)
{
    return AFenster->frameGeometry().size() - AFenster->geometry().size();
}

QSize RahmenOderBesitzer(const QWidget *ADialog)
{
    const QSize eigener = Rahmen(ADialog);
    if (!eigener.isEmpty() || !ADialog->parentWidget())
        return eigener;
    return Rahmen(ADialog->parentWidget()->window());
}

// Centred over the owner's window; moved right or down where it would begin left of or above the
// work area of the owner's screen.
QPoint UeberDemBesitzer(const QWidget *ADialog, const QSize &AAussen)
{
    const QWidget *besitzer = ADialog->parentWidget()->window();
    const QRect ueber = besitzer->frameGeometry();
    const QRect flaeche = besitzer->screen()->availableGeometry();
    const QPoint mitte = ueber.topLeft() + QPoint((ueber.width() - AAussen.width()) / 2, (ueber.height() - AAussen.height()) / 2);
    return {std::max(mitte.x(), flaeche.left()), std::max(mitte.y(), flaeche.top())};
}

} // namespace

void TDialogPlatz::Platzieren(QWidget *ADialog)
{
    const QSize aussen = ADialog->size() + RahmenOderBesitzer(ADialog);
    const bool erstesMal = !std::exchange(FGezeigt, true);
    if (erstesMal && ADialog->parentWidget()) {
        ADialog->move(UeberDemBesitzer(ADialog, aussen));
        return;
    }
    const QScreen *screen = QGuiApplication::primaryScreen();
    ADialog->move(Layout::DialogPosition(screen->size(), aussen) + screen->geometry().topLeft());
}

QSize GroessteClientGroesse(const QWidget *ADialog)
{
    return QGuiApplication::primaryScreen()->availableGeometry().size() - RahmenOderBesitzer(ADialog);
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
