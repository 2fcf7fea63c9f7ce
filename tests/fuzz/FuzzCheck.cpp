// The scratch folder of a fuzz run.
#include "FuzzCheck.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace fuzz {

QString scratchPath(const QString &name)
{
    // Built on the first call and kept until the program exits, so each input's files land in the
    // same folder and replace those of the input before.
    static const QTemporaryDir dir = [] {
        const QString base = QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath();
        return QTemporaryDir(base + QStringLiteral("/lexomat-fuzz-XXXXXX"));
    }();
    FUZZ_REQUIRE(dir.isValid());
    return dir.filePath(name);
}

void writeWhole(const QString &path, const char *data, std::size_t size)
{
    QFile file(path);
    // Opening empties the file: 3 bytes written after a 10-byte input leave none of the old 7
    // behind.
    FUZZ_REQUIRE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    FUZZ_REQUIRE(file.write(data, static_cast<qint64>(size)) == static_cast<qint64>(size));
}

} // namespace fuzz
