// Import and export of the list editor.
#include "ListenAustausch.h"

#include "Fehlertexte.h"
#include "ListenDatei.h"
#include "regular_file.h"

// Moves a list into and out of the editor as bytes: a chosen file is read within the size limit,
// the text form is parsed into entries, and entries are written back as text, each result a value
// or the reason for failure.
Checked<QByteArray> importDateiLesen(const QString &pfad)
{
    Checked<QByteArray> ergebnis;
    // The limit goes to the reader itself, so a larger file ends up as an error.
    const platform::FileResult<std::string> inhalt =
        platform::readRegularFile(pfad.toStdString(), platform::Links::Follow, MaxImportBytes);
    if (!inhalt.ok())
        ergebnis.error = dateiFehler(inhalt.failure());
    else
        ergebnis.value = QByteArray(inhalt.value().data(), qsizetype(inhalt.value().size()));
    return ergebnis;
}

Checked<TextImport> textImportieren(QByteArrayView utf8)
{
    Checked<TextImport> ergebnis;
    const Checked<WordList> liste = parseWordListText(utf8);
    if (!liste.ok())
        ergebnis.error = liste.error;
    else
        ergebnis.value = {liste.value.title, ausSaetzen(liste.value.entries)};
    return ergebnis;
}

Checked<QByteArray> alsText(const QString &titel, const ListenEintraege &eintraege)
{
    return wordListToText(WordList{titel, alsSaetze(eintraege)});
}
