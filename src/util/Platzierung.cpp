// Dialog placement from the frame the window manager gave the dialog.
#include "Platzierung.h"

#include "Layout.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

void DialogPlatzieren(QWidget *ADialog)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QSize rahmen = ADialog->frameGeometry().size() - ADialog->geometry().size();
    ADialog->move(Layout::DialogPosition(screen->size(), ADialog->size() + rahmen) + screen->geometry().topLeft());
}
