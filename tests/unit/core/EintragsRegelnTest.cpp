// The rules of what a word list's title and entries may hold, on one table of cases.
#include "EintragsRegeln.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <vector>

namespace {

using namespace Qt::Literals::StringLiterals;
using EintragsRegeln::Art;
using EintragsRegeln::Befund;
using EintragsRegeln::Feld;

// Runs the checks for titles, entries and whole lists over one table of named cases, each with the
// complete list of problems expected. Pruefen picks the function that fits the case and brings the
// results into a common form, so a single comparison covers kind, field, place and wording. For
// entries the loop also checks the bytes left, where a case gives them, and the first error, which
// it derives from the expected problems. The helpers dos and fremd build the long messages, and
// PrintTo makes failed comparisons readable.
enum class Pruefung { Titel, Eintrag, Liste };

} // namespace

namespace EintragsRegeln {
// Readable failures: the problem's kind, field, place and text.
void PrintTo(const Befund &ABefund, std::ostream *AOut)
{
    *AOut << "{art " << int(ABefund.art) << ", feld " << int(ABefund.feld) << ", stelle " << ABefund.stelle << ", \""
          << ABefund.text.toStdString() << "\"}";
}
} // namespace EintragsRegeln

namespace {

// A problem as expected; for the list's check also the entry and the first entry with its word.
struct Erwartet {
    Befund befund;
    // Stays -1 for titles and entries, where no list is involved; in a list both numbers are
    // positions from 0, such as 2 and 0 for the "hund" that repeats the "Hund" at the start.
    int eintrag = -1;
    int erstes = -1;

    // Compares the wording too, so changing a message in the rules makes cases here fail.
    bool operator==(const Erwartet &) const = default;
    friend void PrintTo(const Erwartet &AErwartet, std::ostream *AOut)
    {
        EintragsRegeln::PrintTo(AErwartet.befund, AOut);
        *AOut << " in " << AErwartet.eintrag << " as " << AErwartet.erstes;
    }
};

// The rows name their members, which C++ accepts only in the order declared here; the empty
// initialisers let a row leave out what its check does not use.
struct Fall {
    const char *name;
    Pruefung pruefung;
    QString text{};                 // the title, or the word
    QString hinweis{};              // with Pruefung::Eintrag
    QStringList woerter{};          // with Pruefung::Liste
    std::vector<Erwartet> erwartet{};
    // Optional because a negative number is a result as well: -1 means one byte too many. Without
    // a value the bytes are not checked.
    std::optional<int> bytesFrei{}; // with Pruefung::Eintrag
};

QString dos(const QString &AZeichen, char16_t ACode, const QString &AUmlaut)
{
    // The code is upper-cased and filled up to four digits: 0xE1 becomes "e1", "E1", then "00E1".
    // The three texts go in with one call, so a "%2" inside one of them would not be filled by the
    // next.
    return u"das Zeichen „%1“ (U+%2) lässt sich in einer Datendatei nicht speichern: Lexomat liest sein Byte als "
           u"„%3“, damit Listen aus DOS ihre Umlaute behalten"_s
        .arg(AZeichen, QString::number(ACode, 16).toUpper().rightJustified(4, u'0'), AUmlaut);
}

// The code comes as text because it may have more than four digits, as in U+1F600, which no single
// char16_t can hold.
QString fremd(const QString &AZeichen, const char *ACode)
{
    return u"das Zeichen „%1“ (%2) lässt sich in einer Datendatei nicht speichern: es gehört nicht zum Zeichensatz "
           u"Windows-1252"_s.arg(AZeichen, QLatin1StringView(ACode));
}

// Begins with a space because it follows what is named: „-“ or "das Leerzeichen".
const QString kNieGeraten = u" wird nie geraten: das Spiel zeigt es von Anfang an"_s;

std::vector<Erwartet> Pruefen(const Fall &AFall)
{
    std::vector<Erwartet> gefunden;
    switch (AFall.pruefung) {
    case Pruefung::Titel:
        // Here {b} sets just the problem; eintrag and erstes keep their -1.
        for (const Befund &b : EintragsRegeln::TitelPruefen(AFall.text))
            gefunden.push_back({b});
        break;
    case Pruefung::Eintrag:
        for (const Befund &b : EintragsRegeln::EintragPruefen(AFall.text, AFall.hinweis))
            gefunden.push_back({b});
        break;
    case Pruefung::Liste:
        for (const EintragsRegeln::Doppelt &d : EintragsRegeln::DoppelteWoerter(AFall.woerter))
            gefunden.push_back({d.befund, d.eintrag, d.erstes});
        break;
    }
    return gefunden;
}

// Every problem with its kind, field, place and text; errors before warnings; the bytes left.
TEST(EintragsRegeln, FindsEveryProblemWithItsKindAndText)
{
    // An entry takes its word, one separator and its hint, at most 255 bytes in all, which leaves
    // 254 for the text. "Hund" and "Bellt" use 4 + 5 = 9, so 245 are left; a hint of 250 leaves 0;
    // one of 251 makes 4 + 1 + 251 = 256 and leaves -1. A title has no separator and may use the
    // full 255. Places count from 0, and -1 stands for a problem of the field as a whole, such as
    // a missing word.
    const Fall faelle[] = {
        {.name = "title", .pruefung = Pruefung::Titel, .text = u"Tiere"_s},
        {.name = "title_of_255", .pruefung = Pruefung::Titel, .text = QString(255, u't')},
        {.name = "title_empty", .pruefung = Pruefung::Titel, .text = u""_s,
         .erwartet = {{{Art::TitelFehlt, Feld::Titel, -1, u"der Titel fehlt"_s}}}},
        {.name = "title_blank", .pruefung = Pruefung::Titel, .text = u"  "_s,
         .erwartet = {{{Art::TitelFehlt, Feld::Titel, -1, u"der Titel fehlt"_s}}}},
        {.name = "title_with_tab", .pruefung = Pruefung::Titel, .text = u"Ti\ttel"_s,
         .erwartet = {{{Art::Steuerzeichen, Feld::Titel, 2, u"der Titel enthält das Steuerzeichen U+0009"_s}}}},
        {.name = "title_with_dos_umlaut", .pruefung = Pruefung::Titel, .text = u"Café á"_s,
         .erwartet = {{{Art::NichtSpeicherbar, Feld::Titel, 5,
                        u"das Zeichen „á“ (U+00E1) lässt sich in einer Datendatei nicht speichern: Lexomat liest "
                        u"sein Byte als „ß“, damit Listen aus DOS ihre Umlaute behalten"_s}}}},
        {.name = "title_over_255", .pruefung = Pruefung::Titel, .text = QString(256, u't'),
         .erwartet = {{{Art::ZuLang, Feld::Titel, -1, u"der Titel ist 256 Bytes lang, erlaubt sind höchstens 255"_s}}}},

        {.name = "entry", .pruefung = Pruefung::Eintrag, .text = u"Hund"_s, .hinweis = u"Bellt"_s, .bytesFrei = 245},
        {.name = "entry_of_254", .pruefung = Pruefung::Eintrag, .text = u"Hund"_s, .hinweis = QString(250, u'h'),
         .bytesFrei = 0},
        {.name = "entry_over_254", .pruefung = Pruefung::Eintrag, .text = u"Hund"_s, .hinweis = QString(251, u'h'),
         .erwartet = {{{Art::ZuLang, Feld::Eintrag, -1, u"der Eintrag ist 256 Bytes lang, erlaubt sind höchstens 255"_s}}},
         .bytesFrei = -1},
        {.name = "word_empty", .pruefung = Pruefung::Eintrag, .text = u""_s, .hinweis = u"Bellt"_s,
         .erwartet = {{{Art::WortFehlt, Feld::Wort, -1, u"das Wort fehlt"_s}}}},
        {.name = "word_and_hint_empty", .pruefung = Pruefung::Eintrag, .text = u""_s, .hinweis = u""_s,
         .erwartet = {{{Art::WortFehlt, Feld::Wort, -1, u"das Wort fehlt"_s}},
                      {{Art::HinweisFehlt, Feld::Hinweis, -1, u"der Hinweis fehlt"_s}}},
         .bytesFrei = 254},
        {.name = "hint_blank", .pruefung = Pruefung::Eintrag, .text = u"Hund"_s, .hinweis = u" "_s,
         .erwartet = {{{Art::HinweisFehlt, Feld::Hinweis, -1, u"der Hinweis fehlt"_s}}}},
        {.name = "tab_in_word", .pruefung = Pruefung::Eintrag, .text = u"Hu\tnd"_s, .hinweis = u"Bellt"_s,
         .erwartet = {{{Art::TabOderZeilenumbruch, Feld::Wort, 2, u"enthält das Steuerzeichen U+0009 (Tabulator)"_s}}}},
        {.name = "line_breaks_in_hint", .pruefung = Pruefung::Eintrag, .text = u"Hund"_s, .hinweis = u"a\nb\rc\n"_s,
         .erwartet = {{{Art::TabOderZeilenumbruch, Feld::Hinweis, 1, u"enthält das Steuerzeichen U+000A (Zeilenumbruch)"_s}},
                      {{Art::TabOderZeilenumbruch, Feld::Hinweis, 3, u"enthält das Steuerzeichen U+000D (Zeilenumbruch)"_s}}}},
        {.name = "nul_and_other_controls", .pruefung = Pruefung::Eintrag, .text = u"a\0b"_s,
         .hinweis = u"x\x01\x7f\u008D\v"_s,
         .erwartet = {{{Art::Steuerzeichen, Feld::Wort, 1, u"enthält das Steuerzeichen U+0000"_s}},
                      {{Art::Steuerzeichen, Feld::Hinweis, 1, u"enthält das Steuerzeichen U+0001"_s}},
                      {{Art::Steuerzeichen, Feld::Hinweis, 2, u"enthält das Steuerzeichen U+007F"_s}},
                      {{Art::Steuerzeichen, Feld::Hinweis, 3, u"enthält das Steuerzeichen U+008D"_s}},
                      {{Art::Steuerzeichen, Feld::Hinweis, 4, u"enthält das Steuerzeichen U+000B"_s}}}},
        // Named once each, in the order they stand; U+0081 is no control character here, as it
        // reads back as ü.
        {.name = "the_seven_read_as_dos_umlauts", .pruefung = Pruefung::Eintrag, .text = u"ŽŽ™š"_s,
         .hinweis = u"„”á\u0081"_s,
         .erwartet = {{{Art::NichtSpeicherbar, Feld::Wort, 0, dos(u"Ž"_s, 0x17D, u"Ä"_s)}},
                      {{Art::NichtSpeicherbar, Feld::Wort, 2, dos(u"™"_s, 0x2122, u"Ö"_s)}},
                      {{Art::NichtSpeicherbar, Feld::Wort, 3, dos(u"š"_s, 0x161, u"Ü"_s)}},
                      {{Art::NichtSpeicherbar, Feld::Hinweis, 0, dos(u"„"_s, 0x201E, u"ä"_s)}},
                      {{Art::NichtSpeicherbar, Feld::Hinweis, 1, dos(u"”"_s, 0x201D, u"ö"_s)}},
                      {{Art::NichtSpeicherbar, Feld::Hinweis, 2, dos(u"á"_s, 0xE1, u"ß"_s)}},
                      {{Art::NichtSpeicherbar, Feld::Hinweis, 3, dos(u"\u0081"_s, 0x81, u"ü"_s)}}}},
        {.name = "outside_windows_1252", .pruefung = Pruefung::Eintrag, .text = u"Panda"_s, .hinweis = u"熊猫熊"_s,
         .erwartet = {{{Art::NichtSpeicherbar, Feld::Hinweis, 0, fremd(u"熊"_s, "U+718A")}},
                      {{Art::NichtSpeicherbar, Feld::Hinweis, 1, fremd(u"猫"_s, "U+732B")}}}},
        {.name = "beyond_16_bits", .pruefung = Pruefung::Eintrag, .text = u"Spiel\U0001F600"_s, .hinweis = u"Spaß"_s,
         .erwartet = {{{Art::NichtSpeicherbar, Feld::Wort, 5, fremd(u"\U0001F600"_s, "U+1F600")}}}},
        {.name = "hyphen_and_space_are_never_guessed", .pruefung = Pruefung::Eintrag, .text = u"Baden-Württ em-berg"_s,
         .hinweis = u"Land"_s,
         .erwartet = {{{Art::NieZuRaten, Feld::Wort, 5, u"„-“"_s + kNieGeraten}},
                      {{Art::NieZuRaten, Feld::Wort, 11, u"das Leerzeichen"_s + kNieGeraten}}}},
        {.name = "umlauts_and_sharp_s_are_guesses", .pruefung = Pruefung::Eintrag, .text = u"Größe"_s,
         .hinweis = u"Maß"_s},
        {.name = "capital_sharp_s_outside_windows_1252", .pruefung = Pruefung::Eintrag, .text = u"GROẞ"_s,
         .hinweis = u"Maß"_s, .erwartet = {{{Art::NichtSpeicherbar, Feld::Wort, 3, fremd(u"ẞ"_s, "U+1E9E")}}}},
        {.name = "errors_before_warnings", .pruefung = Pruefung::Eintrag, .text = u"a-\x01"_s, .hinweis = u""_s,
         .erwartet = {{{Art::Steuerzeichen, Feld::Wort, 2, u"enthält das Steuerzeichen U+0001"_s}},
                      {{Art::NieZuRaten, Feld::Wort, 1, u"„-“"_s + kNieGeraten}},
                      {{Art::HinweisFehlt, Feld::Hinweis, -1, u"der Hinweis fehlt"_s}}}},

        // As the game shows them: upper-cased, ß kept.
        {.name = "words_twice", .pruefung = Pruefung::Liste,
         .woerter = {u"Hund"_s, u"Katze"_s, u"hund"_s, QString(), QString(), u"HUND"_s, u"Straße"_s, u"STRASSE"_s},
         .erwartet = {{{Art::WortDoppelt, Feld::Wort, -1, u"„hund“ steht zweimal in der Liste"_s}, 2, 0},
                      {{Art::WortDoppelt, Feld::Wort, -1, u"„HUND“ steht zweimal in der Liste"_s}, 5, 0}}},
        {.name = "words_once", .pruefung = Pruefung::Liste, .woerter = {u"Hund"_s, u"Hunde"_s, u"Hund "_s}},
    };
    // A character that repeats within a field is reported at its first place: in "Baden-Württ
    // em-berg" the hyphen at 5 is named and the one at 14 is not. In the list, the repeats at 2
    // and 5 both point back to 0, empty words are passed over, and "Hund " with its trailing space
    // is a different word. As ß is not turned into SS, "Straße" and "STRASSE" do not meet.
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        const std::vector<Erwartet> gefunden = Pruefen(fall);
        // The order counts as well: in "errors_before_warnings" the control character at 2 must
        // come before the hyphen at 1, because the hyphen is just a warning.
        EXPECT_EQ(gefunden, fall.erwartet);
        if (fall.pruefung == Pruefung::Eintrag) {
            if (fall.bytesFrei) {
                EXPECT_EQ(EintragsRegeln::BytesFrei(fall.text, fall.hinweis), *fall.bytesFrei);
            }
            // The first error is the first expected problem that is one; warnings never are.
            const std::optional<Befund> fehler =
                EintragsRegeln::ErsterFehler(EintragsRegeln::EintragPruefen(fall.text, fall.hinweis));
            // Hyphen, space and missing hint are the warnings. Since errors stand first in a row,
            // the search stops at the row's first problem or, if it holds warnings alone, at
            // end(), as for the blank hint.
            const auto erster = std::find_if(fall.erwartet.begin(), fall.erwartet.end(), [](const Erwartet &e) {
                return e.befund.art != Art::NieZuRaten && e.befund.art != Art::HinweisFehlt;
            });
            // Without an error the expected result is an empty optional, so an entry whose word
            // merely contains a hyphen must give none.
            EXPECT_EQ(fehler, erster == fall.erwartet.end() ? std::nullopt : std::optional<Befund>(erster->befund));
        }
    }
}

} // namespace
