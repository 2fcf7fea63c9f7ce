// lexomat-dat: shows, packs and unpacks Lexomat's word data files (*.dat).
#include "WortlisteText.h"

#include <QCoreApplication>
#include <QFile>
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
    "Textform: die erste Zeile ist der Titel, jede weitere nicht leere Zeile ein Wort,\n"
    "ein Tabulator und der Hinweis. Erlaubt sind die Zeichen von Windows-1252 und höchstens\n"
    "255 Bytes je Eintrag. Bei einem Fehler nennt pack die Zeile und schreibt nichts;\n"
    "eine vorhandene AUS.dat bleibt dann unverändert.\n"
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

// A data file that exists, read whole; nullptr (after the message) otherwise.
std::unique_ptr<TDaten> load(const QString &path)
{
    if (!QFileInfo(path).isFile()) {
        fail(QStringLiteral("%1: Datei nicht gefunden").arg(path));
        return nullptr;
    }
    try {
        return std::make_unique<TDaten>(path, true);
    } catch (const EInOutError &error) {
        fail(QStringLiteral("%1: %2").arg(path, QString::fromUtf8(error.what())));
        return nullptr;
    }
}

int dump(const QString &path)
{
    const auto daten = load(path);
    if (!daten)
        return 1;
    write(stdout, wordListToJson(*daten));
    return 0;
}

int unpack(const QString &path)
{
    const auto daten = load(path);
    if (!daten)
        return 1;
    const Checked<QByteArray> text = wordListToText(*daten);
    if (!text.ok())
        return fail(QStringLiteral("%1: %2").arg(path, text.error));
    write(stdout, text.value);
    return 0;
}

int pack(const QString &listPath, const QString &outPath)
{
    QFile listFile(listPath);
    if (!listFile.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("%1: %2").arg(listPath, listFile.errorString()));
    const Checked<WordList> list = parseWordListText(listFile.readAll());
    if (!list.ok())
        return fail(QStringLiteral("%1: %2").arg(listPath, list.error));

    TDaten daten(outPath, false);
    daten.SetTitel(list.value.title);
    daten.SetDaten(list.value.entries);
    daten.Save();
    if (daten.IsError())
        return fail(QStringLiteral("%1: die Datei konnte nicht geschrieben werden").arg(outPath));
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
