// The text parser of `lexomat-dat pack`: whatever the text holds, parsing neither crashes nor trips a
// sanitizer; a refusal names its line; every entry it accepts has a word; a list it accepts packs
// into a data file that reads back as the same list and unpacks to a text that parses to it again.
#include "DatenC.h"
#include "DatenSchreiber.h"
#include "FuzzCheck.h"
#include "WortlisteText.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const Checked<WordList> liste = parseWordListText(QByteArrayView(data, static_cast<qsizetype>(size)));
    if (!liste.ok()) {
        FUZZ_REQUIRE(liste.error.startsWith(QStringLiteral("Zeile ")));
        return 0;
    }
    FUZZ_REQUIRE(!liste.value.title.trimmed().isEmpty());
    for (const QString &eintrag : liste.value.entries)
        FUZZ_REQUIRE(!eintrag.startsWith(TDaten::Trenner)); // no entry without a word

    const QString datei = fuzz::scratchPath(QStringLiteral("liste.dat"));
    TDatenSchreiber gepackt(datei);
    gepackt.SetTitel(liste.value.title);
    gepackt.SetDaten(liste.value.entries);
    gepackt.Save();
    FUZZ_REQUIRE(!gepackt.IsError());

    TDaten gelesen(datei, true);
    FUZZ_REQUIRE(!gelesen.IsError());
    FUZZ_REQUIRE(gelesen.Titel() == liste.value.title);
    FUZZ_REQUIRE(gelesen.Daten() == liste.value.entries);

    const Checked<QByteArray> text = wordListToText(gelesen);
    FUZZ_REQUIRE(text.ok());
    const Checked<WordList> wieder = parseWordListText(text.value);
    FUZZ_REQUIRE(wieder.ok());
    FUZZ_REQUIRE(wieder.value.title == liste.value.title);
    FUZZ_REQUIRE(wieder.value.entries == liste.value.entries);
    return 0;
}
