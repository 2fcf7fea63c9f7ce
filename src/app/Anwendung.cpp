// The last net for errors of event handlers.
#include "Anwendung.h"

#include "MessageBoxes.h"

#include <QIcon>

TAnwendung::TAnwendung(int &argc, char **argv)
    : QApplication(argc, argv)
{
    // The desktop matches the windows with the menu entry by this name, and the icon installed
    // with it becomes the windows' icon.
    setDesktopFileName(QStringLiteral(LEXOMAT_APP_ID));
    setWindowIcon(QIcon::fromTheme(QStringLiteral(LEXOMAT_APP_ID)));
}

bool TAnwendung::notify(QObject *AEmpfaenger, QEvent *AEvent)
{
    if (!FBoxen)
        return QApplication::notify(AEmpfaenger, AEvent);
    bool behandelt = false;
    FBoxen->guarded([&] { behandelt = QApplication::notify(AEmpfaenger, AEvent); });
    return behandelt;
}
