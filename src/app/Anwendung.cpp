// The one place where errors of event handlers are caught and shown.
#include "Anwendung.h"

#include "ResConst.h"

#include <exception>

TAnwendung::TAnwendung(int &argc, char **argv)
    : QApplication(argc, argv)
{
}

bool TAnwendung::notify(QObject *AEmpfaenger, QEvent *AEvent)
{
    QString fehler;
    try {
        return QApplication::notify(AEmpfaenger, AEvent);
    } catch (const std::exception &error) {
        fehler = QString::fromUtf8(error.what());
    } catch (...) {
        fehler = QString::fromUtf8(ResConst::SUnbekannterFehler);
    }
    if (FBericht)
        FBericht(fehler);
    return false;
}
