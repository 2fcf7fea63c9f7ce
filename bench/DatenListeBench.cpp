// Listing a Daten folder of 2,000 word lists the way the data file chooser does: find and sort
// the files, then read each one for its title line. Beside it the floor of any listing by title,
// opening each file and reading its first 4 KB, and the find and sort alone, so the share of the
// reading shows. Prints both ratios after the benchmark table.
#include "DatenC.h"
#include "DatenListe.h"
#include "TimesReporter.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <iterator>

namespace {

constexpr int kDateien = 2000;
constexpr int kEintraege = 80;

// Words and hints of the kind the bundled lists hold, umlauts and ß among them (Windows-1252).
const char *const kWoerter[] = {
    "Hund", "Eichh\xF6rnchen", "Fu\xDF" "ball", "K\xE4se", "\xDC" "bung", "Schl\xFCssel", "Apfelbaum",
    "Regenschirm", "Gl\xFChbirne", "Stra\xDF" "enbahn", "M\xF6we", "Zitrone", "Bahnhof", "Flugzeug",
};
const char *const kHinweise[] = {
    "Treuer Begleiter des Menschen, bellt und wedelt mit dem Schwanz",
    "Kleines Nagetier mit buschigem Schwanz, sammelt N\xFCsse f\xFCr den Winter",
    "Rundes Spielger\xE4t, mit dem elf gegen elf um Tore spielen",
    "Wird aus Milch gemacht und hat manchmal L\xF6" "cher",
    "Macht den Meister",
    "\xD6" "ffnet die T\xFCr, wenn er ins Schloss passt",
    "Tr\xE4gt im Herbst rote oder gr\xFCne Fr\xFC" "chte",
};

QByteArray record(const QByteArray &text)
{
    return static_cast<char>(text.size()) + text;
}

// One data file as the pack tool writes it: the title record, then "word\x0Bhint" records.
QByteArray datei(int nummer)
{
    QByteArray inhalt = record("Wortliste Nr. " + QByteArray::number(nummer) + " \x96 Tiere, Dinge & Orte");
    for (int i = 0; i < kEintraege; ++i) {
        const int k = nummer + i;
        QByteArray eintrag = kWoerter[k % std::size(kWoerter)] + QByteArray::number(i);
        eintrag += '\x0B';
        eintrag += kHinweise[k % std::size(kHinweise)];
        inhalt += record(eintrag);
    }
    return inhalt;
}

// Names in mixed case, as users name their lists, so the case-insensitive sort has work to do.
QString dateiName(int nummer)
{
    static const char *const kStaemme[] = {"tiere", "Obst", "St\xE4" "dte", "BERUFE", "sport"};
    const QString stamm = QString::fromLatin1(kStaemme[nummer % std::size(kStaemme)]);
    const QString endung = nummer % 10 == 0 ? QStringLiteral(".DAT") : QStringLiteral(".dat");
    return QStringLiteral("%1-%2%3").arg(stamm).arg((nummer * 7919) % 100000, 5, 10, QChar(u'0')).arg(endung);
}

struct Fixture {
    QTemporaryDir dir;
    QString ordner = dir.filePath(QStringLiteral("Daten"));
    qint64 bytes = 0;

    Fixture()
    {
        QDir().mkpath(ordner);
        for (int n = 0; n < kDateien; ++n) {
            QFile file(QDir(ordner).filePath(dateiName(n)));
            if (!file.open(QIODevice::WriteOnly))
                continue;
            bytes += file.write(datei(n));
        }
    }
};

Fixture &fixture()
{
    static Fixture f;
    return f;
}

void BM_DatenDateienSuchen(benchmark::State &state)
{
    qsizetype gefunden = 0;
    for (auto _ : state) {
        const QStringList pfade = DatenDateienSuchen(fixture().ordner);
        gefunden = pfade.size();
        benchmark::DoNotOptimize(pfade.data());
    }
    state.SetItemsProcessed(state.iterations() * gefunden);
}

void BM_DatenListe(benchmark::State &state)
{
    TDaten daten(QString(), false);
    qsizetype gefunden = 0;
    for (auto _ : state) {
        const QStringList pfade = DatenDateienSuchen(fixture().ordner);
        gefunden = pfade.size();
        for (const QString &pfad : pfade) {
            QString zeile = DatenTitelZeile(daten, pfad);
            benchmark::DoNotOptimize(zeile.data());
        }
    }
    state.SetItemsProcessed(state.iterations() * gefunden);
}

// The floor: each of the files (found beforehand) opened and its first 4 KB read.
void BM_Oeffnen4KB(benchmark::State &state)
{
    const QStringList pfade = DatenDateienSuchen(fixture().ordner);
    char puffer[4096];
    for (auto _ : state) {
        for (const QString &pfad : pfade) {
            QFile datei(pfad);
            if (datei.open(QIODevice::ReadOnly))
                benchmark::DoNotOptimize(datei.read(puffer, sizeof puffer));
        }
    }
    state.SetItemsProcessed(state.iterations() * pfade.size());
}

BENCHMARK(BM_DatenDateienSuchen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Oeffnen4KB)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DatenListe)->Unit(benchmark::kMillisecond);


} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    const qsizetype gefunden = DatenDateienSuchen(fixture().ordner).size();
    std::printf("Daten folder: %lld files, %.1f MB\n", static_cast<long long>(gefunden),
                double(fixture().bytes) / (1024 * 1024));
    TimesReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double suchen = reporter.time("BM_DatenDateienSuchen");
    const double liste = reporter.time("BM_DatenListe");
    const double boden = reporter.time("BM_Oeffnen4KB");
    if (boden > 0 && liste > 0)
        std::printf("ratio listing / open and read 4 KB of each: %.2f\n", liste / boden);
    if (suchen > 0 && liste > 0)
        std::printf("ratio listing / search+sort alone: %.2f (search+sort is %.0f %% of the listing)\n",
                    liste / suchen, 100.0 * suchen / liste);
    benchmark::Shutdown();
    return 0;
}
