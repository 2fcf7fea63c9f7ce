// Installing each accessibility factory once: Qt would ask one installed twice twice.
#include "ZugangsFabrik.h"

#include <QList>

void ZugangsFabrikEinrichten(QAccessible::InterfaceFactory AFabrik)
{
    static QList<QAccessible::InterfaceFactory> eingerichtet; // the UI thread's only
    if (eingerichtet.contains(AFabrik))
        return;
    QAccessible::installFactory(AFabrik);
    eingerichtet.append(AFabrik);
}
