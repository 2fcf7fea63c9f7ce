// The automation trace: one flushed UTF-8 line per change, fields split by TAB.
#include "Trace.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Reads through a handle of its own, so it sees just what the trace has already flushed; a file
// that cannot be opened reads as empty.
QByteArray inhalt(const QString &pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(Trace, AppendsFlushedLinesWithLineBreaksEscaped)
{
    QTemporaryDir dir;
    const QString pfad = dir.filePath(QStringLiteral("trace.txt"));
    // Existing content shows that the trace appends: a truncating open would lose "alt".
    QFile vorher(pfad);
    ASSERT_TRUE(vorher.open(QIODevice::WriteOnly));
    vorher.write("alt\n");
    vorher.close();

    Trace trace(pfad);
    trace.line({QStringLiteral("status"), QStringLiteral("2"), QStringLiteral("\"Ä\" war richtig")});
    EXPECT_EQ(inhalt(pfad), QByteArray("alt\nstatus\t2\t\"\xC3\x84\" war richtig\n")) << "readable at once";
    trace.line({QStringLiteral("box"), QStringLiteral("eins\r\nzwei\ndrei")});
    trace.line({QStringLiteral("word"), QString()});
    // CR LF becomes a single \n escape, as a lone LF does, and an empty last field keeps its TAB.
    EXPECT_TRUE(inhalt(pfad).endsWith("box\teins\\nzwei\\ndrei\nword\t\n"));
}

TEST(Trace, IsOffWithoutTheVariable)
{
    qunsetenv("LEXOMAT_TRACE");
    EXPECT_EQ(Trace::fromEnvironment(), nullptr);
    // Set but empty counts as off too.
    qputenv("LEXOMAT_TRACE", "");
    EXPECT_EQ(Trace::fromEnvironment(), nullptr);
}

} // namespace
