// Listing data files by title.
#include "DatenListe.h"

#include <QCollator>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

QStringList DatenDateienSuchen(const QString &AOrdner)
{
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

QString DatenTitelZeile(TDaten &ADaten, const QString &APfad)
{
    ADaten.SetFileName(APfad);
    return ADaten.Titel() + QStringLiteral(" | (") + QFileInfo(APfad).fileName() + u')';
}
