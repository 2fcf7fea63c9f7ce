// Listing data files by title.
#include "DatenListe.h"

#include <QCollator>
#include <QDir>
#include <QFileInfo>
#include <QMap>

#include <algorithm>

QStringList DatenDateienSuchen(const QString &AOrdner)
{
    // No folder is no folder, not the working folder that QDir would make of it.
    if (AOrdner.isEmpty())
        return {};
    const QDir ordner(AOrdner);
    QStringList pfade;
    const QFileInfoList dateien = ordner.entryInfoList({QStringLiteral("*.dat")},
                                                       QDir::Files | QDir::Hidden | QDir::System, QDir::NoSort);
    for (const QFileInfo &datei : dateien) {
        if (!datei.isDir())
            pfade.append(ordner.filePath(datei.fileName()));
    }
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(pfade.begin(), pfade.end(), collator);
    return pfade;
}

QStringList DatenDateienSuchen(const QString &AProgrammOrdner, const QString &ASpielerOrdner)
{
    QMap<QString, QString> pfadNachName;
    for (const QString &ordner : {AProgrammOrdner, ASpielerOrdner}) {
        for (const QString &pfad : DatenDateienSuchen(ordner))
            pfadNachName.insert(QFileInfo(pfad).fileName(), pfad); // the player's folder comes last and wins
    }
    QStringList pfade = pfadNachName.values();
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    const auto dateiname = [](const QString &pfad) { return QStringView(pfad).sliced(pfad.lastIndexOf(u'/') + 1); };
    std::stable_sort(pfade.begin(), pfade.end(), [&](const QString &a, const QString &b) {
        return collator.compare(dateiname(a), dateiname(b)) < 0;
    });
    return pfade;
}

QString SpielerDatenOrdner()
{
    QString basis = qEnvironmentVariable("XDG_DATA_HOME");
    if (!QDir::isAbsolutePath(basis))
        basis = QDir::homePath() + QStringLiteral("/.local/share");
    return basis + QStringLiteral("/lexomat/Daten");
}

QString DatenTitelZeile(TDaten &ADaten, const QString &APfad)
{
    ADaten.TitelEinlesen(APfad);
    return ADaten.Titel() + QStringLiteral(" | (") + QFileInfo(APfad).fileName() + u')';
}
