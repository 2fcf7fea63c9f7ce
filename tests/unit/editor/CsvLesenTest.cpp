// The CSV import of the list editor, on small files as spreadsheets save them.
#include "CsvLesen.h"

#include <QFile>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

namespace {

using namespace Qt::Literals::StringLiterals;
using ::testing::HasSubstr;

struct Fall {
    const char *datei;
    // Expected when the file reads:
    CsvTabelle::Kodierung kodierung;
    char16_t trenner;
    bool ueberschrift; // the first row taken for headings
    ListenEintraege eintraege;
    // Expected when it does not: the message, which names the row.
    const char *fehler = nullptr;
};

void PrintTo(const Fall &fall, std::ostream *os)
{
    *os << fall.datei;
}

std::optional<QByteArray> lesen(const char *datei)
{
    QFile f(QStringLiteral(LEXOMAT_CSV_FIXTURES "/") + QString::fromUtf8(datei));
    return f.open(QIODevice::ReadOnly) ? std::optional(f.readAll()) : std::nullopt;
}

constexpr auto Utf8 = CsvTabelle::Kodierung::Utf8;
constexpr auto Cp1252 = CsvTabelle::Kodierung::Windows1252;

class CsvImportTest : public testing::TestWithParam<Fall> {};

// Every file gives the entries that a spreadsheet shows in its first two columns, whatever its
// encoding, separator and quoting; a file that cannot be read names the row at fault.
TEST_P(CsvImportTest, ReadsEntriesOrNamesTheBrokenRow)
{
    const Fall &fall = GetParam();
    const std::optional<QByteArray> bytes = lesen(fall.datei);
    ASSERT_TRUE(bytes) << "fixture missing";

    const CsvErgebnis tabelle = csvLesen(*bytes);
    std::optional<CsvEintraegeErgebnis> eintraege;
    if (tabelle.ok())
        eintraege = csvEintraege(tabelle.tabelle, siehtAusWieUeberschrift(tabelle.tabelle));
    const QString fehler = !tabelle.ok() ? tabelle.fehler : eintraege->fehler;

    if (fall.fehler) {
        EXPECT_THAT(fehler.toStdString(), HasSubstr(fall.fehler));
        if (eintraege) {
            EXPECT_TRUE(eintraege->eintraege.isEmpty()) << "nothing of a refused file is taken";
        }
        return;
    }
    ASSERT_TRUE(fehler.isEmpty()) << qPrintable(fehler);
    EXPECT_EQ(tabelle.tabelle.kodierung, fall.kodierung);
    EXPECT_EQ(tabelle.tabelle.trenner, QChar(fall.trenner));
    EXPECT_EQ(siehtAusWieUeberschrift(tabelle.tabelle), fall.ueberschrift);
    ASSERT_EQ(eintraege->eintraege.size(), fall.eintraege.size());
    for (qsizetype i = 0; i < fall.eintraege.size(); ++i) {
        EXPECT_EQ(eintraege->eintraege[i].wort, fall.eintraege[i].wort) << "entry " << i;
        EXPECT_EQ(eintraege->eintraege[i].hinweis, fall.eintraege[i].hinweis) << "entry " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Dateien, CsvImportTest,
    testing::Values(
        Fall{"semikolon-utf8-ueberschrift.csv", Utf8, u';', true,
             {{u"Hund"_s, u"Bellt, wedelt"_s}, {u"Kätzchen"_s, u"Junge Katze"_s}}},
        Fall{"komma-windows1252.csv", Cp1252, u',', false,
             {{u"Hund"_s, u"Bellt"_s}, {u"Bär"_s, u"Brummt, tapsig"_s}, {u"Straße"_s, u"„Asphalt“"_s}}},
        Fall{"anfuehrungszeichen.csv", Utf8, u';', false,
             {{u"Apfel"_s, u"Rot; grün oder gelb"_s},
              {u"Zitat"_s, u"Er sagt \"Hallo\""_s},
              {u"Birne"_s, u"Oben schmal,\r\nunten breit"_s}}},
        Fall{"leere-spalten-und-zeilen.csv", Utf8, u';', false, {{u"Hund"_s, u"Bellt"_s}, {u"Katze"_s, u"Miaut"_s}}},
        Fall{"semikolon-neben-kommas.csv", Utf8, u';', false,
             {{u"Hund"_s, u"Bellt, wedelt, springt"_s}, {u"Katze"_s, u"Miaut"_s}, {u"Maus"_s, u"Piepst, huscht"_s}}},
        Fall{"komma-neben-semikolon.csv", Utf8, u',', false, {{u"Apfel"_s, u"rot; süß"_s}, {u"Birne"_s, u"grün"_s}}},
        // A quote inside a field that does not begin with one is a character of the field, when the
        // separator is found too.
        Fall{"anfuehrungszeichen-im-feld.csv", Utf8, u',', false,
             {{u"Bildschirm"_s, u"24\" breit; flach"_s}, {u"Maus"_s, u"klickt"_s}, {u"Tastatur"_s, u"tippt"_s}}},
        Fall{"nur-woerter.csv", Utf8, u';', false, {{u"Hund"_s, {}}, {u"Katze"_s, {}}}},
        Fall{"offenes-anfuehrungszeichen.csv", Utf8, u';', false, {},
             "Zeile 2: ein Feld beginnt mit einem Anführungszeichen, das nie geschlossen wird"},
        Fall{"text-nach-anfuehrungszeichen.csv", Utf8, u';', false, {},
             "Zeile 3: nach dem schließenden Anführungszeichen eines Feldes steht noch Text"},
        Fall{"dritte-spalte.csv", Utf8, u';', false, {}, "Zeile 2: Spalte 3 enthält Text"},
        // A file without a word says so rather than importing nothing.
        Fall{"leer.csv", Utf8, u';', false, {}, "die Datei enthält keine Zeile mit Text"},
        Fall{"nur-leere-zeilen.csv", Utf8, u';', false, {}, "die Datei enthält keine Zeile mit Text"},
        Fall{"nur-ueberschrift.csv", Utf8, u';', true, {}, "nach der Überschrift steht keine Zeile mit Text"}),
    [](const testing::TestParamInfo<Fall> &info) {
        std::string name = info.param.datei;
        name = name.substr(0, name.find('.'));
        for (char &c : name) {
            if (c == '-')
                c = '_';
        }
        return name;
    });

} // namespace
