// File names from titles.
#include "Dateiname.h"

#include <QRegularExpression>

QString dateinameAusTitel(const QString &titel)
{
    QString name = titel.simplified();
    for (QChar &c : name) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F || QStringView(u"<>:\"/\\|?*").contains(c))
            c = u'_';
    }
    name.truncate(MaxNamensLaenge);
    while (name.endsWith(u'.') || name.endsWith(u' '))
        name.chop(1);
    if (name.startsWith(u'.'))
        name[0] = u'_';
    if (name.isEmpty())
        name = QStringLiteral("Wortliste");
    // Windows opens the device, not a file, for these names, whatever follows a dot.
    static const QRegularExpression geraet(QStringLiteral("^(CON|PRN|AUX|NUL|COM[1-9]|LPT[1-9])(\\..*)?$"),
                                           QRegularExpression::CaseInsensitiveOption);
    if (geraet.match(name).hasMatch())
        name.insert(name.indexOf(u'.') < 0 ? name.size() : name.indexOf(u'.'), u'_');
    return name + QStringLiteral(".dat");
}
