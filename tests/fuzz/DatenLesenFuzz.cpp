// The word-list reader through the game's loading path (TDaten reading a file): whatever a data
// file holds, reading it neither crashes nor trips a sanitizer; what is read saves and reads back
// unchanged; and what unpack writes of it packs back to the same list (or unpack refuses, or pack
// refuses a word that stands twice).
#include "DatenC.h"
#include "DatenSchreiber.h"
#include "EintragsRegeln.h"
#include "FuzzCheck.h"
#include "WortlisteText.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString datei = fuzz::scratchPath(QStringLiteral("eingabe.dat"));
    fuzz::writeWhole(datei, reinterpret_cast<const char *>(data), size);

    TDaten daten(datei, true);
    FUZZ_REQUIRE(daten.IsOpen());
    for (int i = 0; i < daten.Count(); ++i) {
        const QString eintrag = daten.Eintrag(i);
        FUZZ_REQUIRE(eintrag.size() <= TDaten::MaxRecordBytes);
        if (eintrag.contains(TDaten::Trenner))
            FUZZ_REQUIRE(daten.DatenStr(i, true) + TDaten::Trenner + daten.DatenStr(i, false) == eintrag);
        else
            FUZZ_REQUIRE(daten.DatenStr(i, true).isEmpty() && daten.DatenStr(i, false) == eintrag);
    }

    // Saved and read again: the same list, an empty title written as "-".
    const QString kopie = fuzz::scratchPath(QStringLiteral("kopie.dat"));
    TDatenSchreiber gespeichert(kopie);
    gespeichert.SetTitel(daten.Titel());
    gespeichert.SetDaten(daten.Daten());
    gespeichert.Save();
    FUZZ_REQUIRE(!gespeichert.IsError());
    TDaten wieder(kopie, true);
    FUZZ_REQUIRE(!wieder.IsError());
    FUZZ_REQUIRE(wieder.Titel() == (daten.Titel().isEmpty() ? QStringLiteral("-") : daten.Titel()));
    FUZZ_REQUIRE(wieder.Daten() == daten.Daten());

    // unpack, then pack: the same title and entries, or unpack refuses naming what.
    const Checked<QByteArray> text = wordListToText(daten);
    if (!text.ok()) {
        FUZZ_REQUIRE(text.error.startsWith(QStringLiteral("Titel: ")) || text.error.startsWith(QStringLiteral("Eintrag ")));
        return 0;
    }
    const Checked<WordList> gepackt = parseWordListText(text.value);
    if (!gepackt.ok()) {
        // pack refuses a word that stands twice, which a data file may hold.
        QStringList woerter;
        for (int i = 0; i < daten.Count(); ++i)
            woerter.append(daten.DatenStr(i, true));
        FUZZ_REQUIRE(!EintragsRegeln::DoppelteWoerter(woerter).empty());
        FUZZ_REQUIRE(gepackt.error.contains(QStringLiteral("steht zweimal in der Liste")));
        return 0;
    }
    FUZZ_REQUIRE(gepackt.value.title == daten.Titel());
    FUZZ_REQUIRE(gepackt.value.entries == daten.Daten());
    return 0;
}
