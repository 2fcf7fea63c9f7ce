// Loading a large word list with TDaten, beside a plain read of the same file into memory.
// Prints the ratio TDaten / plain read after the benchmark table.
#include "DatenC.h"
#include "TimesReporter.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

constexpr qint64 kMinimumBytes = 50 * 1024 * 1024;

// A word list of typical entries (word, separator, hint; umlauts among them) of at least 50 MB.
QString makeLargeList(const QTemporaryDir &dir)
{
    const QString path = dir.filePath(QStringLiteral("gross.dat"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    QByteArray record = "Eichh\xF6rnchen\x0bKleines Nagetier mit buschigem Schwanz, sammelt N\xFCsse f\xFCr den Winter";
    record.prepend(static_cast<char>(record.size()));
    QByteArray chunk = QByteArray("\x0fGro\xDF" "e Testliste");
    while (chunk.size() < 1024 * 1024)
        chunk += record;
    for (qint64 written = 0; written < kMinimumBytes; written += chunk.size())
        file.write(chunk);
    return path;
}

struct Fixture {
    QTemporaryDir dir;
    QString path = makeLargeList(dir);
    qint64 bytes = QFileInfo(path).size();
};

Fixture &fixture()
{
    static Fixture f;
    return f;
}

void BM_PlainRead(benchmark::State &state)
{
    for (auto _ : state) {
        QFile file(fixture().path);
        file.open(QIODevice::ReadOnly);
        benchmark::DoNotOptimize(file.readAll());
    }
    state.SetBytesProcessed(state.iterations() * fixture().bytes);
}

void BM_TDatenReload(benchmark::State &state)
{
    for (auto _ : state) {
        TDaten daten(fixture().path, true);
        benchmark::DoNotOptimize(daten.Count());
    }
    state.SetBytesProcessed(state.iterations() * fixture().bytes);
}

BENCHMARK(BM_PlainRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TDatenReload)->Unit(benchmark::kMillisecond);


} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    std::printf("word list: %.1f MB\n", double(fixture().bytes) / (1024 * 1024));
    TimesReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double plain = reporter.time("BM_PlainRead");
    const double daten = reporter.time("BM_TDatenReload");
    if (plain > 0 && daten > 0)
        std::printf("ratio TDaten load / plain read: %.2f\n", daten / plain);
    benchmark::Shutdown();
    return 0;
}
