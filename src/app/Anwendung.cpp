// The last net for errors of event handlers.
#include "Anwendung.h"

#include "MessageBoxes.h"

TAnwendung::TAnwendung(int &argc, char **argv)
    : QApplication(argc, argv)
{
}

bool TAnwendung::notify(QObject *AEmpfaenger, QEvent *AEvent)
{
    if (!FBoxen)
        return QApplication::notify(AEmpfaenger, AEvent);
    bool behandelt = false;
    FBoxen->guarded([&] { behandelt = QApplication::notify(AEmpfaenger, AEvent); });
    return behandelt;
}
