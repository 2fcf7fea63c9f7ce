// The last net for errors of event handlers.
#include "Anwendung.h"

#include "MessageBoxes.h"

#include <QEvent>
#include <QIcon>
#include <QTimer>
#include <QWidget>

TAnwendung::TAnwendung(int &argc, char **argv)
    : QApplication(argc, argv)
{
    // The desktop matches the windows with the menu entry by this name, and the icon installed
    // with it becomes the windows' icon.
    setDesktopFileName(QStringLiteral(LEXOMAT_APP_ID));
}

void TAnwendung::SymbolNachErsterAnzeige(QWidget *AFenster)
{
    AFenster->installEventFilter(this);
}

bool TAnwendung::eventFilter(QObject *AObjekt, QEvent *AEvent)
{
    // Finding the icon searches the icon theme's folders and loads Qt's image plugins: measured
    // 3 to 13 ms of a start-up of 70, which the first paint does not need to wait for.
    if (AEvent->type() == QEvent::Paint) {
        AObjekt->removeEventFilter(this);
        QTimer::singleShot(0, this, [this] {
            // The program's own drawing where the icon theme has none (run from its folder).
            setWindowIcon(QIcon::fromTheme(QStringLiteral(LEXOMAT_APP_ID), QIcon(QStringLiteral(":/symbol/lexomat.png"))));
        });
    }
    return QApplication::eventFilter(AObjekt, AEvent);
}

bool TAnwendung::notify(QObject *AEmpfaenger, QEvent *AEvent)
{
    if (!FBoxen)
        return QApplication::notify(AEmpfaenger, AEvent);
    bool behandelt = false;
    FBoxen->guarded([&] { behandelt = QApplication::notify(AEmpfaenger, AEvent); });
    return behandelt;
}
