// The mark both floors leave at their first paint, as the game does: "window<TAB>shown" appended
// to the file that LEXOMAT_TRACE names, so scripts/bench times all three the same way.
#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <cstdio>

class FirstPaintMark {
public:
    // Call from paintEvent; only the first call writes.
    void paintedOnce()
    {
        if (m_written)
            return;
        m_written = true;
        const QByteArray path = qgetenv("LEXOMAT_TRACE");
        if (path.isEmpty())
            return;
        // Binary, so that a Windows build writes the same line ending as the game.
        if (std::FILE *trace = std::fopen(path.constData(), "ab")) {
            std::fputs("window\tshown\n", trace);
            std::fflush(trace);
            std::fclose(trace);
        }
    }

private:
    bool m_written = false;
};
