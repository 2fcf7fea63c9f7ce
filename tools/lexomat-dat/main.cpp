// lexomat-dat: shows, packs and unpacks Lexomat's word data files (*.dat).
#include "DatenSchreiber.h"
#include "Fehlertexte.h"
#include "WortlisteText.h"
#include "path_info.h"
#include "system_error.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>
#include <exception>

namespace {

constexpr char kHelp[] =
    "lexomat-dat – Wortlisten für Lexomat\n"
    "\n"
    "  lexomat-dat dump DATEI.dat           zeigt Titel, Einträge und Fehlerstatus als JSON\n"
    "  lexomat-dat pack LISTE.txt AUS.dat   schreibt eine Datendatei aus UTF-8-Text\n"
    "  lexomat-dat unpack DATEI.dat         gibt die Datendatei als UTF-8-Text aus\n"
    "  lexomat-dat --help                   zeigt diese Hilfe\n"
    "\n"
    "Textform: die erste Zeile ist der Titel, jede weitere Zeile mit Tabulator ein Eintrag:\n"
    "das Wort (nie leer, und jedes nur einmal in der Liste), der Tabulator und der Hinweis\n"
    "(auch leer); leere Zeilen ohne Tabulator werden übersprungen. Erlaubt sind die Zeichen\n"
    "von Windows-1252 außer Steuerzeichen und den sieben, die Lexomat als Umlaute von\n"
    "DOS-Listen liest (Ž ™ š „ ” á und U+0081), und höchstens 255 Bytes je Eintrag\n"
    "(Wort, Tabulator und Hinweis). Bei einem Fehler nennt pack die Zeile und schreibt\n"
    "nichts; eine vorhandene AUS.dat bleibt dann unverändert. AUS.dat muss fehlen oder eine\n"
    "gewöhnliche Datei sein (auch über eine symbolische Verknüpfung), nie die Eingabe selbst.\n"
    "\n"
    "Rückgabewert: 0 bei Erfolg, 1 bei einem Fehler, 2 bei falschem Aufruf.\n";

void write(std::FILE *stream, const QByteArray &bytes)
{
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stream);
}

int fail(const QString &message)
{
    write(stderr, ("lexomat-dat: " + message + u'\n').toUtf8());
    return 1;
}

std::string nativePath(const QString &path)
{
    return path.toStdString(); // UTF-8, which the platform calls take on every system
}

// A data file that exists, read whole; nullptr (after the message) otherwise.
std::unique_ptr<TDaten> load(const QString &path)
{
    // The game reads a FIFO, a device or a folder under a data file's name as no list or as an I/O
    // error; here the user learns which it is.
    if (const auto file = platform::openRegularFile(nativePath(path), platform::Links::Follow, TDaten::MaxDateiBytes);
        !file.ok()) {
        fail(QStringLiteral("%1: %2").arg(path, dateiFehler(file.failure())));
        return nullptr;
    }
    try {
        return std::make_unique<TDaten>(path, true);
    } catch (const EInOutError &error) {
        fail(QStringLiteral("%1: %2").arg(path, QString::fromUtf8(error.what())));
        return nullptr;
    }
}

// Warns when the file ends inside a record, naming it; true when it did.
bool warnIfCut(const QString &path, TDaten &daten)
{
    if (!daten.IsError())
        return false;
    // Reading stops at the cut record: it is the last entry, the title, or an empty record before it.
    QString where = QStringLiteral("in einem leeren Datensatz vor dem Titel");
    if (daten.Count() > 0)
        where = QStringLiteral("im Eintrag %1, der damit unvollständig ist").arg(daten.Count());
    else if (!daten.Titel().isEmpty())
        where = QStringLiteral("im Titel, der damit unvollständig ist");
    fail(QStringLiteral("%1: Warnung: die Datei endet mitten %2").arg(path, where));
    return true;
}

int dump(const QString &path)
{
    const auto daten = load(path);
    if (!daten)
        return 1;
    writeWordListJson(*daten, [](const QByteArray &part) { write(stdout, part); });
    warnIfCut(path, *daten);
    return 0;
}

int unpack(const QString &path)
{
    const auto daten = load(path);
    if (!daten)
        return 1;
    const bool cut = warnIfCut(path, *daten);
    const Checked<QByteArray> text = wordListToText(*daten);
    if (!text.ok())
        return fail(QStringLiteral("%1: %2").arg(path, text.error));
    write(stdout, text.value);
    return cut ? 1 : 0;
}

// Why pack must not write to outPath, or an empty text. Like cp, it writes through a symbolic link
// to a regular file, but it never replaces a device, a FIFO or a folder with a regular file, and
// never overwrites the list it reads.
QString outputProblem(const QString &listPath, const QString &outPath)
{
    const platform::FileResult<platform::PathKind> kind = platform::pathKind(nativePath(outPath));
    if (!kind.ok())
        return systemFehler(kind.failure().systemError);
    switch (kind.value()) {
    case platform::PathKind::Missing:
        return {};
    case platform::PathKind::DanglingLink:
        return QStringLiteral("ist eine symbolische Verknüpfung ins Leere");
    case platform::PathKind::Folder:
        return ordnerFehler();
    case platform::PathKind::Other:
        return QStringLiteral("ist keine gewöhnliche Datei (sondern ein Gerät, eine FIFO oder ein Socket); "
                              "pack ersetzt sie nicht");
    case platform::PathKind::Regular:
        break;
    }
    if (platform::sameFile(nativePath(listPath), nativePath(outPath)))
        return QStringLiteral("ist die Wortliste selbst; pack würde sie überschreiben");
    return {};
}

// Why a file cannot be written in its folder, as far as the folder tells.
QString folderProblem(const QString &outPath)
{
    const QString folder = QFileInfo(outPath).absolutePath();
    const std::optional<int> error = platform::folderRefusesWriting(nativePath(folder));
    if (!error)
        return {};
    return platform::systemErrorKind(*error) == platform::SystemError::NotFound
               ? QStringLiteral("der Ordner %1 existiert nicht").arg(folder)
               : systemFehler(*error);
}

int pack(const QString &listPath, const QString &outPath)
{
    if (const QString problem = outputProblem(listPath, outPath); !problem.isEmpty())
        return fail(QStringLiteral("%1: %2").arg(outPath, problem));

    // The list comes from the command line and may well be a pipe; only its size is bounded.
    const platform::FileResult<platform::FileHandle> listFile = platform::openForReading(nativePath(listPath));
    if (!listFile.ok())
        return fail(QStringLiteral("%1: %2").arg(listPath, dateiFehler(listFile.failure())));
    std::string text;
    if (const auto failure = platform::readToEnd(listFile.value(), 4 * TDaten::MaxDateiBytes, text))
        return fail(QStringLiteral("%1: %2").arg(listPath, dateiFehler(*failure)));
    const Checked<WordList> list = parseWordListText(QByteArrayView(text.data(), qsizetype(text.size())));
    if (!list.ok())
        return fail(QStringLiteral("%1: %2").arg(listPath, list.error));

    TDatenSchreiber daten(outPath);
    daten.SetTitel(list.value.title);
    daten.SetDaten(list.value.entries);
    daten.Save();
    if (daten.IsError()) {
        QString problem = folderProblem(outPath);
        if (problem.isEmpty() && daten.SchreibFehler() != 0)
            problem = systemFehler(daten.SchreibFehler());
        return fail(QStringLiteral("%1: die Datei konnte nicht geschrieben werden%2")
                        .arg(outPath, problem.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(problem)));
    }
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    try {
        if (args.size() == 1 && (args[0] == u"--help" || args[0] == u"-h")) {
            write(stdout, kHelp);
            return 0;
        }
        if (args.size() == 2 && args[0] == u"dump")
            return dump(args[1]);
        if (args.size() == 2 && args[0] == u"unpack")
            return unpack(args[1]);
        if (args.size() == 3 && args[0] == u"pack")
            return pack(args[1], args[2]);
    } catch (const std::exception &error) {
        return fail(QString::fromUtf8(error.what()));
    }
    write(stderr, kHelp);
    return 2;
}
