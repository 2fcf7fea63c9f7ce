// Listing data files by title.
#include "DatenListe.h"

#include "ResConst.h"
#include "own_lists.h"

#include <QCollator>
#include <QDir>
#include <QFileInfo>
#include <QMap>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// The data files of AOrdner, in the order the folder gives them.
QStringList DateienImOrdner(const QString &AOrdner)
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
    return pfade;
}

// Sorts paths by file name, case-insensitively in the user's locale, equal names in their order.
// The collator compares the names themselves: its sort keys are not ordered as its comparison
// everywhere (under Wine, Windows' sort keys put ".versteckt.dat" after the letters).
QStringList NachDateinameSortiert(const QStringList &APfade)
{
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::vector<std::pair<QStringView, qsizetype>> namen;
    namen.reserve(static_cast<std::size_t>(APfade.size()));
    for (qsizetype i = 0; i < APfade.size(); ++i) {
        const QString &pfad = APfade[i];
        namen.emplace_back(QStringView(pfad).sliced(pfad.lastIndexOf(u'/') + 1), i);
    }
    std::stable_sort(namen.begin(), namen.end(),
                     [&collator](const auto &a, const auto &b) { return collator.compare(a.first, b.first) < 0; });
    QStringList sortiert;
    sortiert.reserve(APfade.size());
    for (const auto &eintrag : namen)
        sortiert.append(APfade[eintrag.second]);
    return sortiert;
}

} // namespace

QStringList DatenDateienSuchen(const QString &AOrdner)
{
    return NachDateinameSortiert(DateienImOrdner(AOrdner));
}

QStringList DatenDateienSuchen(const QString &AProgrammOrdner, const QString &ASpielerOrdner)
{
    QMap<QString, QString> pfadNachName;
    for (const QString &ordner : {AProgrammOrdner, ASpielerOrdner}) {
        for (const QString &pfad : DateienImOrdner(ordner))
            pfadNachName.insert(QFileInfo(pfad).fileName(), pfad); // the player's folder comes last and wins
    }
    return NachDateinameSortiert(pfadNachName.values());
}

QString SpielerDatenOrdner()
{
    // In Qt's form ('/' as separator), like the paths Qt's own file dialogs give.
    return QDir::fromNativeSeparators(QString::fromStdU16String(platform::ownListsFolder()));
}

QString DatenTitelZeile(TDaten &ADaten, const QString &APfad)
{
    ADaten.TitelEinlesen(APfad);
    return ADaten.Titel() + QStringLiteral(" | (") + QFileInfo(APfad).fileName() + u')';
}

QString DatenTitelAnsage(const QString &ATitel, const QString &APfad)
{
    const QByteArray datei = QFileInfo(APfad).fileName().toUtf8();
    if (ATitel.trimmed().isEmpty())
        return QString::asprintf(ResConst::SA11yDatei, datei.constData());
    return QString::asprintf(ResConst::SA11yDateiEintrag, qUtf8Printable(ATitel.trimmed()), datei.constData());
}
