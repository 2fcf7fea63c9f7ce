// German texts for system errors and refused files.
#include "Fehlertexte.h"

#include "system_error.h"

namespace {

// Turns failure codes into short German phrases that callers can put after a file name.
// dateiFehler words the outcome of a file check and hands failures that only carry a system code
// on to systemFehler, which classifies the code through platform::systemErrorKind before it picks
// a text. The wordings for a missing file and for a folder come from shared helpers, so both
// switches describe the same condition alike.
QString nichtGefunden()
{
    return QStringLiteral("Datei nicht gefunden");
}

} // namespace

QString systemFehler(int AFehler)
{
    switch (platform::systemErrorKind(AFehler)) {
    case platform::SystemError::NotFound:
        return nichtGefunden();
    case platform::SystemError::AccessDenied:
        return QStringLiteral("Zugriff verweigert");
    case platform::SystemError::NotAFolder:
        return QStringLiteral("ein Teil des Pfades ist kein Ordner");
    case platform::SystemError::IsAFolder:
        return ordnerFehler();
    case platform::SystemError::NameTooLong:
        return QStringLiteral("der Dateiname ist zu lang");
    case platform::SystemError::TooManyLinks:
        return QStringLiteral("zu viele symbolische Verknüpfungen");
    case platform::SystemError::DiskFull:
        return QStringLiteral("kein Platz mehr auf dem Datenträger");
    case platform::SystemError::QuotaExceeded:
        return QStringLiteral("das Speicherkontingent ist erschöpft");
    case platform::SystemError::ReadOnly:
        return QStringLiteral("das Dateisystem ist schreibgeschützt");
    case platform::SystemError::DeviceError:
        return QStringLiteral("Ein-/Ausgabefehler des Datenträgers");
    case platform::SystemError::TooManyOpenFiles:
        return QStringLiteral("zu viele offene Dateien");
    case platform::SystemError::OutOfMemory:
        return QStringLiteral("nicht genug Arbeitsspeicher");
    case platform::SystemError::InUse:
        return QStringLiteral("die Datei wird gerade benutzt");
    // There is no default label, so a compiler that checks switches over enums can point out a
    // kind that has no text yet.
    case platform::SystemError::Other:
        break;
    }
    // Keeps the raw number for a code without its own text: 71, if classed as Other, gives
    // "Systemfehler 71".
    return QStringLiteral("Systemfehler %1").arg(AFehler);
}

QString ordnerFehler()
{
    return QStringLiteral("ist ein Ordner");
}

QString dateiFehler(const platform::FileFailure &AFehler)
{
    switch (AFehler.error) {
    case platform::FileError::Missing:
        return nichtGefunden();
    case platform::FileError::Folder:
        return ordnerFehler();
    case platform::FileError::NotRegular:
        return QStringLiteral("ist keine gewöhnliche Datei (sondern ein Gerät, eine FIFO oder ein Socket)");
    case platform::FileError::TooLarge:
        return QStringLiteral("ist zu groß für eine Wortliste");
    case platform::FileError::Failed:
        break;
    }
    // Only Failed gets here; the four cases above are settled by the file check and never look at
    // systemError.
    return systemFehler(AFehler.systemError);
}
