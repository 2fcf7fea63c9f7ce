// What the fuzz targets share: a check that stops the run with a finding, and a scratch folder
// (in memory when the machine has /dev/shm) that lives as long as the run.
#pragma once

#include <QByteArray>
#include <QString>

#include <cstdio>
#include <cstdlib>

// A broken invariant is a finding like a crash: libFuzzer keeps the input that broke it.
#define FUZZ_REQUIRE(condition)                                                                              \
    do {                                                                                                     \
        if (!(condition)) {                                                                                  \
            std::fprintf(stderr, "invariant broken: %s (%s:%d)\n", #condition, __FILE__, __LINE__);          \
            std::abort();                                                                                    \
        }                                                                                                    \
    } while (false)

namespace fuzz {

// A file in the run's scratch folder.
QString scratchPath(const QString &name);

// Writes bytes as the whole content of a file; aborts when it cannot, since nothing else would be tested.
void writeWhole(const QString &path, const char *data, std::size_t size);

} // namespace fuzz
