// German texts for system errors and refused files.
#include "Fehlertexte.h"

#include <cerrno>

QString systemFehler(int AFehler)
{
    switch (AFehler) {
    case ENOENT:
        return QStringLiteral("Datei nicht gefunden");
    case EACCES:
    case EPERM:
        return QStringLiteral("Zugriff verweigert");
    case ENOTDIR:
        return QStringLiteral("ein Teil des Pfades ist kein Ordner");
    case EISDIR:
        return QStringLiteral("ist ein Ordner");
    case ENAMETOOLONG:
        return QStringLiteral("der Dateiname ist zu lang");
    case ELOOP:
        return QStringLiteral("zu viele symbolische Verknüpfungen");
    case ENOSPC:
        return QStringLiteral("kein Platz mehr auf dem Datenträger");
    case EDQUOT:
        return QStringLiteral("das Speicherkontingent ist erschöpft");
    case EROFS:
        return QStringLiteral("das Dateisystem ist schreibgeschützt");
    case EIO:
        return QStringLiteral("Ein-/Ausgabefehler des Datenträgers");
    case EMFILE:
    case ENFILE:
        return QStringLiteral("zu viele offene Dateien");
    case ENOMEM:
        return QStringLiteral("nicht genug Arbeitsspeicher");
    case EBUSY:
    case ETXTBSY:
        return QStringLiteral("die Datei wird gerade benutzt");
    default:
        return QStringLiteral("Systemfehler %1").arg(AFehler);
    }
}

QString dateiFehler(const platform::FileFailure &AFehler)
{
    switch (AFehler.error) {
    case platform::FileError::Missing:
        return systemFehler(ENOENT);
    case platform::FileError::Folder:
        return systemFehler(EISDIR);
    case platform::FileError::NotRegular:
        return QStringLiteral("ist keine gewöhnliche Datei (sondern ein Gerät, eine FIFO oder ein Socket)");
    case platform::FileError::TooLarge:
        return QStringLiteral("ist zu groß für eine Wortliste");
    case platform::FileError::Failed:
        break;
    }
    return systemFehler(AFehler.systemError);
}
